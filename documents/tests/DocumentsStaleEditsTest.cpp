// The race table of documents: each write of a record its windows loaded, with another workstation's
// change landing between the window's read and its write (platform/testing/StaleEditsTest.h).

#include "common/entry/AuditListStore.h"
#include "documents/acceptance/AcceptanceQuery.h"
#include "documents/billtypes/BillTypeEditorStore.h"
#include "documents/billtypes/BillTypeStore.h"
#include "documents/billtypes/EntryBasisStore.h"
#include "documents/drafts/DraftNoticeStore.h"
#include "documents/drafts/DraftRegisterStore.h"
#include "documents/goods/GoodsCatalogueStore.h"
#include "documents/acceptance/AcceptanceBatchWriter.h"
#include "documents/acceptance/AcceptanceStock.h"
#include "documents/receipts/ReceiptBookStore.h"
#include "documents/receipts/ReceiptConfirmation.h"
#include "documents/receipts/ReceiptListStore.h"
#include "documents/receipts/ReceiptStore.h"
#include "documents/receipts/RefundStore.h"
#include "documents/settlement/SettlementAuditTable.h"
#include "platform/db/Connection.h"
#include "platform/db/ReadStamp.h"
#include "common/tests/AuditMarks.h"
#include "common/lists/ReferencedRecords.h"
#include "platform/testing/StaleEditsTest.h"

#include <gtest/gtest.h>

namespace qm::documents {
namespace {

using qm::common::testing::passReport;
using qm::testing::askedWhile;
using qm::testing::kMoved;
using qm::testing::Meanwhile;

// The remark is empty and the good not stopped. After a refused remark, Name and beizhu joined
// must read as the bare name, and the other workstation's delflag of 1 must still stand; an edit
// writing its whole old record back would reset it to 0.
const char* const kGood = "INSERT INTO jxcPingZhong (ID, Code, Name, cg_price, beizhu, Detail, kc, delflag) "
                          "VALUES (1, 'A', '螺丝', 2, '', 1, 1, 0)";

// Starts unconfirmed (IsPrint 0), without acceptance bills (IsChenDui 0) and with ZF 0. The cases
// check that a refused write leaves these as they are, so a seed starting with another value would
// let a wrong write pass unseen. Its amount of 1200 is also what billsTakeIn brings in bills for.
const char* const kReceipt = "INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, IsChenDui, JinE, ZFDW, XJLL, ZFKM, XiFu, BeiZhu, "
                             "IsPrint, Flag, MKJS, KuanXiangLB, ZF) VALUES ('0000101', '2024-03-20', 1, '1122', 0, 1200, "
                             "0, 0, '1001', '货款', '', 0, 0, 0, 1, 0)";

// Partner 1 is the one the receipt, the refund and the drafts name. Renaming it to 华东集团 while a
// refund's delete is asked must not stop that delete: the name is shown with the refund but is not
// part of it.
const char* const kPartner = "INSERT INTO IDWldw (ID, Name, Zjm, Lock) VALUES (1, '华东公司', 'HDGS', 0)";

// A top-level detail type of class 1, so it is among the rows entryBasisSaved loads for that
// class. Its six BHSign parts spell the number pattern xs, YYYYMM, -, DD, -, 0001, which the
// editor has to carry through a save unchanged.
const char* const kBillType = "INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Layering, Detail, Type, ZJM, BHSign1, "
                              "BHSign2, BHSign3, BHSign4, BHSign5, BHSign6) VALUES ('1001', '1001', '销售单', '销售单', 1, 1, 1, "
                              "'XSD', 'xs', 'YYYYMM', '-', 'DD', '-', '0001')";

// Recorded by 乙 and changed by 甲, so the user joined to the amount shows whose version survived:
// 丙300 after the notice is recorded again, where an overwriting change would leave 甲120.
const char* const kNotice = "INSERT INTO HPErrAsk (HPHM, HPJE, LoginUser, LoginDate) VALUES ('HP-1', 100, '乙', '2024-03-20')";

// The serial XH is fixed at 1 because the edits address the draft by it. kListedDraft leaves the
// serial to the engine instead, for the cases that must find it first.
const char* const kDraft = "INSERT INTO HuiPiao (XH, HuiPiaoHM, ChengDuiDW, ShouDaoRQ, ChuPiaoRQ, BeiShuR, DaoQiRQ, ChuPiaoYH, "
                           "JinE, cState, LoginUser, LoginDate) VALUES (1, 'HP-1', '工行承兑', '2024-03-10', '2024-03-05', 1, "
                           "'2024-06-08', '工商银行', 100, '未到期', '乙', '2024-03-10')";
// Grants user 003 the audit of type 1001 for the makers in RYIDlist, here 001, the maker of both
// seeded documents. The audit cases need it to have anything listed, or documentAudit ends with
// "nothing listed".
const char* const kAuditRight = "INSERT INTO PJlxQX (AccountID, PJlx, PJlxName, iswl, LX, RYIDlist) "
                                "VALUES ('003', '1001', '销售单', 1, 1, '001,')";

// The bill stands without its batch row B1, since the correction reads and writes the bill alone.
// The number B11 is the key that the replacing bill takes over.
const char* const kBill =
    "INSERT INTO ChenDuiChild (ChenDuiCBH, ChenDuiBH, ChuPiaoRQ, DaoQiRQ, PiaoHao, ChuPiaoR, FuKuanYH, "
    "JinE, BeiZhu, IsCK) VALUES ('B11', 'B1', '2024-01-05', '2024-07-05', 'X1', '甲厂', '工商银行', 100, '', 0)";

// The number is TK, the year and month 2403 and a four-digit serial. Serial 2 is chosen although
// no other refund exists: once this row is deleted, the next registration must become TK24030001,
// which shows that numbering goes by what stands and not by a remembered counter. The empty CerHM
// means no voucher yet, which is what makes it deletable.
const char* const kRefund = "INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, JinE, ZFDW, ZFKM, BeiZhu, KuanXiangLB, IsPrint, "
                            "ZF, Flag, IsChenDui, MKJS, CerHM) VALUES ('TK24030002', '2024-03-20', 1, '1122', 300, 0, "
                            "'1001', '退货款', 2, 0, 0, 0, 0, 0, '')";

// Partner 2 is no one's partner in the other seeds, so a count of rows naming 2 starts at 0 and
// stays there when the write is refused.
const char* const kOtherPartner = "INSERT INTO IDWldw (ID, Name, Zjm, Lock) VALUES (2, '西部公司', 'XBGS', 0)";
// The account a receipt is corrected onto. The seeded receipt is passed on to 1001, so a row with
// ZFKM = '1002' could come only from the correction.
const char* const kBank = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, SurDir) "
                          "VALUES ('1002', '1002', '银行存款', '银行存款', 1, 'YHCK', 1, 1, 0, '借')";
// The accounts a receipt or a refund names.
const char* const kReceivable = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, "
                                "SurDir) VALUES ('1122', '1122', '应收账款', '应收账款', 1, 'YSZK', 1, 1, 0, '借')";
// Seeded just for the two cases that delete it. The other receipts and refunds pass 0 for the
// cash-flow name and need no row here.
const char* const kCashName = "INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName, direction, Lock) "
                              "VALUES (1, 1, '销售收款', 0, 0)";
// The account that receipts are passed on to and refunds are paid from. It must exist in the cases
// that expect a save to go through or to be refused for another record, or the missing account
// would be refused instead.
const char* const kCash = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, SurDir) "
                          "VALUES ('1001', '1001', '库存现金', '库存现金', 1, 'KCXJ', 1, 1, 0, '借')";
// The refusal of a save naming a record another workstation deleted since it was picked.
QString gone(const char16_t* kind, const char16_t* shown)
{
    return common::ReferencedRecords::refusal(QString::fromUtf16(kind), QString::fromUtf16(shown));
}

// Holds the 25 numbers 0000101 to 0000125 with none used. NextHM moves on with use: 0000102 after
// the first receipt, and 0000126, one past the end, marks a book used up. The cases set these
// values by SQL to play the other cashier.
const char* const kBook = "INSERT INTO ShouJvGL (ID, NianDu, KaiShiHM, JieZhiHM, NextHM, LoginUser, LoginDate) "
                          "VALUES (1, 2024, '0000101', '0000125', '0000101', '甲', '2024-03-01')";
// The number is CD, the year and month 2403 and a four-digit serial. The case of a batch taken
// meanwhile inserts this same number and expects the take-in to go on as CD24030002.
const char* const kBatch = "INSERT INTO ChenDuiMain (ChenDuiBH, YongHu, LoginUser, LoginDate) "
                           "VALUES ('CD24030001', 1, '甲', '2024-03-20')";
