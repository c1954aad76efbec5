#include "quantities/quantitywindow.h"

QuantityWindow::QuantityWindow()
    : Form(QStringLiteral("Form8"), QStringLiteral("calculer des quantités  de matière"),
           QSize(800, 600))
{}
