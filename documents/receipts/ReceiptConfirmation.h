#pragma once

// The business side's confirmation of receipts, and finance's of refunds: the listing by state,
// number, partner and date, and the conditional write of IsPrint. A write changes the row only
// while it is still listed in the state the window showed, so another user's void, voucher or
// confirmation made meanwhile wins.

#include "core/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

enum class ConfirmKind { Receipt, Refund };

struct ConfirmFilter {
    QString number;  // beginning of PJHM, taken literally
    QString partner; // beginning of the partner's name, taken literally
    bool confirmed = false;
    QDate from;
    QDate to;
};

struct ConfirmRow {
    QString number;
    QString partner;
    QDate date;
    core::Money amount;
    QString note;
    QString xiFu;
    bool bills = false;
    bool confirmed = false;
};

class ReceiptConfirmation {
public:
    ReceiptConfirmation(db::Connection& connection, ConfirmKind kind) : m_connection(connection), m_kind(kind) {}

    QVector<ConfirmRow> list(const ConfirmFilter& filter);
    // Sets IsPrint to `confirmed` on the row while it is listed with the other state; false when
    // it no longer is.
    bool setConfirmed(const QString& number, bool confirmed);
    // The row's IsPrint while the window would still list it; none when it would not.
    std::optional<bool> listedState(const QString& number);

private:
    // The conditions every listed row meets, on the table named `table` (empty: unqualified).
    QString listed(const QString& table) const;

    db::Connection& m_connection;
    ConfirmKind m_kind;
};

} // namespace qm::documents
