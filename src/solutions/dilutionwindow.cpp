#include "solutions/dilutionwindow.h"

DilutionWindow::DilutionWindow()
    : Form(QStringLiteral("Form3"), QStringLiteral("Dilution d'une solution aqueuse "),
           QSize(804, 585))
{}