// The bill's number is its batch's, CD24030001, followed by 1. IsCK 0 means still in stock; a
// release by transfer is expected to set 1, and the other cashier's release sets 3.
const char* const kStockBill = "INSERT INTO ChenDuiChild (ChenDuiBH, ChenDuiCBH, PiaoHao, JinE, BeiZhu, IsCK) "
                               "VALUES ('CD24030001', 'CD240300011', 'P1', 1200, '', 0)";

// Sales documents of type 1001 by maker 001, which user 003 audits, and statistical sheets of type
// 1001: each with one line.
const char* const kAuditDocument = "INSERT INTO jxcXiaoShouMaster (AutoNum, code, BianHao, danjuDate, LoginUser, ShengHe) "
                                   "VALUES (1, '1001', 'A1', '2024-03-20', '001[甲]', 0)";
// The amount is 50 times 2. The case that corrects this line changes quantity and amount together
// to 450 and 900, leaving the master row untouched, so the audit has to compare the lines as well
// as the head.
const char* const kAuditDocumentLine = "INSERT INTO jxcXiaoShouChild (AutoNum, RowCounts, pingzhong, ShuLiang, DanJia, jine) "
                                       "VALUES (1, 1, '螺丝', 50, 2, 100)";
// The second document exists for the batch case, where its line is changed after the list was read
// and the first document is left alone.
const char* const kAuditDocument2 = "INSERT INTO jxcXiaoShouMaster (AutoNum, code, BianHao, danjuDate, LoginUser, ShengHe) "
                                    "VALUES (2, '1001', 'A2', '2024-03-21', '001[甲]', 0)";
const char* const kAuditDocumentLine2 = "INSERT INTO jxcXiaoShouChild (AutoNum, RowCounts, pingzhong, ShuLiang, DanJia, jine) "
                                        "VALUES (2, 1, '螺母', 20, 1, 20)";
// The new document takes the old one's AutoNum 1 and is itself unaudited. An audit that went by
// the key and the audit flag alone would mark A9, which the auditor never saw. The line goes
// before its master and comes after it, so no line stands without its document in between.
const char* const kDocumentReplaced =
    "DELETE FROM jxcXiaoShouChild WHERE AutoNum = 1; DELETE FROM jxcXiaoShouMaster WHERE AutoNum = 1; "
    "INSERT INTO jxcXiaoShouMaster (AutoNum, code, BianHao, danjuDate, LoginUser, ShengHe) "
    "VALUES (1, '1001', 'A9', '2024-03-20', '001[甲]', 0); "
    "INSERT INTO jxcXiaoShouChild (AutoNum, RowCounts, pingzhong, ShuLiang, DanJia, jine) VALUES (1, 1, '螺丝', 450, 2, 900)";

// The audit refuses with the text of its own table and not with kMoved, so the expectation is read
// from the same SettlementAuditTable that the store is built on.
const QString kDocumentChanged = documents::SettlementAuditTable::ofSide(core::DocumentSide::Sales).changedText;

// The audit list of user 003 as the audit window reads it (sales documents, or the sheets of type
// 1001), and its first row audited once the other workstation's change landed: the refusal's text.
QVector<common::AuditRow> documentsListed(common::AuditListStore& store)
{
    return store.read(common::AuditListCondition{core::DocumentSide::Sales, QStringLiteral("003")});
}

QString documentAudit(db::Connection& a, const Meanwhile& meanwhile)
{
    common::AuditListStore store(a, documents::SettlementAuditTable::ofSide(core::DocumentSide::Sales));
    const QVector<common::AuditRow> listed = documentsListed(store);
    // first() must not be called on an empty list. The text returned here matches no expected
    // refusal, so a list that came up empty fails the case with a readable reason.
    if (listed.isEmpty())
        return QStringLiteral("nothing listed");
    meanwhile();
    // Only the listed row, as it was read before the change, tells the store what the auditor saw.
    // The refusal depends on comparing it with what is stored now.
    return store.audit(listed.first(), QStringLiteral("003[丙]"), QDate(2024, 3, 22)).result.message;
}

// A draft registered as the grids list it, its serial given by the engine.
const char* const kListedDraft = "INSERT INTO HuiPiao (HuiPiaoHM, ChengDuiDW, ShouDaoRQ, ChuPiaoRQ, BeiShuR, DaoQiRQ, ChuPiaoYH, "
                                 "JinE, cState, LoginUser, LoginDate) VALUES ('HP-1', '工行承兑', '2024-03-10', '2024-03-05', 1, "
                                 "'2024-06-08', '工商银行', 100, '未到期', '乙', '2024-03-10')";
// The replacement names no serial and has to come under another one than the deleted draft,
// because the transit case expects the listed serial to be missing. kDraftSerialTaken is the
// counterpart that forces the old serial.
const char* const kDraftReplaced = "DELETE FROM HuiPiao WHERE HuiPiaoHM = 'HP-1'; "
                                   "INSERT INTO HuiPiao (HuiPiaoHM, JinE, cState) VALUES ('HP-3', 300, '未到期')";

// 汇票登记's Add: the grid read as the window opens, the new draft saved after the other change.
QString draftRegistration(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::DraftRegisterStore store(a);
    // The rows are not used; the read is made because the window makes it before a new draft is
    // typed. What changes in the list afterwards must not hinder the insert.
    store.registerRows({std::nullopt, documents::TextMatch::Prefix, documents::TextMatch::Prefix, {}});
    meanwhile();
    documents::DraftEntry entry;
    // The same number the other workstation registers in one of the cases. Draft numbers may
    // repeat: that case expects two different serials under HP-2 and an empty message.
    entry.number = QStringLiteral("HP-2");
    entry.acceptor = QStringLiteral("建行承兑");
    entry.received = QDate(2024, 3, 20);
    entry.issued = QDate(2024, 3, 18);
    // Partner 1 has to be seeded, since the insert checks that the endorser still exists. The name
    // is given for the refusal, which the case that deletes the partner expects to quote 华东公司.
    entry.endorser = 1;
    entry.endorserName = QStringLiteral("华东公司");
    entry.due = QDate(2024, 9, 18);
    entry.issuingBank = QStringLiteral("建设银行");
    entry.amount = core::Money::fromText(QStringLiteral("200"));
    return store.insert(entry, QStringLiteral("甲"), QDate(2024, 3, 21)).result.message;
}

// 汇票统计's 解付在途 of the draft listed as HP-1: what became of it.
QString draftInTransit(db::Connection& a, const Meanwhile& meanwhile)
{
    // The serial is looked up by number because the engine assigned it. It is read before the
    // change, as the list would hold it.
    const int listed = a.scalar(QStringLiteral("SELECT XH FROM HuiPiao WHERE HuiPiaoHM = 'HP-1'")).toInt();
    meanwhile();
    // Nothing but the serial is passed, so the store judges the draft as it stands now. An amount
    // corrected to 150 is kept and the draft still goes in transit, while one paid meanwhile is
    // left as it is.
    const documents::TransitOutcome marked = documents::DraftRegisterStore(a).markInTransit(listed);
    // The three outcomes become texts the table can compare: gone, already in another state (已经 解付
    // for a paid draft), or empty when the draft was marked.
    if (marked.outcome == documents::WriteOutcome::Missing)
        return QStringLiteral("已不存在");
    return marked.outcome == documents::WriteOutcome::StateChanged ? QStringLiteral("已经 ") + marked.state : QString();
}

// The writes of the receipts and the tabs that open accounts, each given the record as its window
// shows it.
QString refundDelete(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::RefundStore store(a);
    const documents::ShownRefund shown = store.listed(QStringLiteral("TK24030002")).value();
    // The window asks its question only for a refund that may be deleted. This first check passes
    // for the seed; remove has to judge again, since a voucher may be made while the question is
    // open.
    if (!documents::RefundStore::deletable(store.stateOf(shown.number)))
        return QStringLiteral("refused before the question");
    meanwhile(); // the question is open
    // The shown refund is compared with the stored one, but not in whole: a new amount or a
    // replaced refund is refused as moved, while a renamed partner or a confirmation set meanwhile
    // does not stop the delete. A new voucher is refused with its own text.
    return store.remove(shown).message;
}

QString receiptConfirm(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::ReceiptConfirmation store(a, documents::ConfirmKind::Receipt);
    // The row is taken before the notice is printed, so that confirming an amount other than the
    // printed one is refused: with 1500 in place of 1200, IsPrint must stay 0.
    const documents::ConfirmRow listed = store.listedRow(QStringLiteral("0000101")).value();
    meanwhile(); // the notice is printed, the question open
    return store.setConfirmed(listed, true).message;
}

