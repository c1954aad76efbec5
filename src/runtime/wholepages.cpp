/*
 * Takes the largest control extent over the pages, sets it as each page's minimum, then reads the
 * tab widget's minimum, which builds on those.
 */
#include "runtime/wholepages.h"

#include <QTabWidget>

QSize WholePagesSize(QTabWidget *pages, int margin)
{
    QSize page;
    for (int i = 0; i < pages->count(); ++i) {
        const QRect controls = pages->widget(i)->childrenRect();
        if (controls.isValid())
            page = page.expandedTo({controls.right() + 1 + margin, controls.bottom() + 1 + margin});
    }
    for (int i = 0; i < pages->count(); ++i)
        pages->widget(i)->setMinimumSize(page);
    return pages->minimumSizeHint();
}
