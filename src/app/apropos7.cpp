/*
 * Hands Form the "à propos" window's name, caption and size.
 */
#include "app/apropos7.h"

TForm5::TForm5()
    : Form(QStringLiteral("Form5"), QStringLiteral("à propos"), QSize(589, 289))
{}