QString receiptVoid(db::Connection& a, const Meanwhile& meanwhile)
{
    const db::StampQuery shownQuery = documents::ReceiptListStore::byNumberQuery(QStringLiteral("0000101"));
    // The stamp is taken over the list's own query for this one receipt, so it covers what the
    // list shows. Confirming the receipt meanwhile moves it too: that case expects kMoved, unlike
    // the refund's delete, which lets a confirmation pass.
    const db::ReadStamp shown = db::ReadStamp::of(a, {shownQuery});
    meanwhile(); // the question is open
    return documents::ReceiptStore(a).voidReceipt(QStringLiteral("0000101"), shown).message;
}

QString receiptAcknowledge(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::ReceiptStore store(a);
    // The whole record is kept, not just its number. After the replacement the number still
    // exists, and without the record the store would mark a receipt that was never printed.
    const documents::ReceiptRecord listed = store.read(QStringLiteral("0000101")).value();
    meanwhile(); // "是否打印成功?" is open
    return store.acknowledge(listed).message;
}

documents::ShownBook shownBook()
{
    // The book's key together with the range the window shows. The range is what tells a new book
    // under key 1 (0000201 to 0000225) from the one asked about. The next number is left out, so a
    // book used meanwhile still counts as the same book.
    return {1, {QStringLiteral("0000101"), QStringLiteral("0000125")}};
}

QString bookDelete(db::Connection& a, const Meanwhile& meanwhile)
{
    meanwhile(); // "是否删除0000101-0000125号？" is open
    // An empty message does not prove that the book went. For a book used while asked the case
    // expects no message and the book still there with NextHM 0000102, so a caller needs more than
    // the message to know what happened.
    return documents::ReceiptBookStore(a).remove(shownBook()).message;
}

QString bookReturn(db::Connection& a, const Meanwhile& meanwhile)
{
    meanwhile(); // "确认回收收据?" is open
    // Without listedUnreturned the return goes by key and range. A number used meanwhile does not
    // stop it, and NextHM must stay at 0000103, so the mark may not write the other columns back.
    return documents::ReceiptBookStore(a).markReturned(shownBook(), QStringLiteral("甲"), QDate(2024, 3, 21)).message;
}

// The same from the list of used-up books, which lists only those not yet returned.
QString listedBookReturn(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::ShownBook listed = shownBook();
    // Tells the store that the list promised an unreturned book. If another cashier returned it
    // meanwhile the answer is kMoved and 乙 stays recorded as the one who returned it; without the
    // flag a second return could put 甲 in that place.
    listed.listedUnreturned = true;
    meanwhile(); // "确认回收收据?" is open
    return documents::ReceiptBookStore(a).markReturned(listed, QStringLiteral("甲"), QDate(2024, 3, 21)).message;
}

// A receipt of 1,200 from partner 1, from the number book 1 offered when the entry began, passed
// on to account 1001 and to `transferPartner`, under the cash-flow name `cashFlow` (0: none).
QString receiptRegistered(db::Connection& a, const Meanwhile& meanwhile, int transferPartner, int cashFlow = 0)
{
    documents::ReceiptRecord r;
    // The number is fixed before the change lands, as it is already on the paper. When the book
    // has moved on to 0000102, or now starts at 0000201, the save must be refused as taken and may
    // not pick the next number silently.
    r.number = QStringLiteral("0000101");
    r.date = QDate(2024, 3, 21);
    r.payer = 1;
    r.payerAccount = QStringLiteral("1122");
    r.amount = core::Money::fromText(QStringLiteral("1200"));
    r.transferPartner = transferPartner;
    r.transferAccount = QStringLiteral("1001");
    // Payer, account, transfer partner, transfer account and cash-flow name are the references the
    // save has to find still present; 0 for the partner or the cash-flow name means that there is
    // none to look for.
    r.cashFlow = cashFlow;
    meanwhile(); // the paper is printing
    // The three names belong to the payer, the transfer partner and the cash-flow name, in that
    // order. They are passed each time, including where the matching ID is 0, and a refusal quotes
    // the one whose row is gone.
    return documents::ReceiptStore(a)
        .registerReceipt(r, 1, 7, {}, {QStringLiteral("甲"), QDate(2024, 3, 21)},
                         {QStringLiteral("华东公司"), QStringLiteral("西部公司"), QStringLiteral("销售收款")})
        .result.message;
}

QString receiptRegister(db::Connection& a, const Meanwhile& meanwhile)
{
    return receiptRegistered(a, meanwhile, 0);
}

QString bookIssue(db::Connection& a, const Meanwhile& meanwhile)
{
    // plan works without a connection, so it knows nothing of other books; a clash can be found
    // only by issue. The typed 201 becomes 0000201 at seven digits, the form the cases look for in
    // KaiShiHM.
    const auto planned = documents::ReceiptBookStore::plan(QStringLiteral("201"), QStringLiteral("225"), 7);
    meanwhile();
    // A book already holding 0000201 to 0000225 makes this a duplicate, while one from 0000126 to
    // 0000150 does not touch the range and both books stand, whatever key the other took first.
    return documents::ReceiptBookStore(a).issue(planned.value, QStringLiteral("甲"), QDate(2024, 3, 21)).message;
}

// A refund of 50 to partner 1 from account 1001, under the cash-flow name `cashFlow` (0: none).
QString refundRegistered(db::Connection& a, const Meanwhile& meanwhile, int cashFlow)
{
    // The record has no number: registerRefund assigns it when saving. If another refund took
    // TK24030001 while the paper printed, this one becomes TK24030002, and both rows must be there
    // afterwards.
    const documents::RefundRecord refund{.date = QDate(2024, 3, 21),
                                         .partner = 1,
                                         .partnerAccount = QStringLiteral("1122"),
                                         .amount = core::Money::fromText(QStringLiteral("50")),
                                         .refundAccount = QStringLiteral("1001"),
                                         .note = QStringLiteral("退货款"),
                                         .cashFlow = cashFlow,
                                         .partnerName = QStringLiteral("华东公司"),
                                         .cashFlowName = QStringLiteral("销售收款")};
    meanwhile(); // the paper is printing
    // The refund's month comes from its date, 2024-03-21, which leads to the 2403 in the expected
    // numbers. The deleted partner, account or cash-flow name is refused here by the shown name or
    // code.
    return documents::RefundStore(a).registerRefund(refund, {QStringLiteral("甲"), QDate(2024, 3, 21)}).result.message;
}

QString refundRegister(db::Connection& a, const Meanwhile& meanwhile)
{
    return refundRegistered(a, meanwhile, 0);
}

// Bills of 1,200 taken in for receipt 0000101 as the receipt picker showed it.
QString billsTakeIn(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::AcceptanceBill bill;
    bill.piaoHao = QStringLiteral("P9");
    // The bill's amount is handed over again below as the receipt's shown amount, so the two
    // agree. The sum differs only once the receipt is changed to 1500.
    bill.amount = core::Money::fromText(QStringLiteral("1200"));
    meanwhile();
    // The 1 in the first argument has to fit the receipt's payer: when SDDW becomes 2 meanwhile,
    // the receipt is refused as taken, the same answer as for one deleted or already given bills.
    // A refused take-in must leave ChenDuiChild empty.
    return documents::AcceptanceBatchWriter(a)
        .takeIn({1, QStringLiteral("甲"), QDate(2024, 3, 21)}, QStringLiteral("0000101"), bill.amount, {bill})
        .result.message;
}

QString billRelease(db::Connection& a, const Meanwhile& meanwhile)
{
    meanwhile(); // the bill is ticked in the stock list
    // Only the bill's number is passed, so a correction made meanwhile does not stop the release;
    // the new PiaoHao and note must survive it. The check on the note is LIKE '%改', which leaves
    // room for text written ahead of it. A bill already released or deleted gets releasedText.
    return documents::AcceptanceStock(a)
        .release({QStringLiteral("CD240300011")}, documents::ReleaseWay::Transfer, {1, QStringLiteral("甲"), QDate(2024, 3, 21)})
        .message;
}

// Keeps the number 0000101 and changes date, amount and XiFu. The note stays empty, so XiFu and
// BeiZhu joined must read as 预收款 alone; anything after it would be the note of an edit made for
// the old receipt.
const char* const kReceiptReplaced =
    "DELETE FROM Receipt WHERE PJHM = '0000101'; INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, "
    "IsChenDui, JinE, ZFDW, XJLL, ZFKM, XiFu, BeiZhu, IsPrint, Flag, MKJS, KuanXiangLB, ZF) "
    "VALUES ('0000101', '2024-03-22', 1, '1122', 0, 900, 0, 0, '1001', '预收款', '', 0, 0, 0, 1, "
    "0)";
// Key 1 again, but for the range 0000201 to 0000225. One row must be left after the refused
// delete, and none marked as returned after the refused return.
const char* const kBookReplaced = "DELETE FROM ShouJvGL WHERE ID = 1; INSERT INTO ShouJvGL (ID, NianDu, KaiShiHM, JieZhiHM, "
                                  "NextHM, LoginUser, LoginDate) VALUES (1, 2024, '0000201', '0000225', '0000201', '乙', "
                                  "'2024-03-02')";
