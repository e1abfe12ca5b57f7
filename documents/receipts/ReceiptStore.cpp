/*
 * Registers, corrects, deletes, confirms and voids rows of the Receipt table. Each write opens a
 * write-locked transaction, checks the stored state under that lock and commits only as its last
 * step, so an early return with a refusal leaves nothing written. The states hang together through
 * IsPrint, ZF and Flag: a receipt starts with all three 0, and confirming or voiding it closes it
 * to later edits and deletes. Edit, remove and acknowledge compare the whole record as read()
 * gives it, while voiding relies on a read stamp instead.
 */
#include "documents/receipts/ReceiptStore.h"

#include "core/StoredAmount.h"
#include "common/lists/ReferencedRecords.h"
#include "common/lists/StaleRefusal.h"
#include "documents/acceptance/AcceptanceBatchWriter.h"
#include "documents/receipts/ReceiptListStore.h"
#include "platform/db/Connection.h"
#include "platform/db/ReadStamp.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"

#include <QDateTime>

namespace qm::documents {

const QString ReceiptStore::kDeleteReleased = QStringLiteral("该收据的承兑汇票已出库,不允许删除!");
const QString ReceiptStore::kAmountHasBills = QStringLiteral("该收据已有承兑汇票,不允许修改金额!");
const QString ReceiptStore::kGone = QStringLiteral("此收据已经被删除!");
const QString ReceiptStore::kNotVoided = QStringLiteral("此收据的确认标记为空，未能作废!");

namespace {

// A receipt the entry may still change: not confirmed, not void, no voucher made from it.
const QString kReceiptOpen = QStringLiteral(" AND IsPrint = 0 AND ZF = 0 AND Flag = 0");

// An invalid date is stored as NULL rather than as some default day; a valid one is stored with
// the time at midnight.
QVariant receiptDay(const QDate& date)
{
    return date.isValid() ? QVariant(QDateTime(date, QTime())) : QVariant();
}

} // namespace

QString ReceiptStore::padNumber(const QString& number, int length)
{
    return number.size() >= length ? number : number.rightJustified(length, u'0');
}

// The conversion drops leading zeros, so padding has to restore them: "0099" with length 4 gives
// 99, then 100, then "0100". "9999" gives "10000", which is longer than the length and stays
// whole. Blanks around the number are ignored, while an empty text, a sign or letter the
// conversion rejects, or a value too large for 64 bits is refused.
common::StoreValue<QString> ReceiptStore::nextNumber(const QString& number, int length)
{
    bool ok = false;
    const qulonglong value = number.trimmed().toULongLong(&ok);
    if (!ok)
        return common::StoreValue<QString>::refused(QStringLiteral("收据号码 [") + number + QStringLiteral("] 不是数字!"));
    return common::StoreValue<QString>::done(padNumber(QString::number(value + 1), length));
}

QString ReceiptStore::takenText(const QString& number)
{
    return QStringLiteral("此号码 [") + number + QStringLiteral("] 已经存在!");
}

// Two separate conditions share one refusal: no row of Receipt, whatever its kind or state, may
// carry the number, and the book must exist with exactly this number as its next. Outside a
// transaction the answer holds only for the moment, which is why registerReceipt asks again under
// its lock.
common::StoreResult ReceiptStore::requireFree(const QString& number, int book)
{
    const int taken = m_connection.scalar(QStringLiteral("SELECT count(*) FROM Receipt WHERE PJHM = ?"), {number}).toInt();
    const int offered =
        m_connection.scalar(QStringLiteral("SELECT count(*) FROM ShouJvGL WHERE ID = ? AND NextHM = ?"), {book, number}).toInt();
    if (taken > 0 || offered != 1)
        return common::StoreResult::refused(takenText(number));
    return common::StoreResult::done();
}

// A key of 0 means that no partner or cash-flow item was chosen, so it is not looked up; the two
// accounts are handed over in either case. RefundStore calls this as well, with a record in which
// only the fields to be checked are filled.
common::StoreResult ReceiptStore::namedStand(db::Connection& connection, const ReceiptRecord& r, const ReceiptShownNames& shown)
{
    common::ReferencedRecords named(connection);
    if (r.payer != 0)
        named.partner(r.payer, shown.payer);
    named.account(r.payerAccount);
    if (r.transferPartner != 0)
        named.partner(r.transferPartner, shown.transferPartner);
    named.account(r.transferAccount);
    if (r.cashFlow != 0)
        named.cashFlowName(r.cashFlow, shown.cashFlow);
    return named.check();
}

common::StoreValue<QString> ReceiptStore::registerReceipt(const ReceiptRecord& r, int book, int numberLength,
                                                          const AcceptanceBills& bills, const ReceiptStamp& stamp,
                                                          const ReceiptShownNames& shown)
{
    // The lock comes before the first check, so neither the number nor the named records can
    // change between being checked and being written.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (const common::StoreResult free = requireFree(r.number, book); !free)
        return common::StoreValue<QString>::refused(free);
    if (const common::StoreResult stands = namedStand(m_connection, r, shown); !stands)
        return common::StoreValue<QString>::refused(stands);
    const common::StoreValue<QString> next = nextNumber(r.number, numberLength);
    if (!next)
        return common::StoreValue<QString>::refused(next.result);
    QString batch;
    if (!bills.isEmpty()) {
        // The batch is written before the receipt because the receipt's row has to carry the batch
        // number, which is known only from the writer's answer.
        common::StoreValue<QString> inserted =
            AcceptanceBatchWriter(m_connection).insertBatch({r.payer, stamp.user, stamp.businessDate}, bills);
        if (!inserted)
            return inserted;
        batch = inserted.value;
    }
    // Nothing of the batch stays when the refusal leaves the transaction uncommitted.
    if (m_connection.execute(QStringLiteral("UPDATE ShouJvGL SET NextHM = ? WHERE ID = ? AND NextHM = ?"),
                             {next.value, book, r.number})
        != 1)
        return common::StoreValue<QString>::refused(takenText(r.number));
    // With bills the amount in the record is ignored: bills of 300 and 200 store 500, whatever the
    // window held.
    const core::Money amount = bills.isEmpty() ? r.amount : totalOf(bills);
    // IsPrint, Flag and ZF start at 0, which is what kReceiptOpen asks for, so the new receipt can
    // still be edited and deleted. KuanXiangLB 1 marks it as a receipt, where refunds in the same
    // table carry 2. IsChenDui follows from the batch number, so the flag and ChenDuiBH cannot
    // disagree.
    m_connection.execute(
        QStringLiteral("INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, IsChenDui, ChenDuiBH, JinE, ZFDW, XJLL, ZFKM, XiFu, "
                       "BeiZhu, LoginUser, LoginDate, IsPrint, Flag, MKJS, KuanXiangLB, ZF) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, 1, 0)"),
        {r.number, receiptDay(r.date), r.payer, r.payerAccount, batch.isEmpty() ? 0 : 1, batch, amount.toDouble(),
         r.transferPartner, r.cashFlow, r.transferAccount, r.xiFu, r.note, stamp.user, receiptDay(stamp.businessDate),
         r.noVoucher ? 1 : 0});
    tx.commit();
    return common::StoreValue<QString>::done(batch);
}

// The second count runs only when no open receipt was found and looks at neither kind nor state.
// Confirmed therefore also stands for a void or vouchered receipt and for a number that belongs to
// a refund. The answer lasts only as long as the caller holds the write lock.
ReceiptStore::Refused ReceiptStore::stateOf(const QString& number)
{
    const QVariant open = m_connection.scalar(
        QStringLiteral("SELECT count(*) FROM Receipt WHERE PJHM = ? AND KuanXiangLB = 1") + kReceiptOpen, {number});
    if (open.toInt() > 0)
        return Refused::Free;
    const QVariant any = m_connection.scalar(QStringLiteral("SELECT count(*) FROM Receipt WHERE PJHM = ?"), {number});
    return any.toInt() > 0 ? Refused::Confirmed : Refused::Missing;
}

// The fields filled here are the ones that later comparisons see. A column that edit() writes from
// the record must be read here too, or another user's change to it would go unnoticed. IsPrint, ZF
// and Flag are not part of the record, so the callers test them separately.
std::optional<ReceiptRecord> ReceiptStore::read(const QString& number)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT PJHM, SDRQ, SDDW, SDKM, JinE, ZFDW, ZFKM, XiFu, BeiZhu, XJLL, MKJS FROM Receipt WHERE PJHM = ?"),
        {number});
    if (rs.eof())
        return std::nullopt;
    ReceiptRecord r;
    r.number = rs.text(QStringLiteral("PJHM"));
    r.date = db::RowSet::toDateTime(rs.value(QStringLiteral("SDRQ"))).date();
    r.payer = rs.integer(QStringLiteral("SDDW"));
    r.payerAccount = rs.text(QStringLiteral("SDKM"));
    r.amount = core::storedAmount(rs, QStringLiteral("JinE"));
    r.transferPartner = rs.integer(QStringLiteral("ZFDW"));
    r.transferAccount = rs.text(QStringLiteral("ZFKM"));
    r.xiFu = rs.text(QStringLiteral("XiFu"));
    r.note = rs.text(QStringLiteral("BeiZhu"));
    r.cashFlow = rs.integer(QStringLiteral("XJLL"));
    r.noVoucher = rs.integer(QStringLiteral("MKJS")) != 0;
    return r;
}

