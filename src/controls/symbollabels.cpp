#include "controls/symbollabels.h"

#include "controls/symbollabel.h"

SymbolLabel *NewSymbolLabel(QWidget *parent, const char *name, const QString &caption, QRect place,
                            const FontSpec &font)
{
    auto *label = new SymbolLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    ApplyFont(label, font);
    label->setProperty("Caption", caption);
    // Placed last: an automatically sized label would otherwise resize to its caption.
    label->setGeometry(place);
    return label;
}
