// The drafts, receipts and refunds, raced from a second connection against the delete of the
// partner or the account they name, on each engine: one of the two always sees the other, and a
// draft or a receipt never names a record that is gone.

#include "accounts/tests/RecordDeletes.h"
#include "common/lists/ReferencedRecords.h"
#include "documents/drafts/DraftRegisterStore.h"
#include "documents/receipts/ReceiptStore.h"
#include "documents/receipts/RefundStore.h"
#include "platform/testing/DbTest.h"
#include "platform/testing/DeletedRecordRace.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::accounts::testing;
using qm::testing::DeletedRecordCase;

namespace {

using Meanwhile = DeletedRecordCase::Meanwhile;

// One day serves as the received, receipt, refund and registration date. draft() derives its other
// dates from it: issued 2024-03-15 and due 2024-06-18.
const QDate kDay(2024, 3, 20);
const documents::ReceiptStamp kStamp{QStringLiteral("出纳甲"), kDay};

// Partner 1 pays the receipts and endorses the stored draft. Cases that delete partner 2 seed this
// row too, so that the record's other reference stays valid.
const char* const kPayer = "INSERT INTO IDWldw (ID, Name, Zjm, Lock) VALUES (1, '华东公司', 'HDGS', 0)";
const char* const kOtherPartner = "INSERT INTO IDWldw (ID, Name, Zjm, Lock) VALUES (2, '西部公司', 'XBGS', 0)";
// Endorsed by partner 1, so a case that deletes partner 2 starts with no draft naming it; the
// raced edit or transfer is the first write that could.
const char* const kDraft = "INSERT INTO HuiPiao (XH, HuiPiaoHM, ChengDuiDW, ShouDaoRQ, ChuPiaoRQ, BeiShuR, DaoQiRQ, ChuPiaoYH, "
                           "JinE, cState, LoginUser, LoginDate) VALUES (1, 'HP-1', '工行承兑', '2024-03-10', '2024-03-05', 1, "
                           "'2024-06-08', '工商银行', 100, '未到期', '乙', '2024-03-10')";
const char* const kCash = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, SurDir) "
                          "VALUES ('1001', '1001', '库存现金', '库存现金', 1, 'KCXJ', 1, 1, 0, '借')";
const char* const kBank = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, SurDir) "
                          "VALUES ('1002', '1002', '银行存款', '银行存款', 1, 'YHCK', 1, 1, 0, '借')";
// 1122 is no detail account (Detail 0) and has partners under it (wldw 1), which is why the
// receipt of that case goes on 1122-1.
const char* const kControlAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, "
                                    "SurDir) VALUES ('1122', '1122', '应收账款', '应收账款', 1, 'YSZK', 1, 0, 1, '借')";
// The sort key is the parent's 1122 followed by 0001 for child 1. PathName ends in the partner
// name that payerDetach passes.
const char* const kPayerSubAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, "
                                     "SurDir) VALUES ('1122-1', '11220001', '1', '应收账款\\华东公司', 2, 'HDGS', 1, 1, 1, "
                                     "'借')";
const char* const kOtherReceivable = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, "
                                     "SurDir) VALUES ('1221', '1221', '其他应收款', '其他应收款', 1, 'QTYSK', 1, 1, 0, '借')";
// NextHM has to equal the number receipt() carries, 0000101; a save whose number the book no
// longer offers would be refused for that instead of for the deleted record.
const char* const kBook = "INSERT INTO ShouJvGL (ID, NianDu, KaiShiHM, JieZhiHM, NextHM, LoginUser, LoginDate) "
                          "VALUES (1, 2024, '0000101', '0000125', '0000101', '甲', '2024-03-01')";
// Passed on to account 1001, so the count on ZFKM = '1002' starts at 0 and rises only if the
// correction gets through. The receipt already has its number, so this case needs no number book.
const char* const kReceipt = "INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, IsChenDui, JinE, ZFDW, XJLL, ZFKM, XiFu, BeiZhu, "
                             "IsPrint, Flag, MKJS, KuanXiangLB, ZF) VALUES ('0000101', '2024-03-20', 1, '1221', 0, 1200, "
                             "0, 0, '1001', '货款', '', 0, 0, 0, 1, 0)";

// The five tables the seeds fill, and CateCodeXH, which no seed here fills. A case that seeds a
// further table needs that table added.
const char* const kTables[] = {"IDWldw", "HuiPiao", "Category", "CateCodeXH", "ShouJvGL", "Receipt"};

// Takes the wording from ReferencedRecords, so the expected text follows a change of it without
// the table being edited.
QString gone(const char* kind, const char* shown)
{
    return common::ReferencedRecords::refusal(QString::fromUtf8(kind), QString::fromUtf8(shown));
}

QString payerDetach(db::Connection& b)
{
    return subAccountDetach(b, QStringLiteral("1122-1"), QStringLiteral("华东公司"));
}

