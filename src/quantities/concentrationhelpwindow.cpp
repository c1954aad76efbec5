#include "quantities/concentrationhelpwindow.h"

ConcentrationHelpWindow::ConcentrationHelpWindow()
    : Form(QStringLiteral("Form12"), QStringLiteral("aide concentration"), QSize(800, 600))
{}
