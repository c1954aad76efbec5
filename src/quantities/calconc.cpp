/*
 * Sets up a form through Form's constructor alone; its own body is empty.
 */
#include "quantities/calconc.h"

TForm9::TForm9()
    : Form(QStringLiteral("Form9"), QStringLiteral("calculer des concentrations "), QSize(800, 600))
{}