// A receipt that has vanished passes the first comparison, since there is nothing to compare; the
// update then changes no row and stateOf picks the message. The parameter hides the method of the
// same name, hence this->read.
common::StoreResult ReceiptStore::edit(const ReceiptRecord& read, const ReceiptRecord& edited, const ReceiptStamp& stamp,
                                       const ReceiptShownNames& shown)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Every column is written back: another workstation's correction since the read would be undone.
    if (const std::optional<ReceiptRecord> now = this->read(read.number); now && *now != read)
        return common::StoreResult::refused(db::StaleRecord::defaultMessage());
    if (const common::StoreResult stands = namedStand(m_connection, edited, shown); !stands)
        return stands;
    ReceiptRecord r = edited;
    // The key comes from the record that was read, so an edit cannot renumber a receipt.
    r.number = read.number;
    // Bills taken in since the window read the receipt were matched against its stored amount,
    // which must stay as it is.
    const db::RowSet billed = m_connection.query(
        QStringLiteral("SELECT JinE FROM Receipt WHERE PJHM = ? AND IsChenDui = 1 AND KuanXiangLB = 1") + kReceiptOpen,
        {r.number});
    // No row here means that the receipt has no bills or is no longer open; the update below
    // settles the second case. With 500 stored, an edit to 450 is refused, while one that changes
    // only the note goes through.
    if (!billed.eof() && core::storedAmount(billed, QStringLiteral("JinE")) != r.amount)
        return common::StoreResult::refused(kAmountHasBills);
    // The open condition is part of the statement itself, so a confirmed, void or vouchered
    // receipt yields a count of 0 instead of being overwritten.
    const int changed = m_connection.execute(
        QStringLiteral("UPDATE Receipt SET SDRQ = ?, SDDW = ?, SDKM = ?, JinE = ?, ZFDW = ?, XJLL = ?, ZFKM = ?, XiFu = ?, "
                       "BeiZhu = ?, LoginUser = ?, LoginDate = ?, MKJS = ? WHERE PJHM = ? AND KuanXiangLB = 1")
            + kReceiptOpen,
        {receiptDay(r.date), r.payer, r.payerAccount, r.amount.toDouble(), r.transferPartner, r.cashFlow, r.transferAccount,
         r.xiFu, r.note, stamp.user, receiptDay(stamp.businessDate), r.noVoucher ? 1 : 0, r.number});
    if (changed == 1) {
        tx.commit();
        return common::StoreResult::done();
    }
    // Nothing was updated, so this only chooses the message: the receipt is gone, or it is there
    // but closed.
    if (stateOf(r.number) == Refused::Missing)
        return common::StoreResult::refused(QStringLiteral("此号码 [") + r.number + QStringLiteral("] 已经不存在!"));
    return common::StoreResult::refused(QStringLiteral("当前收据已打印确认,不允许编辑!"));
}