// The serial 1 is written explicitly, so the key alone finds the new draft. The checks join number
// and amount: HP-3 with 300 reads HP-3300, where a correction that slipped through would change
// both parts. rtrim removes column padding before the join.
const char* const kDraftSerialTaken =
    "DELETE FROM HuiPiao; INSERT INTO HuiPiao (XH, HuiPiaoHM, ChengDuiDW, ShouDaoRQ, ChuPiaoRQ, "
    "BeiShuR, DaoQiRQ, ChuPiaoYH, JinE, cState, LoginUser, LoginDate) VALUES (1, 'HP-3', "
    "'建行承兑', '2024-03-11', '2024-03-06', 1, '2024-06-09', '建设银行', 300, '未到期', '丙', "
    "'2024-03-11')";

// Class 1's entry basis saved as the grid was filled.
QString entryBasisSaved(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::EntryBasisStore store(a);
    const QVector<documents::EntryBasisRow> read = store.rows(1);
    meanwhile();
    // The rows are saved exactly as read, so nothing but the other workstation's change can cause
    // the refusal. A save that skipped the comparison would put the old empty basis over DDcode
    // 2001.
    return store.save(1, read, read).message;
}

// Good 1 螺丝 given a remark in its edit.
QString goodRemarked(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::GoodsCatalogueStore store(a);
    // Kept const as the picture of what the window loaded. edit gets it beside the changed copy
    // and can tell the user's one change, the remark, from changes made by others.
    const documents::GoodsItem read = store.find(1).value();
    meanwhile();
    documents::GoodsItem item = read;
    item.beizhu = QStringLiteral("甲的备注");
    return store.edit(read, item).message;
}

// Receipt 0000101 given a note in its edit, or passed on to account 1002.
QString receiptEdited(db::Connection& a, const Meanwhile& meanwhile, bool toBank)
{
    documents::ReceiptStore store(a);
    // Read before the change and passed on unaltered. If it were read after meanwhile(), it would
    // match the stored row and the edit would go through over the new amount.
    const documents::ReceiptRecord read = store.read(QStringLiteral("0000101")).value();
    meanwhile();
    documents::ReceiptRecord receipt = read;
    // The two edits test different checks. The note runs against a changed receipt and expects
    // kMoved; the move to 1002 runs against an unchanged receipt whose new account is gone, and
    // expects the refusal that names 1002.
    if (toBank)
        receipt.transferAccount = QStringLiteral("1002");
    else
        receipt.note = QStringLiteral("甲的备注");
    return store.edit(read, receipt, {QStringLiteral("甲"), QDate(2024, 3, 21)}, {QStringLiteral("华东公司"), {}, {}}).message;
}

QString receiptNoted(db::Connection& a, const Meanwhile& meanwhile)
{
    return receiptEdited(a, meanwhile, false);
}

// Draft 1 given a new amount in its edit, endorsed by `endorser` (`name` as the window shows it).
QString draftCorrected(db::Connection& a, const Meanwhile& meanwhile, int endorser, const QString& name)
{
    documents::DraftRegisterStore store(a);
    const documents::DraftRead read = store.read(1).value();
    meanwhile();
    documents::DraftEntry entry;
    // The fields not being corrected must go back as they were. Columns 1, 2 and 7 of the row give
    // number, acceptor and issuing bank, and the dates repeat those of kDraft, so the amount, 100
    // to 120, is the one change unless the endorser differs.
    entry.number = read.row.value(1);
    entry.acceptor = read.row.value(2);
    entry.received = QDate(2024, 3, 10);
    entry.issued = QDate(2024, 3, 5);
    entry.endorser = endorser;
    entry.endorserName = name;
    entry.due = QDate(2024, 6, 8);
    entry.issuingBank = read.row.value(7);
    entry.amount = core::Money::fromText(QStringLiteral("120"));
    // The stamp decides whether draft 1 is still the one read, and the endorser is checked
    // besides. With partner 2 deleted the draft itself has not moved, so the case expects gone()
    // and not kMoved.
    return store.update(1, read.stamp, entry, QStringLiteral("甲"), QDate(2024, 3, 21)).message;
}

QString draftAmountCorrected(db::Connection& a, const Meanwhile& meanwhile)
{
    return draftCorrected(a, meanwhile, 1, QStringLiteral("华东公司"));
}

// Draft 1 paid, or transferred to partner 2 西部公司, in the management window.
QString draftStateChanged(db::Connection& a, const Meanwhile& meanwhile, bool transferred)
{
    documents::DraftRegisterStore store(a);
    const documents::DraftRead read = store.read(1).value();
    meanwhile();
    // The inquiry as the fields were filled: none yet.
    documents::DraftStateChange change;
    // A payment names no other partner. A transfer needs the partner's ID and name, the first to
    // be stored in ZuanZhangDW and the second for a refusal once the partner is gone.
    change.state = transferred ? documents::draft_state::kTransferred : documents::draft_state::kPaid;
    change.handler = QStringLiteral("甲");
    change.handled = QDate(2024, 3, 21);
    if (transferred) {
        change.transferee = 2;
        change.transfereeName = QStringLiteral("西部公司");
    }
    // Column 14 is the state as read. The change carries no inquiry data, so writing it over a
    // draft for which the bank's answer came in meanwhile would wipe that answer; the case expects
    // 乙银行 to stay.
    return store.changeState(1, read.stamp, change, read.row.value(14)).message;
}

QString draftPaid(db::Connection& a, const Meanwhile& meanwhile)
{
    return draftStateChanged(a, meanwhile, false);
}

// Acceptance bill B11 given a note in its correction.
QString billNoted(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::AcceptanceQuery query(a);
    // The correction's fields double as its baseline. A drawer changed to 乙厂 while the note was
    // typed is not part of the user's change, yet it must stop the save, or the old 甲厂 would be
    // written back.
    const documents::BillCorrection read = query.fields(QStringLiteral("B11")).value();
    meanwhile();
    documents::BillCorrection corrected = read;
    corrected.note = QStringLiteral("甲的备注");
    return query.correct(read, corrected).message;
}

// Notice HP-1 given a new amount.
QString noticeAmountChanged(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::DraftNoticeStore store(a);
    // The one seeded notice is the first in the list. The change below keeps its number and date
    // and sets a new amount and user.
    const documents::DraftNotice read = store.notices().value(0);
    meanwhile();
    // The number alone cannot tell the notice from one recorded again as HP-1, so the whole notice
    // read goes along.
    return store.change(read, {read.number, core::Money::fromText(QStringLiteral("120")), QStringLiteral("甲"), read.date})
        .message;
}

// Same code, different name, mnemonic and number prefix. The check joins name and mnemonic to
// 零售单LSD; a mnemonic saved for the old type would turn it into 零售单XS.
const char* const kBillTypeReplaced = "DELETE FROM jxcPiaojuLX; INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Layering, "
                                      "Detail, Type, ZJM, BHSign1, BHSign2, BHSign3, BHSign4, BHSign5, BHSign6) VALUES ('1001', "
                                      "'1001', '零售单', '零售单', 1, 1, 1, 'LSD', 'ls', 'YYYYMM', '-', 'DD', '-', '0001')";

// ID 1 and code A are used again, and price and remark match the old good, so the name 螺母 is the
// one difference a comparison can go by.
const char* const kGoodReplaced = "DELETE FROM jxcPingZhong WHERE ID = 1; INSERT INTO jxcPingZhong (ID, Code, Name, cg_price, "
                                  "beizhu, Detail, kc, delflag) VALUES (1, 'A', '螺母', 2, '', 1, 1, 0)";

// The notice comes back under HP-1 with another user, amount and date, as if recorded afresh while
// the old one was on screen.
const char* const kNoticeReplaced = "DELETE FROM HPErrAsk; INSERT INTO HPErrAsk (HPHM, HPJE, LoginUser, LoginDate) "
                                    "VALUES ('HP-1', 300, '丙', '2024-03-22')";

// Bill type 1001 and table type 2001 given a new mnemonic in their editors, or deleted after the
// question.
QString billTypeMnemonicTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::BillTypeEditorStore store(a);
    const documents::BillTypeRecord r = store.find(QStringLiteral("1001")).value();
    documents::BillTypeDraft d;
    d.mode = common::EditMode::Edit;
    d.cateCode = QStringLiteral("1001");
    // What save compares with is read here, apart from the record that fills the fields. Both
    // reads have to come before meanwhile(); taken later, this one would already contain the new
    // name and nothing would be refused.
    d.read = common::CodedEditorStore::asRead(a, QStringLiteral("jxcPiaojuLX"), d.cateCode);
    d.name = r.name;
    d.zjm = QStringLiteral("XS");
    // The remaining fields are copied from the record so that the draft differs from the stored
    // type in the mnemonic alone. A field left out would reach save as a change to its default
    // value.
    d.type = r.type;
    d.detail = r.detail;
    d.quantity = r.quantity;
    d.unit = r.unit;
    for (int i = 0; i < documents::BillTypeRecord::kSigns; ++i)
        d.signs[i] = r.signs[i];
    meanwhile();
    return store.save(d).result.message;
}

