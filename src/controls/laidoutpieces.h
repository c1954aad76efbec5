#pragma once

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QString;
class QWidget;

// The pieces of a window laid out by layouts rather than at drawn places (the preparation sheet,
// the calibration range), each named for the tests and the screen readers.

// A plain-text label the user can select, wrapped or not.
QLabel *NewTextLabel(QWidget *parent, const char *name, bool wrapped = true);

// A drop-down list as wide as its layout makes it, never narrower than that many letters, so
// that its list shows whole names.
QComboBox *NewListCombo(QWidget *parent, const char *name, const QString &accessibleName,
                        int letters);

// A form whose fields go below their labels when the two do not fit side by side (a narrow
// window, a high zoom level), and grow to the width they are given.
QFormLayout *NewWrappingForm(QGroupBox *group);

// An entry with its message to its right, the entry a third of the row.
QWidget *EntryWithMessage(QWidget *parent, QWidget *entry, QWidget *message);
