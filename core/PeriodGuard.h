#pragma once

// The period control of an account set (the JZOption row): whether the books are opened, the
// opening month and the last closed month. Every writer asks it before it writes, each with the
// messages of its own windows; only the month number of a date is compared, the year of the
// business date being the book year.

#include <QDate>
#include <QString>

#include <optional>

namespace qm::db {
class Connection;
class RowSet;
} // namespace qm::db

namespace qm::core {

// The states of the row, in the order a year passes through them; PreviousYearCopy (JieZhangM 13)
// marks the registered copy of a closed year, read-only for every writer.
enum class PeriodState { NoRow, MonthChosen, Opened, ClosedUpTo, YearClosed, PreviousYearCopy };

struct PeriodRow {
    bool exists = false;
    QDate JianZhang;               // invalid while the books are not opened
    std::optional<int> JianZhangM; // set whenever the row exists
    std::optional<int> JieZhangM;  // none while no month is closed

    bool opened() const { return exists && JianZhang.isValid(); }
    // The only month that closing may close and posting may post: JieZhangM + 1, or the opening
    // month while nothing is closed.
    std::optional<int> monthToClose() const { return JieZhangM ? std::optional<int>(*JieZhangM + 1) : JianZhangM; }
    PeriodState state() const;
    // Whether new vouchers, documents and sheets dated in `month` of the book year may be written.
    bool monthOpen(int month) const;
};

// A writer's refusals: books not opened, a month before the opening month, a closed month (the
// month number goes before `closedTail`).
struct PeriodMessages {
    QString notOpened;
    QString beforeOpening;
    QString closedTail;

    static const PeriodMessages& vouchers();
    static const PeriodMessages& documents();
    static const PeriodMessages& statisticalSheets();
};

class PeriodGuard {
public:
    explicit PeriodGuard(db::Connection& connection) : m_connection(connection) {}

    // The first row of JZOption, read afresh.
    PeriodRow read();
    // The same read as a query of one row (none without a row) that a writer may join to its own
    // reads, so as to ask everything under its write lock in one round trip; `rowOf` takes the row
    // from such a query's current record.
    static QString rowQuery();
    static PeriodRow rowOf(const db::RowSet& rs);
    // Why a new record dated `date` may not be written; nothing when its month is open.
    std::optional<QString> refusal(const QDate& date, const PeriodMessages& messages);
    static std::optional<QString> judge(const PeriodRow& row, int month, const PeriodMessages& messages);

private:
    db::Connection& m_connection;
};

} // namespace qm::core
