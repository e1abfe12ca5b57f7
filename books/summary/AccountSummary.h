#pragma once

// The account summary of the working month and its posting into the general ledger, without the
// window: the vouchers waiting to be carried over, the totals of a run by first-level account
// (the summary query and the procedure GetCerFirstCate read the same code), its attachments,
// and the posting.

#include "core/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::books {

// A run of vouchers of the working month: from the lowest waiting number to the chosen one.
struct SummaryRun {
    QDate workDate;
    int firstCerId = 0;
    int lastCerId = 0;
};

struct FirstLevelTotal {
    QString code; // the first four characters of the lines' account, trimmed
    QString name; // the account's name; empty when the chart has no such account
    core::Money debit;
    core::Money credit;
};

struct PostingOutcome {
    enum class Kind { Posted, NothingLeft, LaterPosting };
    Kind kind = Kind::Posted;
    QDate latest; // LaterPosting: the latest posting dated after the business date
    int rows = 0; // Posted: the ZhongZhang rows written
};

class AccountSummary {
public:
    static const QString kProcedure; // "GetCerFirstCate"

    explicit AccountSummary(db::Connection& connection) : m_connection(connection) {}

    // The numbers of the month's vouchers that are posted, numbered and not carried over, ascending.
    QVector<int> waitingVouchers(const QDate& workDate);
    // The attachments of every voucher of the month numbered within the run, whatever its flags.
    int attachments(const SummaryRun& run);
    // The run's totals by first-level account, by code, with the accounts' names.
    QVector<FirstLevelTotal> totals(const SummaryRun& run);

    // Carries the run into the general ledger in one write-locked transaction: the procedure's
    // rows, the date check, the ZhongZhang rows and the vouchers' marks (JiZZFlag, JiZZ = stamp)
    // all over the vouchers of the run still waiting, so a voucher is marked exactly when its
    // amounts are written, and two workstations never carry one twice. Nothing is written when a
    // posting is dated after the business date or no voucher of the run is left.
    PostingOutcome post(const SummaryRun& run, const QString& stamp);

    // The totals of the waiting vouchers numbered `firstCerId` to `lastCerId` dated `from` to `to`,
    // grouped by the first `codeLength` characters of the lines' accounts (no names).
    static QVector<FirstLevelTotal> firstLevelTotals(db::Connection& connection, const QDate& from, const QDate& to,
                                                     int firstCerId, int lastCerId, int codeLength);
    static void registerProcedure();

private:
    db::Connection& m_connection;
};

} // namespace qm::books
