#pragma once

#include <functional>

class QKeySequence;
class QWidget;

// Gives a calculator (a window, or a tab page of one) a key of its own: copy its lab report,
// print it, show its help... The key acts while the focus is within the calculator. It also acts
// while the focus is elsewhere in the calculator's window, outside every calculator (on the tab
// bar, on the window's own buttons, on the window itself), provided the calculator is the only
// one of that window with that key that shows: in a window of tabs, the current tab's.
// The command lives as long as the calculator.
void AddCalculatorKey(QWidget *calculator, const QKeySequence &keys, std::function<void()> command);
