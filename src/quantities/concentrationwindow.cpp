#include "quantities/concentrationwindow.h"

ConcentrationWindow::ConcentrationWindow()
    : Form(QStringLiteral("Form9"), QStringLiteral("calculer des concentrations "), QSize(800, 600))
{}
