/*
 * Lists receipts or refunds for confirmation and switches their IsPrint flag. The kind given at
 * construction picks the conditions in listed, which both the reads and the UPDATE use, so a row
 * that cannot be listed cannot be changed either. list and listedRow share rowsWhere, and
 * setConfirmed reads the row again through listedRow to compare it with the one the window showed.
 */
#include "documents/receipts/ReceiptConfirmation.h"

#include "core/CodeCondition.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"

#include <QDateTime>

namespace qm::documents {

namespace {

// Names the backslash as the escape character of the LIKE patterns, so that a % or _ typed by the
// user is matched as itself.
const QString kConfirmLikeEscape = QStringLiteral(" ESCAPE '\\'");

// A null QTime makes this midnight of the day.
QVariant confirmDay(const QDate& date)
{
    return QVariant(QDateTime(date, QTime()));
}

} // namespace

// With "r" the conditions read "r.ZF = 0"; with an empty name the prefix disappears, as the UPDATE
// needs, having no alias.
QString ReceiptConfirmation::listed(const QString& table) const
{
    // A receipt leaves the list once void, vouchered or marked 不做凭证; a refund only once void.
    const QString t = table.isEmpty() ? QString() : table + u'.';
    if (m_kind == ConfirmKind::Receipt)
        return QStringLiteral("%1KuanXiangLB = 1 AND %1ZF = 0 AND %1MKJS = 0 AND %1CerHM = ''").arg(t);
    return QStringLiteral("%1KuanXiangLB = 2 AND %1ZF = 0").arg(t);
}

// The condition is appended to the listing conditions, so it has to begin with " AND" and may use
// the aliases r and p. Values go in as parameters, in the order of their question marks.
QVector<ConfirmRow> ReceiptConfirmation::rowsWhere(const QString& condition, const QVariantList& params)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT r.PJHM, p.Name, r.SDRQ, r.JinE, r.BeiZhu, r.XiFu, r.IsChenDui, r.IsPrint FROM Receipt r "
                       "LEFT JOIN IDWldw p ON p.ID = r.SDDW WHERE ")
            + listed(QStringLiteral("r")) + condition + QStringLiteral(" ORDER BY r.PJHM"),
        params);
    QVector<ConfirmRow> rows;
    rows.reserve(rs.recordCount());
    for (int i = 0; i < rs.recordCount(); ++i) {
        const auto text = [&](int c) { return db::RowSet::toText(rs.valueAt(i, c)); };
        const auto flag = [&](int c) { return static_cast<int>(db::RowSet::toNumber(rs.valueAt(i, c))) != 0; };
        // The values follow the field order of ConfirmRow.
        rows.append({text(0), text(1), db::RowSet::toDateTime(rs.valueAt(i, 2)).date(), core::storedAmount(rs.valueAt(i, 3)),
                     text(4), text(5), flag(6), flag(7)});
    }
    return rows;
}

QVector<ConfirmRow> ReceiptConfirmation::list(const ConfirmFilter& f)
{
    // An empty box leaves the pattern "%", which matches any name or number that is not NULL. Both
    // date bounds are inclusive.
    return rowsWhere(QStringLiteral(" AND r.IsPrint = ? AND r.PJHM LIKE ?") + kConfirmLikeEscape
                         + QStringLiteral(" AND p.Name LIKE ?") + kConfirmLikeEscape
                         + QStringLiteral(" AND r.SDRQ >= ? AND r.SDRQ <= ?"),
                     {f.confirmed ? 1 : 0, core::escapeLike(f.number) + u'%', core::escapeLike(f.partner) + u'%',
                      confirmDay(f.from), confirmDay(f.to)});
}

std::optional<ConfirmRow> ReceiptConfirmation::listedRow(const QString& number)
{
    const QVector<ConfirmRow> rows = rowsWhere(QStringLiteral(" AND r.PJHM = ?"), {number});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

common::StoreResult ReceiptConfirmation::setConfirmed(const ConfirmRow& shown, bool confirmed)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Read inside the write-locked transaction, so no other writer can change the row between
    // these checks and the update.
    const std::optional<ConfirmRow> now = listedRow(shown.number);
    if (!now)
        return common::StoreResult::refused(confirmed ? QStringLiteral("没有要确认的记录！")
                                                      : QStringLiteral("没有要取消的记录！"));
    // Tested before the full comparison: confirmed is one of the compared fields, so a row another
    // user has already confirmed would otherwise get the general stale text instead of this one.
    if (now->confirmed == confirmed)
        return common::StoreResult::refused(confirmed ? QStringLiteral("当前收款记录已被确认！")
                                                      : QStringLiteral("当前收款记录还未确认，不得取消！"));
    // The notice printed and the question asked named the row as listed: a receipt corrected
    // meanwhile, or another under its number, is not the one the user confirmed.
    if (*now != shown)
        return common::StoreResult::refused(db::StaleRecord::defaultMessage());
    // The WHERE repeats the old state and the listing conditions that were checked above under the
    // same lock.
    m_connection.execute(QStringLiteral("UPDATE Receipt SET IsPrint = ? WHERE PJHM = ? AND IsPrint = ? AND ") + listed({}),
                         {confirmed ? 1 : 0, shown.number, confirmed ? 0 : 1});
    tx.commit();
    return common::StoreResult::done();
}

} // namespace qm::documents