// The endorser's ID and name must fit the seeded partner. The expected refusal quotes the name,
// which can no longer be read from IDWldw once the partner's row is gone.
documents::DraftEntry draft(int endorser, const char* name)
{
    documents::DraftEntry e;
    e.number = QStringLiteral("HP-2");
    e.acceptor = QStringLiteral("工行承兑");
    e.received = kDay;
    e.issued = kDay.addDays(-5);
    e.endorser = endorser;
    e.endorserName = QString::fromUtf8(name);
    e.due = kDay.addDays(90);
    e.issuingBank = QStringLiteral("工商银行");
    e.amount = core::Money::fromText(QStringLiteral("100"));
    return e;
}

QString draftRegistration(db::Connection& a, const Meanwhile& meanwhile)
{
    // The entry is complete before the delete may run, so a draft naming a deleted partner can be
    // stopped only by a check inside insert.
    const documents::DraftEntry e = draft(1, "华东公司");
    meanwhile(); // after the endorser was picked
    return documents::DraftRegisterStore(a).insert(e, QStringLiteral("甲"), kDay).result.message;
}

QString draftEdit(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::DraftRegisterStore store(a);
    // The delete of partner 2 leaves draft 1 as it was, so read.stamp still fits and the refusal
    // has to come from the check of the new endorser.
    const documents::DraftRead read = store.read(1).value();
    meanwhile(); // after another endorser was picked
    return store.update(1, read.stamp, draft(2, "西部公司"), QStringLiteral("甲"), kDay).message;
}

QString draftTransfer(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::DraftRegisterStore store(a);
    const documents::DraftRead read = store.read(1).value();
    documents::DraftStateChange change;
    change.state = documents::draft_state::kTransferred;
    change.transferee = 2;
    change.transfereeName = QStringLiteral("西部公司");
    change.handler = QStringLiteral("甲");
    change.handled = kDay;
    meanwhile(); // after the transferee was picked
    // The last argument is the state the draft is in when read; it has to fit the cState that
    // kDraft seeds.
    return store.changeState(1, read.stamp, change, documents::draft_state::kNotDue).message;
}

// The count queries look for these values in SDKM (payerAccount), ZFDW (transferPartner) and ZFKM
// (transferAccount). A transferPartner of 0 names no partner, which leaves the accounts and payer
// 1 as the references to check.
documents::ReceiptRecord receipt(const char* payerAccount, int transferPartner, const char* transferAccount)
{
    documents::ReceiptRecord r;
    r.number = QStringLiteral("0000101");
    r.date = kDay;
    r.payer = 1;
    r.payerAccount = QString::fromLatin1(payerAccount);
    r.amount = core::Money::fromText(QStringLiteral("300"));
    r.transferPartner = transferPartner;
    r.transferAccount = QString::fromLatin1(transferAccount);
    r.xiFu = QStringLiteral("货款");
    return r;
}

QString receiptSave(db::Connection& a, const Meanwhile& meanwhile, const documents::ReceiptRecord& r)
{
    meanwhile(); // after the partners and accounts were picked
    // The names travel beside the IDs for the refusal's text. Both are given even when
    // transferPartner is 0 and the second has nothing to name.
    return documents::ReceiptStore(a)
        .registerReceipt(r, 1, 7, {}, kStamp, {QStringLiteral("华东公司"), QStringLiteral("西部公司")})
        .result.message;
}

QString receiptEdit(db::Connection& a, const Meanwhile& meanwhile)
{
    documents::ReceiptStore store(a);
    const documents::ReceiptRecord read = store.read(QStringLiteral("0000101")).value();
    // The record as read stays untouched as the baseline edit is given; the copy differs from it
    // in the transfer account alone, 1001 becoming 1002.
    documents::ReceiptRecord edited = read;
    edited.transferAccount = QStringLiteral("1002");
    meanwhile(); // after the transfer account was picked
    return store.edit(read, edited, kStamp, {QStringLiteral("华东公司"), {}}).message;
}

QString refundSave(db::Connection& a, const Meanwhile& meanwhile)
{
    // Filled by position: after the date come partner 1, the partner's account 1221, the amount
    // 50, the paying account 1001, the note, no cash-flow name (0) and the partner's name.
    // Swapping the two accounts would still compile, but the case that deletes 1001 would then
    // count the wrong column.
    const documents::RefundRecord refund{kDay,
                                         1,
                                         QStringLiteral("1221"),
                                         core::Money::fromText(QStringLiteral("50")),
                                         QStringLiteral("1001"),
                                         QStringLiteral("退货款"),
                                         0,
                                         QStringLiteral("华东公司")};
    meanwhile(); // after the partner and the accounts were picked
    return documents::RefundStore(a).registerRefund(refund, kStamp).result.message;
}

