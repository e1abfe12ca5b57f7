#pragma once

// One account's figures of the daily funds report, as the procedure QueryZJRB hands them out.

#include <QDate>
#include <QString>
#include <QVariant>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::books {

// The procedure's outputs as they came: the direction's text, the figures as numbers (or Null).
struct DailyFunds {
    QString direction;    // CateFX
    QVariant previous;    // ZRSurplus, the day before's closing
    QVariant debit;       // JRJF
    QVariant credit;      // JRDF
    QVariant closing;     // JRSurplus
    QVariant debitLines;  // JRJFBS
    QVariant creditLines; // JRDFBS
};

class DailyFundsReader {
public:
    explicit DailyFundsReader(db::Connection& connection) : m_connection(connection) {}

    // The figures of the account `code` on `day`; posted vouchers only unless `includeUnposted`.
    DailyFunds of(const QString& code, const QDate& day, bool includeUnposted);

private:
    db::Connection& m_connection;
};

} // namespace qm::books
