#include "app/utilit7.h"

TForm4::TForm4()
    : Form(QStringLiteral("Form4"),
           QStringLiteral("Tavorine : un utilitaire  pour  laboratoire  d'enseignement"),
           QSize(800, 600))
{}
