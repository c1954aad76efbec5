/*
 * Sets up a window of 806 by 612 drawn pixels whose one action starts the system calculator.
 */
#include "solutions/calc07.h"

#include "runtime/systemcalculator.h"

TForm2::TForm2()
    : Form(QStringLiteral("Form2"),
           QStringLiteral("préparation d'une solution de concentration donnée"), QSize(806, 612))
{}

void TForm2::LaunchCalculator()
{
    StartSystemCalculator();
}
