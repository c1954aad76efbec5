/*
 * Sets up a form with just its name, title and size.
 */
#include "molar/massamole7.h"

TForm1::TForm1()
    : Form(QStringLiteral("Form1"), QStringLiteral("calcul d'une masse molaire  "), QSize(720, 620))
{}

void FillElementTable()
{}