// State is tested before content so that a missing or closed receipt gets its own message instead
// of the general one for changed records.
common::StoreResult ReceiptStore::remove(const ReceiptRecord& read)
{
    const QString& number = read.number;
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    switch (stateOf(number)) {
    case Refused::Missing: return common::StoreResult::refused(kGone);
    case Refused::Confirmed: return common::StoreResult::refused(QStringLiteral("当前收据已打印确认,不允许删除!"));
    case Refused::Free: break;
    }
    // The question stood open meanwhile: a receipt corrected on another workstation is not the one
    // the user chose to delete.
    if (this->read(number) != read)
        return common::StoreResult::refused(db::StaleRecord::defaultMessage());
    // Without bills this stays empty, and both steps on ChenDuiChild are skipped.
    const QString batch =
        m_connection.scalar(QStringLiteral("SELECT ChenDuiBH FROM Receipt WHERE PJHM = ? AND IsChenDui = 1"), {number})
            .toString();
    // One released bill keeps the whole receipt: with three bills of which one has left stock, the
    // count is 1 and nothing is deleted.
    if (!batch.isEmpty()
        && m_connection.scalar(QStringLiteral("SELECT count(*) FROM ChenDuiChild WHERE ChenDuiBH = ? AND IsCK <> 0"), {batch})
                   .toInt()
               > 0)
        return common::StoreResult::refused(kDeleteReleased);
    // The receipt goes first and only while still open, so that its bills never go without it.
    if (m_connection.execute(QStringLiteral("DELETE FROM Receipt WHERE PJHM = ?") + kReceiptOpen, {number}) != 1)
        return common::StoreResult::refused(QStringLiteral("当前收据已打印确认,不允许删除!"));
    if (!batch.isEmpty())
        m_connection.execute(QStringLiteral("DELETE FROM ChenDuiChild WHERE ChenDuiBH = ? AND IsCK = 0"), {batch});
    tx.commit();
    return common::StoreResult::done();
}

