#pragma once

#include "practice/seriescode.h"

#include <QString>

// The teacher's sheets of a series as one HTML document to print: each pupil's sheet (the code,
// the pupil's number, the statements and boxes to answer in), then, on pages of its own, one
// answer key (each answer with its digits, unit and tolerance, the worked solution, the usual
// mistakes and the wrong values they give). For pupils 0, the class's sheet alone; for n, pupils
// 1 to n, a sheet each.
QString SeriesSheetsHtml(const SeriesCode &code, int pupils);