QString billTypeDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    // The change is passed in as the answer to the store's question: askedWhile runs it while
    // remove waits. It therefore lands after remove has read the type and before it deletes, a
    // moment that a call to meanwhile() in this function could not reach.
    return documents::BillTypeStore(a).remove(QStringLiteral("1001"), askedWhile(meanwhile)).message;
}

// Good 1 螺丝 and indicator A 产量 deleted after their question.
QString goodDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    // The name is the one the list showed, 螺丝. The renaming to 螺钉 and the new good 螺母 arrive while
    // the question is open, and either must stop the delete.
    return documents::GoodsCatalogueStore(a).remove(1, QStringLiteral("螺丝"), askedWhile(meanwhile)).message;
}

// Receipt 0000101 and draft 1 deleted after their question.
QString receiptDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::ReceiptStore store(a);
    // The store does not ask the question itself here, so the record is read first and the change
    // is run between that read and the delete.
    const documents::ReceiptRecord read = store.read(QStringLiteral("0000101")).value();
    meanwhile(); // the question is open
    return store.remove(read).message;
}

QString draftDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::DraftRegisterStore store(a);
    const documents::DraftRead read = store.read(1).value();
    meanwhile(); // the question is open
    // remove answers with a DeleteRefusal and not with a text. It is turned into kMoved for the
    // table, and any other outcome into a text that matches no expectation, so a wrong reason for
    // refusing fails as well as a delete.
    return store.remove(1, read.stamp) == documents::DeleteRefusal::Moved ? kMoved : QStringLiteral("not refused as moved");
}

// Notice HP-1 and summary 1 deleted as their lists show them.
QString noticeDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::DraftNoticeStore store(a);
    const documents::DraftNotice read = store.notices().value(0);
    meanwhile();
    // Goes by the notice as listed. The case of one changed meanwhile checks that the one row is
    // still there; the case of one recorded again checks that the new 丙300 is untouched.
    return store.remove(read).message;
}

