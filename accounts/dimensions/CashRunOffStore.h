#pragma once

#include "core/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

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
};

// What a save did: the lines written and those it left, each kind counted.
struct CashRunOffSaveResult {
    int written = 0;
    int gone = 0;             // the line was deleted meanwhile
    int changedMeanwhile = 0; // another user gave the line another name since it was listed

    bool complete() const { return gone == 0 && changedMeanwhile == 0; }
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

    // Writes the lines whose name was changed here, each only while it still holds the name it
    // was listed with; the others are counted, not written. A cash-flow name classifies a line
    // and changes no amount, so lines of closed months take it too. A line written is marked
    // listed with its new name. One transaction: a failure writes no line.
    CashRunOffSaveResult save(QVector<CashRunOffLine>& lines);

private:
    db::Connection& m_connection;
};

} // namespace qm::accounts
