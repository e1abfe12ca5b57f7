#pragma once

// The business side's confirmation of receipts, and finance's of refunds: the listing by state,
// number, partner and date, and the compared write of IsPrint. A write changes the row only while
// it is still listed as the window showed it, so another user's void, voucher, confirmation or
// correction made meanwhile wins: a confirmation is given to the amount whose notice was printed.

#include "common/lists/StoreResult.h"
#include "core/Money.h"

#include <QDate>
#include <QString>
#include <QVariantList>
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

    bool operator==(const ConfirmRow&) const = default;
};

class ReceiptConfirmation {
public:
    ReceiptConfirmation(db::Connection& connection, ConfirmKind kind) : m_connection(connection), m_kind(kind) {}

    QVector<ConfirmRow> list(const ConfirmFilter& filter);
    // Sets IsPrint to `confirmed` on the row the window listed as `shown`, under the write lock;
    // refused, nothing written, with the window's warning when the row is no longer listed or
    // already in that state, and with db::StaleRecord's text when it no longer reads as shown.
    common::StoreResult setConfirmed(const ConfirmRow& shown, bool confirmed);
    // The row of `number` as the window would list it now, in either state; none when it would not.
    std::optional<ConfirmRow> listedRow(const QString& number);

private:
    // The conditions every listed row meets, on the table named `table` (empty: unqualified).
    QString listed(const QString& table) const;
    QVector<ConfirmRow> rowsWhere(const QString& condition, const QVariantList& params);

    db::Connection& m_connection;
    ConfirmKind m_kind;
};

} // namespace qm::documents
