#pragma once

// Fills one report sheet made from a template: the template keeps its formulas as texts that
// begin with ":", which compute nothing until a report is filled. The fill expands the blocks of
// subordinate units once per unit sheet (the fourth to the last sheet of the workbook), turns
// every colon text into a formula (the formula engine computes its report functions, the office
// the rest), freezes the sheet to values and removes the earlier periods' sheets "上月" and
// "上年". A template outside the grammar is refused before anything changes.

#include "platform/office/Workbook.h"
#include "reports/common/RunNotice.h"
#include "reports/fill/FillTimes.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace qm::formula {
class FormulaContext;
} // namespace qm::formula

namespace qm::reports {

class TemplateFill {
public:
    // `context` serves every sheet of a run: its date, user, posted-only choice and dimension.
    // Each sheet is filled within its own workbook, which holds the unit sheets and the earlier
    // periods.
    explicit TemplateFill(formula::FormulaContext& context) : m_context(context) {}

    // Sees the fill's progress: the row (or column) done of the maximum.
    using Progress = std::function<void(int value, int maximum)>;
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // Keeps where the fill's time goes in `times` (none: not kept).
    void setTimes(FillTimes* times) { m_times = times; }
    // Where the fill tells why a sheet did not complete, and the formulas that gave an error or
    // nothing (the sheet completes with them), in the order they were met.
    void setNotice(Notify notify) { m_notify = std::move(notify); }

    // Fills the sheet; true when it completed. Its failures are told through the notice.
    bool FillReport(office::Worksheet sheet);
    // Asks the report functions of the template of the next sheet to fill ahead without waiting
    // for the answers, which the fill takes in when it needs them: the work between (copying the
    // template in) overlaps Sumcraft's reads. `templateCells` are the template's used cells
    // (Worksheet::usedFormulas), which the next fill takes for those of its sheet, a copy of it.
    void askAheadOf(const QVector<QStringList>& templateCells);

    // Where a template leaves the grammar: the cell (row, column from 1) of the first fault.
    struct Fault {
        int row = 0;
        int column = 0;
    };
    static std::optional<Fault> grammarFault(const QVector<QStringList>& cells);

private:
    struct Block {
        int firstRow = 0;
        int lastRow = 0;
        int firstColumn = 0;
        int lastColumn = 0;
    };
    bool fill(office::Worksheet& sheet, const std::optional<QVector<QStringList>>& askedAhead);
    void expandColumns(office::Worksheet& sheet, const QVector<QStringList>& cells);
    void expandRows(office::Worksheet& sheet, QVector<QStringList> cells);
    void fillBlock(office::Worksheet& sheet, const Block& block, int unit, const QString& marker, bool byColumns);
    // The remaining colon formulas of the sheet, read anew unless `known` holds its cells.
    void finalPass(office::Worksheet& sheet, const QVector<QStringList>* known);
    // Takes a colon formula's text as the cell's formula, to be entered by flush; 下级单位 names
    // `unit`, a quoted sheet name, or every unit sheet when it is empty.
    void enter(int row, int column, const QString& text, const QString& unit);
    // Enters the formulas taken, a block of cells at a time, and checks what each gives.
    void flush(office::Worksheet& sheet);
    void progress(int value, int maximum) const;
    // Runs formula work, its time kept apart from the waits on Sumcraft within it.
    void evaluating(const std::function<void()>& work);
    // Asks every report function of the cells' colon formulas ahead, waiting for the answers or
    // taking them in at the next call that needs them.
    enum class Ask { Waiting, Sent };
    void askAhead(const QVector<QStringList>& cells, Ask ask);
    // The formulas of the sheet's used cells.
    QVector<QStringList> usedCells(const office::Worksheet& sheet) const;
    QString unitsNamed(QString text, const QString& unit) const;
    void notify(const RunNotice& notice) const;

    formula::FormulaContext& m_context;
    Notify m_notify;
    Progress m_progress;
    FillTimes* m_times = nullptr;
    QStringList m_unitSheets;
    struct Entered {
        int row = 0;
        int column = 0;
        QString formula; // "=..." in Excel's notation
        QString text;    // the colon text, as the messages name it
    };
    QVector<Entered> m_entered;
    QString m_lastText;
    std::optional<QVector<QStringList>> m_askedAhead; // the cells of the next sheet, asked ahead
    QStringList m_errors;
};

} // namespace qm::reports
