/*
 * Hands Form a name, a caption and a drawn size of 800 by 600, and adds no controls.
 */
#include "solutions/commer7.h"

TForm6::TForm6()
    : Form(QStringLiteral("Form6"),
           QStringLiteral("préparation d'une solution aqueuse à partir d'une solution commerciale"),
           QSize(800, 600))
{}
