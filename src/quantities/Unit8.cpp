/*
 * Sets up a form whose fixed name, caption and size all go to Form.
 */
#include "quantities/Unit8.h"

TForm8::TForm8()
    : Form(QStringLiteral("Form8"), QStringLiteral("calculer des quantités  de matière"),
           QSize(800, 600))
{}
