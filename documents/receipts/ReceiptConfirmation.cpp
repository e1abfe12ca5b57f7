#include "documents/receipts/ReceiptConfirmation.h"

#include "core/CodeCondition.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QDateTime>

namespace qm::documents {

namespace {

const QString kConfirmLikeEscape = QStringLiteral(" ESCAPE '\\'");

QVariant confirmDay(const QDate& date)
{
    return QVariant(QDateTime(date, QTime()));
}

} // namespace

QString ReceiptConfirmation::listed(const QString& table) const
{
    // A receipt leaves the list once void, vouchered or marked 不做凭证; a refund only once void.
    const QString t = table.isEmpty() ? QString() : table + u'.';
    if (m_kind == ConfirmKind::Receipt)
        return QStringLiteral("%1KuanXiangLB = 1 AND %1ZF = 0 AND %1MKJS = 0 AND %1CerHM = ''").arg(t);
    return QStringLiteral("%1KuanXiangLB = 2 AND %1ZF = 0").arg(t);
}

QVector<ConfirmRow> ReceiptConfirmation::list(const ConfirmFilter& f)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT r.PJHM, p.Name, r.SDRQ, r.JinE, r.BeiZhu, r.XiFu, r.IsChenDui, r.IsPrint FROM Receipt r "
                       "LEFT JOIN IDWldw p ON p.ID = r.SDDW WHERE ")
            + listed(QStringLiteral("r")) + QStringLiteral(" AND r.IsPrint = ? AND r.PJHM LIKE ?") + kConfirmLikeEscape
            + QStringLiteral(" AND p.Name LIKE ?") + kConfirmLikeEscape
            + QStringLiteral(" AND r.SDRQ >= ? AND r.SDRQ <= ? ORDER BY r.PJHM"),
        {f.confirmed ? 1 : 0, core::escapeLike(f.number) + u'%', core::escapeLike(f.partner) + u'%', confirmDay(f.from),
         confirmDay(f.to)});
    QVector<ConfirmRow> rows;
    rows.reserve(rs.recordCount());
    for (int i = 0; i < rs.recordCount(); ++i) {
        const auto text = [&](int c) { return db::RowSet::toText(rs.valueAt(i, c)); };
        const auto flag = [&](int c) { return static_cast<int>(db::RowSet::toNumber(rs.valueAt(i, c))) != 0; };
        rows.append({text(0), text(1), db::RowSet::toDateTime(rs.valueAt(i, 2)).date(), core::storedAmount(rs.valueAt(i, 3)),
                     text(4), text(5), flag(6), flag(7)});
    }
    return rows;
}

bool ReceiptConfirmation::setConfirmed(const QString& number, bool confirmed)
{
    // The conditions stand on the row written, so a change committed meanwhile is seen.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const bool written =
        m_connection.execute(QStringLiteral("UPDATE Receipt SET IsPrint = ? WHERE PJHM = ? AND IsPrint = ? AND ") + listed({}),
                             {confirmed ? 1 : 0, number, confirmed ? 0 : 1})
        == 1;
    tx.commit();
    return written;
}

std::optional<bool> ReceiptConfirmation::listedState(const QString& number)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT r.IsPrint FROM Receipt r WHERE r.PJHM = ? AND ") + listed(QStringLiteral("r")), {number});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return static_cast<int>(db::RowSet::toNumber(rs.valueAt(0, 0))) != 0;
}

} // namespace qm::documents
