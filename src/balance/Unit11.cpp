/*
 * Builds a form of 800 by 600 with its title alone.
 */
#include "balance/Unit11.h"

TForm11::TForm11()
    : Form(QStringLiteral("Form11"), QStringLiteral("effectuer un bilan de matière"),
           QSize(800, 600))
{}
