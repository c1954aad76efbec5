#include "solutions/commercialsolutionwindow.h"

CommercialSolutionWindow::CommercialSolutionWindow()
    : Form(QStringLiteral("Form6"),
           QStringLiteral("préparation d'une solution aqueuse à partir d'une solution commerciale"),
           QSize(800, 600))
{}
