#pragma once

#include <QMap>
#include <QString>

class QWidget;

// How many controls of each standard kind the program's windows hold, by kind ("label",
// "edit", "button", "group", "pages" (a page control), "page" (a tab of one), "memo", "spin",
// "combo", "radio", "frame"). The parts a control builds for itself (a spin box's edit field, a
// memo's scroll bars, a page control's tab bar) are its own and not counted.
using ControlCensus = QMap<QString, int>;
ControlCensus TakeCensus(const QList<QWidget *> &windows);
QString CensusText(const ControlCensus &census);
ControlCensus CensusFromText(const QString &text);

// The yardstick: a plain Qt program that builds as many controls of each standard kind as the
// program builds, in as many dialogs as the program has windows, and shows the first one
// maximised; a symbol label is counted and built as a label. With designFaces, its controls take
// in turn the faces and sizes the program's windows use, mapped as the program maps them, so that
// the comparison leaves out what the design's fonts cost.
void BuildPlainProgram(int windows, const ControlCensus &census, bool designFaces);
