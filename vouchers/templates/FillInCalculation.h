#pragma once

// The computation of a filled-in template: a test pass over the references, then every line's
// amount and quantity formula evaluated in grid order, each reference reading its target cell as
// it stands (rows above are computed by then, the rest hold what was typed or loaded).

#include "core/Money.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qm::vouchers {

class TemplateGrid;

struct TemplateTotals {
    core::Money debit;
    core::Money credit;
};

// What a computation gave: the totals when every line was computed; else none, with the warnings
// that stopped it in the order they were met, which the window shows one by one.
struct TemplateCalculation {
    std::optional<TemplateTotals> totals;
    QStringList refusals;
};

class FillInCalculation {
public:
    explicit FillInCalculation(TemplateGrid& grid) : m_grid(grid) {}

    TemplateCalculation CalculateFormulas(const QString& uniformSummary);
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
    QStringList m_refusals; // of the computation under way
};

} // namespace qm::vouchers
