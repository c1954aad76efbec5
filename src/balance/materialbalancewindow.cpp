#include "balance/materialbalancewindow.h"

MaterialBalanceWindow::MaterialBalanceWindow()
    : Form(QStringLiteral("Form11"), QStringLiteral("effectuer un bilan de matière"),
           QSize(800, 600))
{}
