/*
 * Passes Form a name, a caption and a drawn size of 804 by 585, and adds no controls.
 */
#include "solutions/dilut7.h"

TForm3::TForm3()
    : Form(QStringLiteral("Form3"), QStringLiteral("Dilution d'une solution aqueuse "),
           QSize(804, 585))
{}
