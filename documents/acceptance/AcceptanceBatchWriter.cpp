/*
 * Numbers batches of acceptance bills, stores them and marks the receipt they belong to. takeIn
 * runs the whole path in its own transaction: compare the sums, read the receipt again, insert the
 * batch, mark the receipt, commit. NextBatchNumber, insertBatch and markReceipt also serve callers
 * that hold a transaction, which they check for, because the next number is derived from the
 * highest one stored. Expected refusals come back as values with a message, while broken
 * preconditions are thrown.
 */
#include "documents/acceptance/AcceptanceBatchWriter.h"

#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QDateTime>

#include <stdexcept>

namespace qm::documents {

const QString AcceptanceBatchWriter::kSerialsUsedUp = QStringLiteral("本月承兑批号已用完!");
const QString AcceptanceBatchWriter::kReceiptTaken = QStringLiteral("所选收据已作废或已有承兑汇票,不能入库!");
const QString AcceptanceBatchWriter::kSumDiffers = QStringLiteral("汇票金额合计与收据金额不符!");

namespace {

QVariant acceptanceDateValue(const QDate& date)
{
    // A valid date becomes midnight of that day, an invalid one a null value.
    return date.isValid() ? QVariant(QDateTime(date, QTime())) : QVariant();
}

} // namespace

AcceptanceBatchWriter::AcceptanceBatchWriter(db::Connection& connection) : m_connection(connection)
{
}

QString AcceptanceBatchWriter::prefix(const QDate& businessDate)
{
    // A date in March 2024 gives CD2403.
    return QStringLiteral("CD") + businessDate.toString(QStringLiteral("yyMM"));
}

QString AcceptanceBatchWriter::billNumber(const QString& batch, int position)
{
    // Bill 12 of batch CD24030007 becomes CD2403000712; the batch part has a fixed length, so the
    // position can be told apart.
    return batch + QString::number(position);
}

bool AcceptanceBatchWriter::sumMatches(const AcceptanceBills& bills, core::Money receiptAmount)
{
    return totalOf(bills) == receiptAmount;
}

void AcceptanceBatchWriter::requireTransaction() const
{
    // The depth shows only that some transaction is open; taking the write lock is up to the
    // caller.
    if (m_connection.transactionDepth() == 0)
        throw std::logic_error("acceptance batches are written inside the caller's write-locked transaction");
}

common::StoreValue<QString> AcceptanceBatchWriter::NextBatchNumber(const QDate& businessDate)
{
    requireTransaction();
    // Each underscore in the LIKE pattern below stands for exactly one character, so CD2403____
    // matches only numbers with four characters after the month.
    const QString head = prefix(businessDate);
    // Numbers of the month are ten characters, so their text order is their serial order.
    const QString last = m_connection
                             .scalar(QStringLiteral("SELECT max(ChenDuiBH) FROM ChenDuiMain WHERE ChenDuiBH LIKE ?"),
                                     {head + QStringLiteral("____")})
                             .toString();
    bool ok = false;
    // A month without batches gives a null maximum, hence empty text and serial 0, so its first
    // number ends in 0001. From CD24030041 the part after the prefix is 0041, read as 41.
    const int serial = last.isEmpty() ? 0 : last.mid(head.size()).toInt(&ok);
    if (!last.isEmpty() && !ok)
        throw std::runtime_error("a batch number of the month does not end in its serial");
    if (serial >= kMaxSerial)
        return common::StoreValue<QString>::refused(kSerialsUsedUp);
    // The serial is padded with zeros to four digits: 41 + 1 gives CD24030042. The fixed width is
    // what keeps max() on text correct.
    return common::StoreValue<QString>::done(head + QStringLiteral("%1").arg(serial + 1, 4, 10, QChar(u'0')));
}

common::StoreValue<QString> AcceptanceBatchWriter::insertBatch(const AcceptanceBatchOrigin& origin, const AcceptanceBills& bills)
{
    common::StoreValue<QString> numbered = NextBatchNumber(origin.businessDate);
    if (!numbered)
        return numbered;
    // A reference into numbered, which therefore has to stay unchanged until it is returned.
    const QString& batch = numbered.value;
    m_connection.execute(QStringLiteral("INSERT INTO ChenDuiMain (ChenDuiBH, YongHu, LoginUser, LoginDate) VALUES (?, ?, ?, ?)"),
                         {batch, origin.partner, origin.user, acceptanceDateValue(origin.businessDate)});
    // Raised before use in the loop, so the first bill gets position 1 and the numbers follow the
    // order of the list.
    int position = 0;
    for (const AcceptanceBill& bill : bills)
        m_connection.execute(QStringLiteral("INSERT INTO ChenDuiChild (ChenDuiBH, ChenDuiCBH, ChuPiaoRQ, DaoQiRQ, "
                                            "PiaoHao, ChuPiaoR, FuKuanYH, JinE, BeiZhu, IsCK) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                             {batch, billNumber(batch, ++position), acceptanceDateValue(bill.issued),
                              acceptanceDateValue(bill.due), bill.piaoHao, bill.chuPiaoR, bill.fuKuanYH, bill.amount.toDouble(),
                              bill.note});
    return numbered;
}

bool AcceptanceBatchWriter::markReceipt(const QString& receipt, int payer, const QString& batch)
{
    requireTransaction();
    // The conditions stand in the UPDATE itself, so testing the receipt and marking it are one
    // step; a count other than 1 means it wasn't marked.
    return m_connection.execute(QStringLiteral("UPDATE Receipt SET IsChenDui = 1, ChenDuiBH = ? WHERE PJHM = ? "
                                               "AND ZF = 0 AND IsChenDui = 0 AND KuanXiangLB = 1 AND SDDW = ?"),
                                {batch, receipt, payer})
           == 1;
}

common::StoreValue<QString> AcceptanceBatchWriter::takeIn(const AcceptanceBatchOrigin& origin, const QString& receipt,
                                                          core::Money receiptAmount, const AcceptanceBills& bills)
{
    using Taken = common::StoreValue<QString>;
    // Compared before the transaction starts, so a plain typing error takes no write lock.
    if (!sumMatches(bills, receiptAmount))
        return Taken::refused(kSumDiffers);
    // insertBatch and markReceipt need this transaction open. Each return before commit() gives it
    // up with whatever was written.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The picker's amount may have been corrected since it was read: the bills must match the
    // amount stored now.
    const db::RowSet stored = m_connection.query(
        QStringLiteral("SELECT JinE FROM Receipt WHERE PJHM = ? AND ZF = 0 AND IsChenDui = 0 AND KuanXiangLB = 1 "
                       "AND SDDW = ?"),
        {receipt, origin.partner});
    // No row means that the receipt is missing, void, already has a batch, belongs to another
    // payer or has another KuanXiangLB; all get the same message.
    if (stored.eof())
        return Taken::refused(kReceiptTaken);
    if (!sumMatches(bills, core::storedAmount(stored, QStringLiteral("JinE"))))
        return Taken::refused(kSumDiffers);
    Taken batch = insertBatch(origin, bills);
    if (!batch)
        return batch;
    // The batch and its bills leave with the uncommitted transaction.
    if (!markReceipt(receipt, origin.partner, batch.value))
        return Taken::refused(kReceiptTaken);
    tx.commit();
    return batch;
}

} // namespace qm::documents
