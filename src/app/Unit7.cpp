/*
 * Hands Form the conversions window's name, caption and starting size.
 */
#include "app/Unit7.h"

TForm7::TForm7()
    : Form(QStringLiteral("Form7"),
           QStringLiteral("conversions  en  mol/L ou en degrés divers(°Cl,°B,......)"),
           QSize(800, 600))
{}
