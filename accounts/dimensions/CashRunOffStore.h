#pragma once

#include "core/Money.h"
#include "core/SqlCondition.h"

#include <QDate>
#include <QHash>
#include <QPair>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// What the grid showed of a voucher line, its cash-flow name as listed included: a save writes a
// name only onto the line under its key (AutoNum, RowsCount) while it still is so.
struct CashRunOffShown {
    QDate date;
    int cerId = 0;
    QString summary;
    QString code;
    core::Money debit;
    core::Money credit;
    std::optional<int> cashRunId;

    bool operator==(const CashRunOffShown&) const = default;
};

// One voucher line of an account under cash-flow control, with the cash-flow name it had when
// it was listed and the one picked since.
struct CashRunOffLine {
    QDate date;
    int cerId = 0;
    QString summary;
    QString code;
    QString pathName;
    core::Money debit;
    core::Money credit;
    std::optional<int> listed; // CashRun_ID when listed
    std::optional<int> picked; // CashRun_ID to write
    QString cashName;          // of `picked`; empty when there is no such name
    QString direction;         // "流入" / "流出", empty when there is no such name
    int autoNum = 0;
    int rowsCount = 0;

    bool changed() const { return picked != listed; }
    CashRunOffShown shown() const { return {date, cerId, summary, code, debit, credit, listed}; }
};

// A line left because the cash-flow name picked for it was deleted by another user since it was
// picked, with the refusal that names the name.
struct CashRunOffNameGone {
    CashRunOffLine line;
    QString refusal;
};

// What a save did: how many lines it wrote, the lines it left because another user deleted,
// changed or replaced them (a voucher edited rewrites its lines, a deleted voucher's key comes
// back with a new one) since they were listed, and those whose picked name another user deleted.
struct CashRunOffSaveResult {
    int written = 0;
    QVector<CashRunOffLine> refused;
    QVector<CashRunOffNameGone> nameGone;

    bool complete() const { return refused.isEmpty() && nameGone.isEmpty(); }
    // Each refusal (the changed-record message, each name deleted) and the lines it left, by date,
    // voucher number, account and summary as the grid showed them.
    QString failureText() const;
};

// The cash-flow assignment of the voucher lines of one month: the lines of accounts under
// cash-flow control (Category.cashrun_ID = 1) of vouchers numbered above 0, ordered by date and
// voucher number, and the save of the names picked for them.
class CashRunOffStore {
public:
    explicit CashRunOffStore(db::Connection& connection) : m_connection(connection) {}

    // The lines of the month `month` of the book year `year`.
    QVector<CashRunOffLine> lines(int year, int month);

    // Writes the lines whose name was changed here, each only while it still is as the grid
    // showed it (CashRunOffShown) and the name picked for it is still there, both read again under
    // the write lock; the others are left and named. A cash-flow name classifies a line and changes no amount, so lines of closed
    // months take it too. A line written is marked listed with its new name. One transaction: a failure writes no line.
    CashRunOffSaveResult save(QVector<CashRunOffLine>& lines);

private:
    // The listed lines meeting `where` (over CerGather "g", CerDetail "d", Category "c"), by date,
    // voucher number and line.
    QVector<CashRunOffLine> read(const core::SqlCondition& where);
    // Under the write lock: the lines of `due` as they are stored now, by key; a line gone, or no
    // longer listed, is missing.
    QHash<QPair<int, int>, CashRunOffShown> stored(const QVector<CashRunOffLine*>& due);

    db::Connection& m_connection;
};

} // namespace qm::accounts
