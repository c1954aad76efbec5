/*
 * Describes the button, shortcut and menu entry that open the preparation sheet, with the closure
 * behind them, which turns a computation into a SolutionCase through caseOf and runs the sheet on
 * it.
 */
#include "preparation/window/sheetpiece.h"

#include "preparation/window/preparationsheet.h"

#include <QPointer>

#include <memory>

SheetPiece PreparationSheetPiece(QWidget *window, LabEquipment &equipment, const SheetPlace &where,
                                 std::function<SolutionCase(const Computation &)> caseOf)
{
    // Copies of the closure share this one pointer and so reuse a single sheet. The QPointer turns
    // null when the window, its parent, deletes the sheet. The window and the equipment are not
    // owned here and must outlive the closure's last call.
    auto sheet = std::make_shared<QPointer<PreparationSheet>>();
    return {
        .button =
            {
                .action = Action::Sheet,
                .name = "prepareButton",
                .caption = QStringLiteral("matériel et incertitude"),
                .place = where.place,
                .font = where.font,
                .layer = where.layer,
                .wrapped = where.wrapped,
            },
        .keys = QKeySequence(Qt::CTRL | Qt::Key_I),
        .entryText = QStringLiteral("Matériel et incertitude…"),
        .open =
            [window, &equipment, sheet,
             caseOf = std::move(caseOf)](const Computation &computation) {
                if (!*sheet)
                    *sheet = new PreparationSheet(equipment, window);
                return std::optional((*sheet)->open({window->windowTitle(), caseOf(computation)}));
            },
    };
}

TypedDatum Datum(const Computation &computation, int entry)
{
    return {computation.typed(entry), computation.valueRead(entry)};
}