common::StoreResult ReceiptStore::acknowledge(const ReceiptRecord& shown)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Accepting the paper confirms the receipt: one corrected since the list showed it is not the
    // receipt whose paper was accepted.
    if (common::StoreResult same = common::refusedUnlessAsShown(read(shown.number), shown, kGone); !same)
        return same;
    // Setting IsPrint takes the receipt out of kReceiptOpen, so edit, remove and a second
    // acknowledge are refused from here on. It also makes the amount count in
    // RefundStore::confirmedBalance.
    if (m_connection.execute(QStringLiteral("UPDATE Receipt SET IsPrint = 1 WHERE PJHM = ?") + kReceiptOpen, {shown.number}) != 1)
        return common::StoreResult::refused(QStringLiteral("该收据已经打印,不能再次打印!"));
    tx.commit();
    return common::StoreResult::done();
}

// Voiding is for good: a receipt corrected, confirmed or replaced since the question is not the one
// the user chose to void. The receipt stands as the window checked it, so the statement only
// requires it unconfirmed; one whose confirmation is unset passed those checks but is not written,
// and the window must not read that as done.
common::StoreResult ReceiptStore::voidReceipt(const QString& number, const db::ReadStamp& shown)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The stamp check returns nothing the code could test, so it has to run inside this wrapper,
    // which turns a moved receipt into a refusal.
    return common::refusedWhenMoved([&] {
        shown.require(m_connection, {ReceiptListStore::byNumberQuery(number)}, db::StaleRecord::defaultMessage());
        // In SQL a NULL IsPrint does not equal 0, so such a receipt matches no row and ends in
        // kNotVoided.
        if (m_connection.execute(QStringLiteral("UPDATE Receipt SET ZF = 1 WHERE PJHM = ? AND IsPrint = 0"), {number}) == 0)
            return common::StoreResult::refused(kNotVoided);
        tx.commit();
        return common::StoreResult::done();
    });
}

} // namespace qm::documents
