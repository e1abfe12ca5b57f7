/*
 * Lists, numbers, stores and deletes refunds, which share the Receipt table with receipts and are
 * told apart by KuanXiangLB 2. Saving draws the number and inserts the row under one write lock.
 * Deleting reads the refund again under the lock, through the same query and conversion as the
 * list, and goes on only if it equals what the user was shown and carries no voucher.
 */
#include "documents/receipts/RefundStore.h"

#include "common/lists/StaleRefusal.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QDateTime>

namespace qm::documents {

const QString RefundStore::kNumbersUsedUp = QStringLiteral("本月退款编号已用完!");
const QString RefundStore::kGone = QStringLiteral("当前退款已不存在！");

namespace {

// The limit also protects the search for the highest number, which compares text: a serial 10000
// would sort below 9999, and the same number would be drawn again.
constexpr int kLastRefundSerial = 9999;

// The columns are read by position, so their order must match ListField. The left join keeps a
// refund listed even when its partner's row is missing. The text ends inside the WHERE clause, so
// callers can append a further condition or an ORDER BY.
const QString kListed = QStringLiteral("SELECT r.PJHM, p.Name, r.SDRQ, r.JinE, r.BeiZhu, r.SDDW FROM Receipt r "
                                       "LEFT JOIN IDWldw p ON p.ID = r.SDDW WHERE r.ZF = 0 AND r.KuanXiangLB = 2");

QVariant refundDay(const QDate& date)
{
    return date.isValid() ? QVariant(QDateTime(date, QTime())) : QVariant();
}

} // namespace

QString RefundStore::numberPrefix(const QDate& businessDate)
{
    return QStringLiteral("TK") + businessDate.toString(QStringLiteral("yyMM"));
}

db::RowSet RefundStore::list()
{
    return m_connection.query(kListed + QStringLiteral(" ORDER BY r.PJHM"));
}

// Takes the partner's key, not the name in the second column, so that two readings of a refund
// compare equal after the partner was renamed.
ShownRefund RefundStore::shownAt(const db::RowSet& refunds, int row)
{
    const auto text = [&](int field) { return db::RowSet::toText(refunds.valueAt(row, field)); };
    return {text(kListNumber), static_cast<int>(db::RowSet::toWholeNumber(refunds.valueAt(row, kListPartnerId))),
            db::RowSet::toDateTime(refunds.valueAt(row, kListDate)).date(), core::storedAmount(refunds.valueAt(row, kListAmount)),
            text(kListNote)};
}

std::optional<ShownRefund> RefundStore::listed(const QString& number)
{
    const db::RowSet rs = m_connection.query(kListed + QStringLiteral(" AND r.PJHM = ?"), {number});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return shownAt(rs, 0);
}

// Receipts add and every other kind subtracts: 1000 received and 300 refunded leave 700.
// Unconfirmed rows are left out, so a refund just saved may not lower the balance yet.
core::Money RefundStore::confirmedBalance(int partner)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT KuanXiangLB, JinE FROM Receipt WHERE SDDW = ? AND ZF = 0 AND IsPrint = 1"), {partner});
    core::Money balance;
    for (int i = 0; i < rs.recordCount(); ++i) {
        const core::Money amount = core::storedAmount(rs.valueAt(i, 1));
        const bool received = db::RowSet::toWholeNumber(rs.valueAt(i, 0)) == 1; // the kind: 1 received, 2 refunded
        balance += received ? amount : -amount;
    }
    return balance;
}

