/*
 * Sets up a form named "Form12", a name and caption ConcentrationHelpWindow also passes to its
 * base.
 */
#include "quantities/Unit12.h"

TForm12::TForm12()
    : Form(QStringLiteral("Form12"), QStringLiteral("aide concentration"), QSize(800, 600))
{}
