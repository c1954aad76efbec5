#pragma once

#include <QSize>

class QTabWidget;

// The smallest size at which the page control shows every control of each of its pages whole,
// with margin after the farthest, its tabs and frame included. Each page takes that room as its
// minimum size, so that the page control never squeezes it.
QSize WholePagesSize(QTabWidget *pages, int margin);
