/*
 * Sets up a form by handing Form its name, caption and 800 by 600 size.
 */
#include "quantities/Unit10.h"

TForm10::TForm10()
    : Form(QStringLiteral("Form10"), QStringLiteral("aide pour calculer des quantités de matière"),
           QSize(800, 600))
{}
