#pragma once

#include "calculator/labreport.h"
#include "runtime/form.h"

#include <array>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
struct FormulaRow;

// The molar mass window: up to five element/count pairs written like a formula, the last two
// of which may form a bracketed group with a common multiplier; or a formula typed on one line
// below them. Each computation appends an account of its partial masses to the memo.
class MolarMassWindow : public Form
{
    Q_OBJECT

public:
    static constexpr int PairCount = 5;

    MolarMassWindow();

private:
    void reset();
    void compute();
    // Computes the formula typed on one line; shows it in the row too when it fits there.
    void computeFormula();
    void showInRow(const FormulaRow &row);
    // The lab report of the last computation: the formula as typed, the total under the
    // result's label (symbol-label markup) and the lines the computation appended to the memo.
    LabReport report(const QList<ReportDatum> &data, const QString &resultLabel,
                     const QStringList &account, const QString &totalText) const;

    // The formula row, pair by pair: the element's symbol, and its count written below it.
    std::array<QLineEdit *, PairCount> symbolEdits{};
    std::array<QLineEdit *, PairCount> countEdits{};
    // The multiplier of the bracketed group (the last two pairs).
    QLineEdit *groupMultiplierEdit = nullptr;
    // A whole formula on one line, "CuSO4,5H2O".
    QLineEdit *formulaEdit = nullptr;
    QLineEdit *molarMassEdit = nullptr;
    QPlainTextEdit *accountMemo = nullptr;
    // None before the first computation, after a reset, after a count that was refused and
    // after a typed formula with a mistake.
    std::optional<LabReport> lastReport;
};