// A row that is written out gives its name, the seed statements, the write under test, the SQL of
// the other workstation, a query, the value the query must give afterwards, and the message the
// write must return. An empty message stands for a write that raised no objection. Query and
// message are both needed: the message shows what the user is told, the query shows that the other
// workstation's change or the write itself is what ended up in the table.
std::vector<qm::testing::StaleRows> staleRows()
{
    // changedAndKeyTaken makes two rows with the same seeds, write and refusal. In the first the
    // record is changed in place; in the second it is deleted and a new one takes its key. The
    // second matters because a comparison by key alone finds a record there and would write to the
    // wrong one. Records for which the two differ in outcome, or that have just one of them, are
    // written out singly.
    return {
        qm::testing::changedAndKeyTaken(
            {kGood}, goodRemarked, kMoved,
            {"goods: a remark over a price and a stop", "UPDATE jxcPingZhong SET cg_price = 3, delflag = 1 WHERE ID = 1",
             "SELECT delflag FROM jxcPingZhong WHERE ID = 1", 1},
            {"goods: a remark over a good that took the ID meanwhile", kGoodReplaced,
             "SELECT rtrim(Name) || rtrim(beizhu) FROM jxcPingZhong WHERE ID = 1", QStringLiteral("螺母")}),
        qm::testing::changedAndKeyTaken({kGood}, goodDeleted, kMoved,
                                        {"goods: a delete of a good renamed while asked",
                                         "UPDATE jxcPingZhong SET Name = '螺钉' WHERE ID = 1",
                                         "SELECT Name FROM jxcPingZhong WHERE ID = 1", QStringLiteral("螺钉")},
                                        {"goods: a delete of a good whose ID a new good took while asked", kGoodReplaced,
                                         "SELECT Name FROM jxcPingZhong WHERE ID = 1", QStringLiteral("螺母")}),
        qm::testing::changedAndKeyTaken(
            {kReceipt}, receiptNoted, kMoved,
            {"receipt: a note over a new amount", "UPDATE Receipt SET JinE = 1500 WHERE PJHM = '0000101'",
             "SELECT JinE FROM Receipt WHERE PJHM = '0000101'", 1500},
            {"receipt: a note over a receipt that took the number meanwhile", kReceiptReplaced,
             "SELECT rtrim(XiFu) || rtrim(BeiZhu) FROM Receipt WHERE PJHM = '0000101'", QStringLiteral("预收款")}),
        qm::testing::changedAndKeyTaken({kReceipt}, receiptDeleted, kMoved,
                                        {"receipt: a delete of one corrected while asked",
                                         "UPDATE Receipt SET XiFu = '预收款' WHERE PJHM = '0000101'",
                                         "SELECT XiFu FROM Receipt WHERE PJHM = '0000101'", QStringLiteral("预收款")},
                                        {"receipt: a delete of one whose number a new receipt took while asked", kReceiptReplaced,
                                         "SELECT XiFu FROM Receipt WHERE PJHM = '0000101'", QStringLiteral("预收款")}),
        qm::testing::changedAndKeyTaken({kDraft}, draftDeleted, kMoved,
                                        {"draft: a delete of one corrected while asked",
                                         "UPDATE HuiPiao SET JinE = 150 WHERE XH = 1", "SELECT JinE FROM HuiPiao WHERE XH = 1",
                                         150},
                                        {"draft: a delete of one whose serial a new draft took while asked", kDraftSerialTaken,
                                         "SELECT HuiPiaoHM FROM HuiPiao WHERE XH = 1", QStringLiteral("HP-3")}),
        qm::testing::changedAndKeyTaken(
            {kDraft}, draftPaid, kMoved,
            {"draft management: a payment over the bank's answer",
             "UPDATE HuiPiao SET ShouLiYH = '乙银行', ShouLiRQ = '2024-03-06', HuiDianRQ = '2024-03-06', KF = 1 WHERE XH = 1",
             "SELECT ShouLiYH FROM HuiPiao WHERE XH = 1", QStringLiteral("乙银行")},
            {"draft management: a payment over a draft that took the serial meanwhile", kDraftSerialTaken,
             "SELECT rtrim(HuiPiaoHM) || rtrim(cState) FROM HuiPiao WHERE XH = 1", QStringLiteral("HP-3未到期")}),
        qm::testing::changedAndKeyTaken({kBill}, billNoted, kMoved,
                                        {"acceptance bill: a new note over a new drawer",
                                         "UPDATE ChenDuiChild SET ChuPiaoR = '乙厂' WHERE ChenDuiCBH = 'B11'",
                                         "SELECT ChuPiaoR FROM ChenDuiChild", QStringLiteral("乙厂")},
                                        {"acceptance bill: a new note over a bill that took the number meanwhile",
                                         "DELETE FROM ChenDuiChild; INSERT INTO ChenDuiChild (ChenDuiCBH, ChenDuiBH, ChuPiaoRQ, "
                                         "DaoQiRQ, PiaoHao, ChuPiaoR, FuKuanYH, JinE, BeiZhu, IsCK) VALUES ('B11', 'B1', "
                                         "'2024-01-06', '2024-07-06', 'X2', '丙厂', '建设银行', 200, '', 0)",
                                         "SELECT rtrim(PiaoHao) || rtrim(BeiZhu) FROM ChenDuiChild", QStringLiteral("X2")}),
        qm::testing::changedAndKeyTaken(
            {kDraft}, draftAmountCorrected, kMoved,
            {"draft: a new amount over a new acceptor", "UPDATE HuiPiao SET ChengDuiDW = '建行承兑' WHERE XH = 1",
             "SELECT ChengDuiDW FROM HuiPiao WHERE XH = 1", QStringLiteral("建行承兑")},
            {"draft: a new amount over a draft that took the serial meanwhile", kDraftSerialTaken,
             "SELECT rtrim(HuiPiaoHM) || CAST(CAST(JinE AS INTEGER) AS VARCHAR(20)) FROM HuiPiao WHERE XH = 1",
             QStringLiteral("HP-3300")}),
        {"bill type: a new mnemonic over a new name",
         {kBillType},
         billTypeMnemonicTyped,
         "UPDATE jxcPiaojuLX SET Name = '零售单', PathName = '零售单' WHERE Code = '1001'",
         "SELECT Name FROM jxcPiaojuLX WHERE Code = '1001'",
         QStringLiteral("零售单"),
         kMoved},
        {"bill type: a delete of one renamed while asked",
         {kBillType},
         billTypeDeleted,
         "UPDATE jxcPiaojuLX SET Name = '零售单', PathName = '零售单' WHERE Code = '1001'",
         "SELECT Name FROM jxcPiaojuLX WHERE Code = '1001'",
         QStringLiteral("零售单"),
         kMoved},
        {"bill type: a new mnemonic over a bill type that took the code meanwhile",
         {kBillType},
         billTypeMnemonicTyped,
         kBillTypeReplaced,
         "SELECT rtrim(Name) || rtrim(ZJM) FROM jxcPiaojuLX WHERE Code = '1001'",
         QStringLiteral("零售单LSD"),
         kMoved},
        {"bill type: a delete of one whose code a new bill type took while asked",
         {kBillType},
         billTypeDeleted,
         kBillTypeReplaced,
         "SELECT Name FROM jxcPiaojuLX WHERE Code = '1001'",
         QStringLiteral("零售单"),
         kMoved},
        qm::testing::changedAndKeyTaken(
            {kBillType}, entryBasisSaved, kMoved,
            {"entry basis: a class's settings over a basis set meanwhile",
             "UPDATE jxcPiaojuLX SET DDlr = 1, DDcode = '2001', DDName = '采购' WHERE Code = '1001'",
             "SELECT DDcode FROM jxcPiaojuLX WHERE Code = '1001'", QStringLiteral("2001")},
            {"entry basis: a class's settings over a bill type that took the code meanwhile",
             "DELETE FROM jxcPiaojuLX; INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Layering, Detail, Type, ZJM, "
             "BHSign1, BHSign2, BHSign3, BHSign4, BHSign5, BHSign6, DDlr, DDcode, DDName) VALUES ('1001', '1001', '零售单', "
             "'零售单', 1, 1, 1, 'LSD', 'ls', 'YYYYMM', '-', 'DD', '-', '0001', 1, '2001', '采购')",
             "SELECT DDcode FROM jxcPiaojuLX WHERE Code = '1001'", QStringLiteral("2001")}),
        qm::testing::changedAndKeyTaken(
            {kNotice}, noticeAmountChanged, kMoved,
            {"draft notice: an amount over a new amount", "UPDATE HPErrAsk SET HPJE = 150 WHERE HPHM = 'HP-1'",
             "SELECT HPJE FROM HPErrAsk", 150},
            {"draft notice: an amount over a notice recorded again under its number meanwhile", kNoticeReplaced,
             "SELECT rtrim(LoginUser) || CAST(CAST(HPJE AS INTEGER) AS VARCHAR(20)) FROM HPErrAsk", QStringLiteral("丙300")}),
        qm::testing::changedAndKeyTaken(
            {kNotice}, noticeDeleted, kMoved,
            {"draft notice: a delete of one changed meanwhile", "UPDATE HPErrAsk SET HPJE = 150 WHERE HPHM = 'HP-1'",
             "SELECT count(*) FROM HPErrAsk", 1},
            {"draft notice: a delete of one recorded again under its number while asked", kNoticeReplaced,
             "SELECT rtrim(LoginUser) || CAST(CAST(HPJE AS INTEGER) AS VARCHAR(20)) FROM HPErrAsk", QStringLiteral("丙300")}),
        qm::testing::changedAndKeyTaken(
            {kBillType, kAuditRight, kAuditDocument, kAuditDocumentLine}, documentAudit, kDocumentChanged,
            {"document audit: an audit of a document whose line was corrected since it was read",
             "UPDATE jxcXiaoShouChild SET ShuLiang = 450, jine = 900",
             "SELECT c.jine FROM jxcXiaoShouChild c JOIN jxcXiaoShouMaster m ON m.AutoNum = c.AutoNum WHERE m.ShengHe = 0", 900},
            {"document audit: an audit of a document deleted and its key taken by a new document", kDocumentReplaced,
             "SELECT BianHao FROM jxcXiaoShouMaster WHERE ShengHe = 0", QStringLiteral("A9")}),
        {"document audit: a batch audits the documents nobody changed and leaves one corrected meanwhile",
         {kBillType, kAuditRight, kAuditDocument, kAuditDocumentLine, kAuditDocument2, kAuditDocumentLine2},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             common::AuditListStore store(a, documents::SettlementAuditTable::ofSide(core::DocumentSide::Sales));
             // The list holds both documents, and the other workstation then changes the line of
             // document 2 from 20 to 900.
             const QVector<common::AuditRow> listed = documentsListed(store);
             meanwhile();
             // One document that moved must not hold up the others: A1 is audited, A2 is left, and
             // passReport puts that as "1 written, 1 left".
             return passReport(store.auditAll(listed, QStringLiteral("003[丙]"), QDate(2024, 3, 22)));
         },
         "UPDATE jxcXiaoShouChild SET jine = 900 WHERE AutoNum = 2",
         "SELECT BianHao FROM jxcXiaoShouMaster WHERE ShengHe = 1 AND ShengHeRen = '003[丙]'",
         QStringLiteral("A1"),
         QStringLiteral("1 written, 1 left")},
        {"draft registration: a new draft beside one registered meanwhile under its number",
         {kPartner, kListedDraft},
         draftRegistration,
         "INSERT INTO HuiPiao (HuiPiaoHM, JinE, cState) VALUES ('HP-2', 300, '未到期')",
         "SELECT count(DISTINCT XH) FROM HuiPiao WHERE HuiPiaoHM = 'HP-2'",
         2,
         {}},
        {"draft registration: a new draft after the listed one was deleted and another registered",
         {kPartner, kListedDraft},
         draftRegistration,
         kDraftReplaced,
         "SELECT count(DISTINCT XH) FROM HuiPiao WHERE JinE = 300 OR HuiPiaoHM = 'HP-2'",
         2,
         {}},
        {"draft transit: a draft corrected meanwhile goes in transit with the correction",
         {kListedDraft},
         draftInTransit,
         "UPDATE HuiPiao SET JinE = 150 WHERE HuiPiaoHM = 'HP-1'",
         "SELECT count(*) FROM HuiPiao WHERE JinE = 150 AND cState = '解付在途'",
         1,
         {}},
        {"draft transit: a draft paid meanwhile stays paid",
         {kListedDraft},
         draftInTransit,
         "UPDATE HuiPiao SET cState = '解付', TianXianJE = JinE WHERE HuiPiaoHM = 'HP-1'",
         "SELECT cState FROM HuiPiao",
         QStringLiteral("解付"),
         QStringLiteral("已经 解付")},
        {"draft transit: a draft deleted while listed leaves the one registered after it",
         {kListedDraft},
         draftInTransit,
         kDraftReplaced,
         "SELECT cState FROM HuiPiao",
         QStringLiteral("未到期"),
         QStringLiteral("已不存在")},
        qm::testing::changedAndKeyTaken(
            {kPartner, kRefund}, refundDelete, kMoved,
            {"refund: a delete of one corrected while asked", "UPDATE Receipt SET JinE = 250 WHERE PJHM = 'TK24030002'",
             "SELECT JinE FROM Receipt WHERE PJHM = 'TK24030002'", 250},
            {"refund: a delete of one whose number a new refund took while asked",
             "DELETE FROM Receipt WHERE PJHM = 'TK24030002'; INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, JinE, ZFDW, ZFKM, "
             "BeiZhu, KuanXiangLB, IsPrint, ZF, Flag, IsChenDui, MKJS, CerHM) VALUES ('TK24030002', '2024-03-21', 1, '1122', 80, "
             "0, '1001', '多收款', 2, 0, 0, 0, 0, 0, '')",
             "SELECT JinE FROM Receipt WHERE PJHM = 'TK24030002'", 80}),
        {"refund: a delete of one whose partner was renamed while asked goes",
         {kPartner, kRefund},
         refundDelete,
         "UPDATE IDWldw SET Name = '华东集团' WHERE ID = 1",
         "SELECT count(*) FROM Receipt",
         0,
         QString()},
        {"refund: a delete of one deleted while asked",
         {kPartner, kRefund},
         refundDelete,
         "DELETE FROM Receipt WHERE PJHM = 'TK24030002'",
         "SELECT count(*) FROM Receipt",
         0,
         documents::RefundStore::kGone},
        {"refund: a delete of one vouchered while asked",
         {kPartner, kRefund},
         refundDelete,
         "UPDATE Receipt SET CerHM = '202403-4', IsPrint = 1 WHERE PJHM = 'TK24030002'",
         "SELECT CerHM FROM Receipt WHERE PJHM = 'TK24030002'",
         QStringLiteral("202403-4"),
         QStringLiteral("当前退款已做凭证，不得删除！")},
        {"refund: a delete of one confirmed while asked goes, its confirmation not counting",
         {kPartner, kRefund},
         refundDelete,
         "UPDATE Receipt SET IsPrint = 1 WHERE PJHM = 'TK24030002'",
         "SELECT count(*) FROM Receipt",
         0,
         QString()},
        qm::testing::changedAndKeyTaken(
            {kPartner, kReceipt}, receiptConfirm, kMoved,
            {"receipt confirmation: a confirm of one corrected since its notice was printed",
             "UPDATE Receipt SET JinE = 1500 WHERE PJHM = '0000101'", "SELECT IsPrint FROM Receipt WHERE PJHM = '0000101'", 0},
            {"receipt confirmation: a confirm of one replaced under its number since its notice was printed", kReceiptReplaced,
             "SELECT IsPrint FROM Receipt WHERE PJHM = '0000101'", 0}),
        {"receipt confirmation: a confirm of one deleted since its notice was printed",
         {kPartner, kReceipt},
         receiptConfirm,
         "DELETE FROM Receipt WHERE PJHM = '0000101'",
         "SELECT count(*) FROM Receipt",
         0,
         QStringLiteral("没有要确认的记录！")},
        qm::testing::changedAndKeyTaken(
            {kPartner, kReceipt}, receiptVoid, kMoved,
            {"receipt void: a void of one corrected while asked", "UPDATE Receipt SET JinE = 1500 WHERE PJHM = '0000101'",
             "SELECT ZF FROM Receipt WHERE PJHM = '0000101'", 0},
            {"receipt void: a void of one replaced under its number while asked",
             "DELETE FROM Receipt WHERE PJHM = '0000101'; INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, IsChenDui, JinE, ZFDW, "
             "XJLL, ZFKM, XiFu, BeiZhu, IsPrint, Flag, MKJS, KuanXiangLB, ZF) VALUES ('0000101', '2024-03-22', 1, '1122', 0, "
             "1200, 0, 0, '1001', '预收款', '', 0, 0, 0, 1, 0)",
             "SELECT ZF FROM Receipt WHERE PJHM = '0000101'", 0}),
        {"receipt void: a void of one confirmed while asked",
         {kPartner, kReceipt},
         receiptVoid,
         "UPDATE Receipt SET IsPrint = 1 WHERE PJHM = '0000101'",
         "SELECT ZF FROM Receipt WHERE PJHM = '0000101'",
         0,
         kMoved},
        {"receipt acknowledgement: an 打印 of one corrected since the list showed it",
         {kPartner, kReceipt},
         receiptAcknowledge,
         "UPDATE Receipt SET JinE = 1500 WHERE PJHM = '0000101'",
         "SELECT IsPrint FROM Receipt WHERE PJHM = '0000101'",
         0,
         kMoved},
        {"receipt acknowledgement: an 打印 of one deleted since the list showed it",
         {kPartner, kReceipt},
         receiptAcknowledge,
         "DELETE FROM Receipt WHERE PJHM = '0000101'",
         "SELECT count(*) FROM Receipt",
         0,
         documents::ReceiptStore::kGone},
        {"receipt acknowledgement: an 打印 of one replaced under its number since the list showed it",
         {kPartner, kReceipt},
         receiptAcknowledge,
         kReceiptReplaced,
         "SELECT IsPrint FROM Receipt WHERE PJHM = '0000101'",
         0,
         kMoved},
        {"receipt book: a delete of one whose key a new book took while asked",
         {kBook},
         bookDelete,
         kBookReplaced,
         "SELECT count(*) FROM ShouJvGL",
         1,
         kMoved},
        {"receipt book: a delete of one used while asked",
         {kBook},
         bookDelete,
         "UPDATE ShouJvGL SET NextHM = '0000102' WHERE ID = 1",
         "SELECT NextHM FROM ShouJvGL WHERE ID = 1",
         QStringLiteral("0000102"),
         QString()},
        {"receipt book: a return of one whose key a new book took while asked",
         {kBook},
         bookReturn,
         kBookReplaced,
         "SELECT count(*) FROM ShouJvGL WHERE HuiSouflag = 1",
         0,
         kMoved},
        {"receipt book: a return of a used-up book another cashier returned while asked keeps that return",
         {kBook},
         listedBookReturn,
         "UPDATE ShouJvGL SET NextHM = '0000126', HuiSouflag = 1, huisouuser = '乙' WHERE ID = 1",
         "SELECT count(*) FROM ShouJvGL WHERE HuiSouflag = 1 AND huisouuser = '乙'",
         1,
         kMoved},
        {"receipt book: a return of a used-up book still unreturned marks it",
         {kBook},
         listedBookReturn,
         "UPDATE ShouJvGL SET NextHM = '0000126' WHERE ID = 1",
         "SELECT count(*) FROM ShouJvGL WHERE HuiSouflag = 1 AND huisouuser = '甲'",
         1,
         QString()},
        {"receipt book: a return of one used while asked marks it, its next number standing",
         {kBook},
         bookReturn,
         "UPDATE ShouJvGL SET NextHM = '0000103' WHERE ID = 1",
         "SELECT count(*) FROM ShouJvGL WHERE HuiSouflag = 1 AND NextHM = '0000103'",
         1,
         QString()},
        {"receipt book: a save of the number another cashier's save took",
         {kPartner, kBook},
         receiptRegister,
         "UPDATE ShouJvGL SET NextHM = '0000102' WHERE ID = 1",
         "SELECT NextHM FROM ShouJvGL WHERE ID = 1",
         QStringLiteral("0000102"),
         documents::ReceiptStore::takenText(QStringLiteral("0000101"))},
        {"receipt book: a save from a book whose key a new book took",
         {kPartner, kBook},
         receiptRegister,
         "UPDATE ShouJvGL SET KaiShiHM = '0000201', JieZhiHM = '0000225', NextHM = '0000201' WHERE ID = 1",
         "SELECT NextHM FROM ShouJvGL WHERE ID = 1",
         QStringLiteral("0000201"),
         documents::ReceiptStore::takenText(QStringLiteral("0000101"))},
        {"receipt book: an issue of a book another workstation issued meanwhile",
         {},
         bookIssue,
         "INSERT INTO ShouJvGL (NianDu, KaiShiHM, JieZhiHM, NextHM, LoginUser) VALUES (2024, '0000201', '0000225', '0000209', "
         "'乙')",
         "SELECT NextHM FROM ShouJvGL",
         QStringLiteral("0000209"),
         QStringLiteral("票号有重复的")},
        {"receipt book: an issue after another book took the next key meanwhile",
         {},
         bookIssue,
         "INSERT INTO ShouJvGL (NianDu, KaiShiHM, JieZhiHM, NextHM, LoginUser) "
         "VALUES (2024, '0000126', '0000150', '0000126', '乙')",
         "SELECT count(*) FROM ShouJvGL WHERE LoginUser = '乙' OR KaiShiHM = '0000201'",
         2,
         QString()},
        {"refund: a registration after another took the month's next number",
         {kPartner, kReceivable, kCash},
         refundRegister,
         "INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, JinE, ZFDW, ZFKM, BeiZhu, KuanXiangLB, IsPrint, ZF, Flag, IsChenDui, "
         "MKJS, CerHM) VALUES ('TK24030001', '2024-03-20', 1, '1122', 70, 0, '1001', '乙的', 2, 0, 0, 0, 0, 0, '')",
         "SELECT count(*) FROM Receipt WHERE (PJHM = 'TK24030001' AND BeiZhu = '乙的') OR (PJHM = 'TK24030002' AND JinE = 50)",
         2,
         QString()},
        {"refund: a registration after the month's refunds were deleted numbers from what stands",
         {kPartner, kRefund, kReceivable, kCash},
         refundRegister,
         "DELETE FROM Receipt WHERE PJHM = 'TK24030002'",
         "SELECT count(*) FROM Receipt WHERE PJHM = 'TK24030001' AND JinE = 50",
         1,
         QString()},
        {"acceptance take-in: bills for a receipt corrected meanwhile",
         {kPartner, kReceipt},
         billsTakeIn,
         "UPDATE Receipt SET JinE = 1500 WHERE PJHM = '0000101'",
         "SELECT count(*) FROM ChenDuiChild",
         0,
         documents::AcceptanceBatchWriter::kSumDiffers},
        {"acceptance take-in: bills for a receipt given bills meanwhile",
         {kPartner, kReceipt},
         billsTakeIn,
         "UPDATE Receipt SET IsChenDui = 1, ChenDuiBH = 'CD24030009' WHERE PJHM = '0000101'",
         "SELECT ChenDuiBH FROM Receipt WHERE PJHM = '0000101'",
         QStringLiteral("CD24030009"),
         documents::AcceptanceBatchWriter::kReceiptTaken},
        {"acceptance take-in: bills for a receipt deleted meanwhile",
         {kPartner, kReceipt},
         billsTakeIn,
         "DELETE FROM Receipt WHERE PJHM = '0000101'",
         "SELECT count(*) FROM ChenDuiChild",
         0,
         documents::AcceptanceBatchWriter::kReceiptTaken},
        {"acceptance take-in: bills for a receipt whose payer was changed meanwhile",
         {kPartner, kReceipt},
         billsTakeIn,
         "UPDATE Receipt SET SDDW = 2 WHERE PJHM = '0000101'",
         "SELECT count(*) FROM ChenDuiChild",
         0,
         documents::AcceptanceBatchWriter::kReceiptTaken},
        {"acceptance take-in: a batch after another took the month's next batch number",
         {kPartner, kReceipt},
         billsTakeIn,
         "INSERT INTO ChenDuiMain (ChenDuiBH, YongHu, LoginUser) VALUES ('CD24030001', 1, '乙')",
         "SELECT ChenDuiBH FROM Receipt WHERE PJHM = '0000101'",
         QStringLiteral("CD24030002"),
         QString()},
        {"acceptance stock: a release of a bill released meanwhile",
         {kBatch, kStockBill},
         billRelease,
         "UPDATE ChenDuiChild SET IsCK = 3, ZFUser = '乙' WHERE ChenDuiCBH = 'CD240300011'",
         "SELECT ZFUser FROM ChenDuiChild",
         QStringLiteral("乙"),
         documents::AcceptanceStock::releasedText(QStringLiteral("CD240300011"))},
        {"acceptance stock: a release of a bill deleted meanwhile",
         {kBatch, kStockBill},
         billRelease,
         "DELETE FROM ChenDuiChild WHERE ChenDuiCBH = 'CD240300011'",
         "SELECT count(*) FROM ChenDuiChild",
         0,
         documents::AcceptanceStock::releasedText(QStringLiteral("CD240300011"))},
        {"acceptance stock: a release of a bill corrected meanwhile releases it, the correction standing",
         {kBatch, kStockBill},
         billRelease,
         "UPDATE ChenDuiChild SET PiaoHao = 'P2', BeiZhu = '改' WHERE ChenDuiCBH = 'CD240300011'",
         "SELECT count(*) FROM ChenDuiChild WHERE PiaoHao = 'P2' AND IsCK = 1 AND BeiZhu LIKE '%改'",
         1,
         QString()},
        {"acceptance stock: a delete of a void receipt's bills, one corrected meanwhile, deletes them all",
         {kBatch, kStockBill, kReceipt, "UPDATE Receipt SET ZF = 1, IsChenDui = 1, ChenDuiBH = 'CD24030001'"},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             documents::AcceptanceStock stock(a);
             // The bills may be deleted only for a receipt that is void. The fourth seed makes the
             // receipt so and ties it to batch CD24030001; if that did not take, the text returned
             // here fails the case before the delete is tried.
             if (!stock.voidReceiptOf(QStringLiteral("CD24030001")))
                 return QStringLiteral("refused before the question");
             meanwhile();
             // The delete goes by the batch number, so a bill renumbered to P2 meanwhile is
             // removed with its batch. The count is checked too, because a delete that found
             // nothing would otherwise look the same as one that worked.
             return stock.deleteBills(QStringLiteral("CD24030001")) == 1 ? QString() : QStringLiteral("nothing deleted");
         },
         "UPDATE ChenDuiChild SET PiaoHao = 'P2' WHERE ChenDuiCBH = 'CD240300011'",
         "SELECT count(*) FROM ChenDuiChild",
         0,
         QString()},
        // A draft, a receipt or a refund that names a record another workstation deleted since
        // the window offered it.
        {"draft registration: a new draft whose endorser was deleted since it was picked",
         {kPartner},
         draftRegistration,
         "DELETE FROM IDWldw WHERE ID = 1",
         "SELECT count(*) FROM HuiPiao",
         0,
         gone(u"往来单位", u"华东公司")},
        {"draft registration: a draft given an endorser deleted since it was picked",
         {kPartner, kOtherPartner, kDraft},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // The stored draft names partner 1, so after the refusal no draft may name partner 2.
             return draftCorrected(a, meanwhile, 2, QStringLiteral("西部公司"));
         },
         "DELETE FROM IDWldw WHERE ID = 2",
         "SELECT count(*) FROM HuiPiao WHERE BeiShuR = 2",
         0,
         gone(u"往来单位", u"西部公司")},
        {"draft management: a transfer to a partner deleted since it was picked",
         {kPartner, kOtherPartner, kDraft},
         [](db::Connection& a, const Meanwhile& meanwhile) { return draftStateChanged(a, meanwhile, true); },
         "DELETE FROM IDWldw WHERE ID = 2",
         "SELECT count(*) FROM HuiPiao WHERE ZuanZhangDW = 2",
         0,
         gone(u"往来单位", u"西部公司")},
        {"receipt: a receipt from a payer deleted since it was picked",
         {kPartner, kBook, kReceivable, kCash},
         receiptRegister,
         "DELETE FROM IDWldw WHERE ID = 1",
         "SELECT count(*) FROM Receipt",
         0,
         gone(u"往来单位", u"华东公司")},
        {"receipt: a receipt passed on to a partner deleted since it was picked",
         {kPartner, kOtherPartner, kBook, kReceivable, kCash},
         [](db::Connection& a, const Meanwhile& meanwhile) { return receiptRegistered(a, meanwhile, 2); },
         "DELETE FROM IDWldw WHERE ID = 2",
         "SELECT count(*) FROM Receipt",
         0,
         gone(u"往来单位", u"西部公司")},
        {"receipt: a receipt on an account deleted since it was picked",
         {kPartner, kBook, kReceivable, kCash},
         receiptRegister,
         "DELETE FROM Category WHERE Code = '1122'",
         "SELECT count(*) FROM Receipt",
         0,
         gone(u"科目", u"1122")},
        {"receipt: a correction onto a transfer account deleted since it was picked",
         {kPartner, kReceipt, kReceivable, kCash, kBank},
         [](db::Connection& a, const Meanwhile& meanwhile) { return receiptEdited(a, meanwhile, true); },
         "DELETE FROM Category WHERE Code = '1002'",
         "SELECT count(*) FROM Receipt WHERE ZFKM = '1002'",
         0,
         gone(u"科目", u"1002")},
        {"refund: a refund to a partner deleted since it was picked",
         {kPartner, kReceivable, kCash},
         refundRegister,
         "DELETE FROM IDWldw WHERE ID = 1",
         "SELECT count(*) FROM Receipt",
         0,
         gone(u"往来单位", u"华东公司")},
        {"refund: a refund from an account deleted since it was picked",
         {kPartner, kReceivable, kCash},
         refundRegister,
         "DELETE FROM Category WHERE Code = '1001'",
         "SELECT count(*) FROM Receipt",
         0,
         gone(u"科目", u"1001")},
        {"receipt: a receipt under a cash-flow name deleted since it was picked",
         {kPartner, kBook, kReceivable, kCash, kCashName},
         [](db::Connection& a, const Meanwhile& meanwhile) { return receiptRegistered(a, meanwhile, 0, 1); },
         "DELETE FROM cashrunoffName WHERE cashRunoffID = 1",
         "SELECT count(*) FROM Receipt",
         0,
         gone(u"现金流量项目", u"销售收款")},
        {"refund: a refund under a cash-flow name deleted since it was picked",
         {kPartner, kReceivable, kCash, kCashName},
         [](db::Connection& a, const Meanwhile& meanwhile) { return refundRegistered(a, meanwhile, 1); },
         "DELETE FROM cashrunoffName WHERE cashRunoffID = 1",
         "SELECT count(*) FROM Receipt",
         0,
         gone(u"现金流量项目", u"销售收款")},
    };
}

// What the rows write, emptied before each.
const char* const kEmptied[] = {"jxcPingZhong",      "Receipt",          "IDWldw",       "jxcPiaojuLX",   "HPErrAsk",
                                "HuiPiao",           "PJlxQX",           "ChenDuiChild", "ShouJvGL",      "ChenDuiMain",
                                "jxcXiaoShouMaster", "jxcXiaoShouChild", "Category",     "cashrunoffName"};

// Adds nothing to its base; it gives this suite a name of its own for the test and the engine
// instantiation.
class DocumentsStaleEditsTest : public qm::testing::StaleEditsTest {};

TEST_P(DocumentsStaleEditsTest, EveryEditRefusesARecordMovedSinceItsRead)
{
    // The rows seed the same keys over and over (good 1, draft 1, receipt 0000101), so leftovers
    // of one row would collide with the next. The book issue rows seed nothing and count on an
    // empty ShouJvGL. A row that writes to a further table needs it in kEmptied.
    run(staleRows(), kEmptied);
}

// A TEST_P suite runs no tests until it is instantiated; this is what has the whole table run on
// the engines.
QM_INSTANTIATE_ENGINES(DocumentsStaleEditsTest);

} // namespace
} // namespace qm::documents