common::StoreValue<QString> RefundStore::nextNumber(const QDate& businessDate)
{
    const QString prefix = numberPrefix(businessDate);
    // Every row of the month counts, receipts and void rows too: a number is never given twice.
    const QString highest = db::RowSet::toText(
        m_connection.scalar(QStringLiteral("SELECT max(PJHM) FROM Receipt WHERE PJHM LIKE ?"), {prefix + u'%'}));
    // Zero padding makes the greatest text the greatest serial. After the prefix, "0041" gives 41,
    // then 42, stored as "0042"; a month without rows starts at "0001".
    const int serial = highest.isEmpty() ? 1 : highest.mid(prefix.size()).toInt() + 1;
    if (serial > kLastRefundSerial)
        return common::StoreValue<QString>::refused(kNumbersUsedUp);
    return common::StoreValue<QString>::done(prefix + QString::number(serial).rightJustified(4, u'0'));
}

common::StoreValue<QString> RefundStore::registerRefund(const RefundRecord& r, const ReceiptStamp& stamp)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Must follow the lock: a number drawn earlier could be taken by another save before the
    // insert.
    common::StoreValue<QString> next = nextNumber(stamp.businessDate);
    if (!next)
        return next;
    // A receipt record serves only to carry the keys into the shared check. Its transferPartner
    // stays 0 and is skipped, as a refund has no such partner.
    ReceiptRecord named;
    named.payer = r.partner;
    named.payerAccount = r.partnerAccount;
    named.transferAccount = r.refundAccount;
    named.cashFlow = r.cashFlow;
    if (const common::StoreResult stands = ReceiptStore::namedStand(m_connection, named, {r.partnerName, {}, r.cashFlowName});
        !stands)
        return common::StoreValue<QString>::refused(stands);
    const QString& number = next.value;
    // IsPrint, ZF and Flag are not named, so the table's defaults fill them; list() shows the
    // refund only if ZF comes out as 0.
    m_connection.execute(
        QStringLiteral("INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, JinE, ZFDW, ZFKM, BeiZhu, LoginUser, LoginDate, "
                       "KuanXiangLB, MKJS, IsChenDui, XiFu, XJLL) VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, ?, 2, 0, 0, '', ?)"),
        {number, refundDay(r.date), r.partner, r.partnerAccount, r.amount.toDouble(), r.refundAccount, r.note, stamp.user,
         refundDay(stamp.businessDate), r.cashFlow});
    tx.commit();
    return next;
}

// Only the voucher reference decides; neither confirmation nor voiding is looked at.
RefundStore::Stored RefundStore::stateOf(const QString& number)
{
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT CerHM FROM Receipt WHERE KuanXiangLB = 2 AND PJHM = ?"), {number});
    if (rs.recordCount() == 0)
        return Stored::Missing;
    return db::RowSet::toText(rs.valueAt(0, 0)).isEmpty() ? Stored::Deletable : Stored::Vouchered;
}

common::StoreResult RefundStore::deletable(Stored state)
{
    switch (state) {
    case Stored::Missing: return common::StoreResult::refused(kGone);
    case Stored::Vouchered: return common::StoreResult::refused(QStringLiteral("当前退款已做凭证，不得删除！"));
    case Stored::Deletable: break;
    }
    return common::StoreResult::done();
}

// listed() leaves void rows out, so a refund voided since it was shown is refused with kGone, like
// a deleted one.
common::StoreResult RefundStore::remove(const ShownRefund& shown)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The month's greatest number comes back once its refund is deleted: the refund under it must
    // still be the one the question named. Its partner counts by its key, so a partner renamed
    // meanwhile leaves it the same refund.
    if (common::StoreResult same = common::refusedUnlessAsShown(listed(shown.number), shown, kGone); !same)
        return same;
    // Asked again under the lock: a voucher written meanwhile keeps the refund.
    if (common::StoreResult free = deletable(stateOf(shown.number)); !free)
        return free;
    // The number of deleted rows is not read, because both checks ran under the lock still held
    // here.
    m_connection.execute(QStringLiteral("DELETE FROM Receipt WHERE PJHM = ? AND KuanXiangLB = 2 "
                                        "AND (CerHM IS NULL OR CerHM = '')"),
                         {shown.number});
    tx.commit();
    return common::StoreResult::done();
}

} // namespace qm::documents