// Each case lists its name, the seed rows, the save on one connection, the delete on the other, a
// count of rows naming the deleted record, the save's refusal when the delete came first, and the
// delete's refusal when the save came first. With the seeds alone each count is 0, so a row found
// by it was written by the raced save.
const std::vector<DeletedRecordCase>& cases()
{
    // The partner texts have a half-width comma and the account texts further down a full-width
    // one; keep them as they are when editing. Refunds expect the receipt texts because they are
    // stored in the Receipt table too.
    const QString partnerInDrafts = QStringLiteral("此单位已在汇票中登记使用,不允许删除!");
    const QString partnerInReceipts = QStringLiteral("此单位已在收据中登记使用,不允许删除!");
    // Static because the function returns a reference; the vector is built on the first call and
    // lives until the program ends.
    static const std::vector<DeletedRecordCase> all = {
        {"draft registration: a new draft whose endorser was deleted since it was picked",
         {kPayer},
         draftRegistration,
         [](db::Connection& b) { return partnerDelete(b, 1); },
         "SELECT count(*) FROM HuiPiao WHERE BeiShuR = 1",
         gone("往来单位", "华东公司"),
         partnerInDrafts},
        {"draft registration: a draft given an endorser deleted since it was picked",
         {kPayer, kOtherPartner, kDraft},
         draftEdit,
         [](db::Connection& b) { return partnerDelete(b, 2); },
         "SELECT count(*) FROM HuiPiao WHERE BeiShuR = 2",
         gone("往来单位", "西部公司"),
         partnerInDrafts},
        {"draft management: a transfer to a partner deleted since it was picked",
         {kPayer, kOtherPartner, kDraft},
         draftTransfer,
         [](db::Connection& b) { return partnerDelete(b, 2); },
         "SELECT count(*) FROM HuiPiao WHERE ZuanZhangDW = 2",
         gone("往来单位", "西部公司"),
         partnerInDrafts},
        {"receipt: a receipt from a payer deleted since it was picked",
         {kPayer, kOtherReceivable, kCash, kBook},
         [](db::Connection& a, const Meanwhile& m) { return receiptSave(a, m, receipt("1221", 0, "1001")); },
         [](db::Connection& b) { return partnerDelete(b, 1); },
         "SELECT count(*) FROM Receipt WHERE SDDW = 1",
         gone("往来单位", "华东公司"),
         partnerInReceipts},
        {"receipt: a receipt passed on to a partner deleted since it was picked",
         {kPayer, kOtherPartner, kOtherReceivable, kCash, kBook},
         [](db::Connection& a, const Meanwhile& m) { return receiptSave(a, m, receipt("1221", 2, "1001")); },
         [](db::Connection& b) { return partnerDelete(b, 2); },
         "SELECT count(*) FROM Receipt WHERE ZFDW = 2",
         gone("往来单位", "西部公司"),
         partnerInReceipts},
        {"receipt: a receipt on the payer's sub-account detached since it was picked",
         {kPayer, kControlAccount, kPayerSubAccount, kCash, kBook},
         [](db::Connection& a, const Meanwhile& m) { return receiptSave(a, m, receipt("1122-1", 0, "1001")); },
         payerDetach,
         "SELECT count(*) FROM Receipt WHERE SDKM = '1122-1'",
         gone("科目", "1122-1"),
         QStringLiteral("此科目 1122-1 已在收据中使用，不能删除！")},
        {"receipt: a receipt passed on to an account deleted since it was picked",
         {kPayer, kOtherReceivable, kCash, kBook},
         [](db::Connection& a, const Meanwhile& m) { return receiptSave(a, m, receipt("1221", 0, "1001")); },
         [](db::Connection& b) { return accountDelete(b, QStringLiteral("1001")); },
         "SELECT count(*) FROM Receipt WHERE ZFKM = '1001'",
         gone("科目", "1001"),
         QStringLiteral("此科目 1001 已在收据中使用，不能删除！")},
        {"receipt: a correction onto a transfer account deleted since it was picked",
         {kPayer, kOtherReceivable, kCash, kBank, kReceipt},
         receiptEdit,
         [](db::Connection& b) { return accountDelete(b, QStringLiteral("1002")); },
         "SELECT count(*) FROM Receipt WHERE ZFKM = '1002'",
         gone("科目", "1002"),
         QStringLiteral("此科目 1002 已在收据中使用，不能删除！")},
        {"refund: a refund to a partner deleted since it was picked",
         {kPayer, kOtherReceivable, kCash},
         refundSave,
         [](db::Connection& b) { return partnerDelete(b, 1); },
         "SELECT count(*) FROM Receipt WHERE SDDW = 1",
         gone("往来单位", "华东公司"),
         partnerInReceipts},
        {"refund: a refund from an account deleted since it was picked",
         {kPayer, kOtherReceivable, kCash},
         refundSave,
         [](db::Connection& b) { return accountDelete(b, QStringLiteral("1001")); },
         "SELECT count(*) FROM Receipt WHERE ZFKM = '1001'",
         gone("科目", "1001"),
         QStringLiteral("此科目 1001 已在收据中使用，不能删除！")},
    };
    return all;
}

class DocumentsDeletedRecordsTest : public qm::testing::DbTest {};

TEST_P(DocumentsDeletedRecordsTest, ADraftOrReceiptNamingARecordDeletedMeanwhileIsRefused)
{
    // Held in a local so that the second connection stays open until runAll has gone through the
    // cases.
    const auto other = otherWorkstation();
    qm::testing::DeletedRecordRace(account(), *other, kTables).runAll(cases());
}

QM_INSTANTIATE_ENGINES(DocumentsDeletedRecordsTest);

} // namespace
