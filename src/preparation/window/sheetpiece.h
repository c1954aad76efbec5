#pragma once

#include "calculator/calculatorform.h"
#include "preparation/labequipment.h"
#include "preparation/preparationcase.h"

#include <functional>

// The preparation sheet of a solution window: its button "matériel et incertitude", Ctrl+I and
// the entry "Matériel et incertitude…" of the context menus, which open the sheet on the last
// computation. The sheet is made the first time it is asked for, over the window.
struct SheetPlace
{
    QRect place;
    FontSpec font;
    Layer layer;
    // The caption goes on two lines, for a narrow free space.
    bool wrapped = false;
};

SheetPiece PreparationSheetPiece(QWidget *window, LabEquipment &equipment, const SheetPlace &where,
                                 std::function<SolutionCase(const Computation &)> caseOf);

// A computation's entry as typed and as read.
TypedDatum Datum(const Computation &computation, int entry);
