#pragma once

// The computation of a filled-in template: a test pass over the references, then every line's
// amount and quantity formula evaluated in grid order, each reference reading its target cell as
// it stands (rows above are computed by then, the rest hold what was typed or loaded).

#include "core/Money.h"

#include <QString>

#include <optional>

class QWidget;

namespace qm::vouchers {

class TemplateGrid;

struct TemplateTotals {
    core::Money debit;
    core::Money credit;
};

class FillInCalculation {
public:
    // `parent` carries the messages.
    FillInCalculation(TemplateGrid& grid, QWidget* parent) : m_grid(grid), m_parent(parent) {}

    // The totals when every line was computed; nothing after a failure (already reported).
    std::optional<TemplateTotals> CalculateFormulas(const QString& uniformSummary);
    // The first data row whose 序号 cell reads as `line`; -1 when none does.
    int FindLineRow(int line) const;
    // Whether some line's amount reads as a number other than 0.
    bool anyAmount() const;

private:
    bool referencesHold(int row);
    // Tests the first reference of each kind in the formula of `column`.
    bool testFormula(int row, int column);
    bool evaluateRow(int row, TemplateTotals& totals);
    // The formula's value as the grid shows it ("0.00"); nothing when it gives no number.
    std::optional<QString> evaluate(const QString& formula) const;

    TemplateGrid& m_grid;
    QWidget* m_parent;
};

} // namespace qm::vouchers
