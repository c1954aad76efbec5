#include "solutions/calc07.h"

TForm2::TForm2()
    : Form(QStringLiteral("Form2"),
           QStringLiteral("préparation d'une solution de concentration donnée"), QSize(806, 612))
{}
