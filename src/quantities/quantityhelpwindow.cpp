#include "quantities/quantityhelpwindow.h"

QuantityHelpWindow::QuantityHelpWindow()
    : Form(QStringLiteral("Form10"), QStringLiteral("aide pour calculer des quantités de matière"),
           QSize(800, 600))
{}
