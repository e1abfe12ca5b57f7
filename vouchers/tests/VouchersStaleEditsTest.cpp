// The race table of vouchers: each write of a record its windows loaded, with another workstation's
// change landing between the window's read and its write (platform/testing/StaleEditsTest.h).

#include "common/lists/ReferencedRecords.h"
#include "common/pickers/SummaryList.h"
#include "core/ClsMOLD.h"
#include "platform/db/Connection.h"
#include "platform/db/ReadStamp.h"
#include "platform/db/RecordWrite.h"
#include "vouchers/audit/AuditStore.h"
#include "vouchers/autovouchers/AutoLineWriter.h"
#include "vouchers/autovouchers/AutoVoucherStore.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/posting/PostingStore.h"
#include "vouchers/templates/ClsPZMB.h"
#include "vouchers/templates/TemplateStore.h"
#include "platform/testing/StaleEditsTest.h"

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

using qm::testing::kMoved;
using qm::testing::Meanwhile;

// IDSum 1 is the key the races turn on: kSummaryReplaced puts a different summary under the same
// 1, so a write that looked up the key alone would hit the wrong row.
const char* const kSummary = "INSERT INTO IDSummary (IDSum, ZJM, Summary) VALUES (1, 'TQXJ', '提取现金')";

const char* const kMold = "INSERT INTO jxcCerMoldName (MoldName, CerClass) VALUES ('旧模板', 1)";
// AutoNum 5 is the number moldLineSummaryTyped loads its cursor by. Account 1001 is what one race
// changes; the other replaces the whole line under the same number.
const char* const kMoldLine = "INSERT INTO jxcCerMold (AutoNum, XH, Show, CateCode, Credit, Debit, Quantity, DanJia, WLDW) "
                              "VALUES (5, 1, '提现', '1001', '100', '', '', '', 0)";

const char* const kVoucherTemplate = "INSERT INTO CerTempFather (TempID, TempAsk) VALUES ('T1', '销售')";
// pzLX 0 goes with AutoVoucherKind::Routine, which the helpers below open their stores with; the
// value() on definition(1) throws if the two disagree.
const char* const kAutoVoucher = "INSERT INTO AutoCerFather (pzLX, CerID, CerAsk, LoginUser) VALUES (0, '1', '计提', '张三')";
// Summaries count from 1 and RowID from 0, so 行2 stands at RowID 1. Account, side and amount are
// the same in all three lines, so a comparison that left out the summary would not notice two
// lines changing places.
const char* const kTemplateLines = "INSERT INTO CerTempChild (TempID, RowID, Summary, ClassCode, Dir, Money) VALUES "
                                   "('T1', 0, '行1', '1001', '借', ''), ('T1', 1, '行2', '1001', '借', ''), "
                                   "('T1', 2, '行3', '1001', '借', '')";
// Same layout as kTemplateLines, with RowID 0 to 2 and no gap. shownAutoLine relies on that, as it
// picks a line by its place in the list.
const char* const kAutoLines = "INSERT INTO AutoCerChild (pzlx, CerID, RowID, Summary, ClassCode, Dir, Money) VALUES "
                               "(0, '1', 0, '行1', '1001', '借', '1'), (0, '1', 1, '行2', '1001', '借', '1'), "
                               "(0, '1', 2, '行3', '1001', '借', '1')";
// Another workstation's exchange of two lines: each takes the other's number, and with it its
// place (the lines differ only by their summaries).
const char* const kTemplateLinesExchanged = "UPDATE CerTempChild SET Summary = CASE RowID WHEN 1 THEN '行3' ELSE '行2' END "
                                            "WHERE RowID IN (1, 2)";
const char* const kTemplateFirstLinesExchanged = "UPDATE CerTempChild SET Summary = CASE RowID WHEN 0 THEN '行2' ELSE '行1' END "
                                                 "WHERE RowID IN (0, 1)";
// After this RowID 1 holds 行3 and RowID 2 holds 行2. The number the window asked to delete still
// exists, with another line's content.
const char* const kAutoLinesExchanged = "UPDATE AutoCerChild SET Summary = CASE RowID WHEN 1 THEN '行3' ELSE '行2' END "
                                        "WHERE RowID IN (1, 2)";
const char* const kAutoFirstLinesExchanged = "UPDATE AutoCerChild SET Summary = CASE RowID WHEN 0 THEN '行2' ELSE '行1' END "
                                             "WHERE RowID IN (0, 1)";
// AutoNum and CerID are both 4, so the one literal 4 in the audit calls fits either. ShenHeFlag 0
// leaves the voucher open to an audit, and the audit rows check that it is still 0 after the
// refusal.
const char* const kAuditVoucher = "INSERT INTO CerGather (AutoNum, CerID, CerDate, Enclosure, ZhiDan, ShenHeFlag, JiZhangFlag) "
                                  "VALUES (4, 4, '2024-03-05', 0, '001[张三]', 0, 0)";
// Already audited by 009[甲], as cancelAudit needs a mark to take off. The other workstation then
// changes ShenHe to 008[乙] with the flag left at 1, so the flag alone would not show the change.
const char* const kAuditedVoucher = "INSERT INTO CerGather (AutoNum, CerID, CerDate, Enclosure, ZhiDan, ShenHeFlag, ShenHe, "
                                    "JiZhangFlag) VALUES (4, 4, '2024-03-05', 0, '001[张三]', 1, '009[甲]', 0)";
const char* const kAuditLines = "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs) VALUES "
                                "(4, 1, '1001', '收货款', 100, 0), (4, 2, '5001', '收货款', 0, 100)";

// A data class's write, which throws its refusal: the refusal's text, empty when it wrote.
QString refusalOf(const std::function<void()>& write)
{
    // Catches db::StaleRecord alone; an exception of another type leaves the helper and fails the
    // test instead of passing for a refusal.
    try {
        write();
        return {};
    } catch (const db::StaleRecord& moved) {
        return moved.message();
    }
}

// The summary list's row as the window shows it.
common::SummaryRow shownSummary(db::Connection& a)
{
    // The seeds hold one summary, so the first row is the one meant. value(0) gives a default row
    // when the list is empty, which is why this is called before the other workstation's change.
    return common::SummaryList(a).rows().value(0);
}

// A template's or a definition's line as the window read it.
vouchers::TemplateLine shownTemplateLine(db::Connection& a, int rowID)
{
    // value() throws when the line is missing, so this has to run before meanwhile(), as it does
    // in its callers; a row that uses it also has to seed kTemplateLines.
    return vouchers::TemplateStore(a).findLine(QStringLiteral("T1"), rowID).value();
}

vouchers::AutoVoucherLine shownAutoLine(db::Connection& a, int row)
{
    // Here row is a position in the list, not a RowID looked up. The two agree as long as the seed
    // numbers its lines from 0 without gaps; a position past the end gives a default line and no
    // error.
    return vouchers::AutoVoucherStore(a, AutoVoucherKind::Routine).lines(QStringLiteral("1")).value(row);
}

// The delete of template T1, or of automatic voucher 1, with its lines as the window showed them
// when it asked.
QString templateDeleteAsShown(db::Connection& a, const Meanwhile& meanwhile)
{
    vouchers::TemplateStore store(a);
    const vouchers::TemplateHeader shown = store.findTemplate(QStringLiteral("T1")).value();
    // Taken before meanwhile() together with the header, since deleteTemplate compares with what
    // the window showed. Reading them afterwards would include the other workstation's added line
    // and turn the expected refusal into a delete.
    const QVector<vouchers::TemplateLine> lines = store.lines(QStringLiteral("T1"));
    meanwhile();
    return store.deleteTemplate(shown, lines).message;
}

QString autoDefinitionDeleteAsShown(db::Connection& a, const Meanwhile& meanwhile)
{
    vouchers::AutoVoucherStore store(a, AutoVoucherKind::Routine);
    const vouchers::AutoVoucherHeader shown = store.definition(QStringLiteral("1")).value();
    const QVector<vouchers::AutoVoucherLine> lines = store.lines(QStringLiteral("1"));
    // Both snapshots are complete at this point. Of the changes that land here, a new line, a
    // renumbered line, new users or a replaced definition refuse the delete; a line that has
    // merely gone does not.
    meanwhile();
    return store.remove(shown, lines).message;
}

// The accounts, warehouse and project a template or definition line names.
const char* const kCash = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, SurDir) "
                          "VALUES ('1001', '1001', '库存现金', '库存现金', 1, 'KCXJ', 1, 1, 0, '借')";
const char* const kBank = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, SurDir) "
                          "VALUES ('1002', '1002', '银行存款', '银行存款', 1, 'YHCK', 1, 1, 0, '借')";
// xmhs_ID and CKGL are set to 1, which kCash and kBank leave out; the lines that fix a project or
// a warehouse are all put on this account.
const char* const kStoreAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, "
                                  "SurDir, xmhs_ID, CKGL) VALUES ('1403', '1403', '原材料', '原材料', 1, 'YCL', 1, 1, 0, '借', "
                                  "1, 1)";
const char* const kWarehouse = "INSERT INTO DBck_ID (ID, PreItem, Name, BeiZhu, Lock) VALUES (1, NULL, '一号库', '', 0)";
const char* const kProject = "INSERT INTO XMHS_ID (ID, Name, ZJM) VALUES (1, '一号楼', 'YHL')";

// The refusal of a line naming a record another workstation deleted since it was picked.
QString gone(const char16_t* kind, const char16_t* shown)
{
    // Takes char16_t literals, so the Chinese text reaches QString as UTF-16 whatever the
    // compiler's narrow character set; both literals end in a null, which fromUtf16 needs here to
    // find their length.
    return common::ReferencedRecords::refusal(QString::fromUtf16(kind), QString::fromUtf16(shown));
}

// The line editor's new line 3 of template T1 on account 1001.
QString templateLineAdded(db::Connection& a, const Meanwhile& meanwhile)
{
    // Number 3 is the first one free after kTemplateLines' 0 to 2. The rows that use this helper
    // seed no lines, so a count of 0 afterwards proves the insert left nothing behind.
    vouchers::TemplateLine line;
    line.RowID = 3;
    line.Summary = QStringLiteral("提现");
    line.ClassCode = QStringLiteral("1001");
    meanwhile(); // after the account was picked
    return vouchers::TemplateStore(a).insertLine(QStringLiteral("T1"), line).message;
}

// Line 0 of template T1 given account 1002.
QString templateLineMoved(db::Connection& a, const Meanwhile& meanwhile)
{
    const vouchers::TemplateLine read = shownTemplateLine(a, 0);
    vouchers::TemplateLine line = read;
    line.ClassCode = QStringLiteral("1002");
    meanwhile(); // after the account was picked
    return vouchers::TemplateStore(a).rewriteLine(QStringLiteral("T1"), read, line).message;
}

// The automatic line editor's line on account 1403 with `items` picked: a new line 3 of
// definition 1 (expanded into the account's leaves when asked), or over its line 0 as read.
QString autoLineSaved(db::Connection& a, const Meanwhile& meanwhile, const QVariantMap& items,
                      const QMap<QString, QString>& names, bool overLine0 = false, bool expand = false)
{
    // Read before meanwhile(), as the editor would have loaded it. An empty optional is how save()
    // is told that the entry is a new line.
    const std::optional<vouchers::AutoVoucherLine> read = overLine0 ? std::optional(shownAutoLine(a, 0)) : std::nullopt;
    vouchers::AutoLineEntry entry;
    entry.row = overLine0 ? 0 : 3;
    entry.summary = QStringLiteral("结转");
    entry.code = QStringLiteral("1403");
    entry.money = QStringLiteral("1");
    entry.items = items;
    entry.itemNames = names;
    meanwhile(); // after the account and the items were picked
    // The message sits one level down, in result, for a plain save and for an expansion alike; an
    // empty text would mean the line was written.
    return vouchers::AutoLineWriter(a, AutoVoucherKind::Routine, QStringLiteral("1")).save(entry, read, expand).result.message;
}

QString warehouseLineSaved(db::Connection& a, const Meanwhile& meanwhile, bool overLine0)
{
    return autoLineSaved(a, meanwhile, {{QStringLiteral("DBCK_ID"), 1}}, {{QStringLiteral("DBCK_ID"), QStringLiteral("一号库")}},
                         overLine0);
}

// Voucher 4 as the audit window read it, marked (or not) once the other workstation's change
// landed: the refusal's text.
QString auditOfVoucher4(db::Connection& a, const Meanwhile& meanwhile,
                        std::optional<vouchers::AuditRefusal> (*write)(vouchers::AuditStore&, db::ReadStamp&))
{
    // The stamp is what links the audit to the voucher as shown: it is taken before the change and
    // handed to the store, which compares it with the stored voucher at the write. Taken after
    // meanwhile(), it would match the edited voucher.
    db::ReadStamp shown = vouchers::VoucherAsRead::of(a, 4);
    meanwhile();
    vouchers::AuditStore store(a);
    const std::optional<vouchers::AuditRefusal> refusal = write(store, shown);
    // No refusal becomes an empty QString, the same sign of success the message fields of the
    // other stores give.
    return refusal ? vouchers::auditRefusalText(*refusal) : QString();
}

vouchers::AuditResults passedChecks()
{
    vouchers::AuditResults r;
    // Sets these four checks as passed, so that the refusal a row sees is the one for the moved
    // voucher and not one for a failed check.
    r.fenlusl = r.mingxi = r.jdph = r.jdzero = true;
    return r;
}

// 反记账 of voucher 2 after its question, the run being that voucher alone.
QString unpostTwo(db::Connection& a, const Meanwhile& meanwhile)
{
    vouchers::PostingStore store(a, QDate(2024, 3, 15));
    store.rows(false);
    meanwhile(); // the question is open
    // Done and NoAuditRow both count as unposted, since whether CerCheck has a row for the voucher
    // depends on the seeds. The other two outcomes get their own texts, so a failing row shows
    // which one came back.
    switch (store.unpost(2)) {
    case vouchers::PostingStore::Unposted::Done:
    case vouchers::PostingStore::Unposted::NoAuditRow: return QString();
    case vouchers::PostingStore::Unposted::NotFound: return QStringLiteral("凭证找不到!");
    case vouchers::PostingStore::Unposted::InLedger: return QStringLiteral("in the ledger");
    }
    return QString();
}

// Both audited and not yet posted, so 1 to 2 is a run that may be posted. The unposting rows reuse
// the seed and then set JiZhangFlag to 1 and JiZhang to a name.
const char* const kPostingVouchers = "INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag) "
                                     "VALUES (1, 1, '2024-03-05', 1, 0), (2, 2, '2024-03-06', 1, 0)";

// Vouchers 1 and 2 of March as the posting window lists them, posted once the change landed.
QString runPosted(db::Connection& a, const Meanwhile& meanwhile)
{
    vouchers::PostingStore store(a, QDate(2024, 3, 15));
    store.rows(false);
    meanwhile();
    // The run stands or falls as a whole: when voucher 2 loses its audit, the sum of JiZhangFlag
    // stays 0, so voucher 1 is not posted either. The run goes by number, so an audited voucher
    // that took number 2 is posted in place of the deleted one.
    return store.post(1, 2, QStringLiteral("001[张三]")).message;
}

// Two statements in one change. The key T1 is back with another description, so a check that the
// key still exists would pass; the comparison has to cover the description.
const char* const kTemplateReplaced =
    "DELETE FROM CerTempFather; INSERT INTO CerTempFather (TempID, TempAsk) VALUES ('T1', '采购')";
// Keeps the number and the users and changes CerAsk alone, from 计提 to 结转, so the description is
// the one thing that gives the replacement away.
const char* const kAutoVoucherReplaced = "DELETE FROM AutoCerFather; INSERT INTO AutoCerFather (pzLX, CerID, CerAsk, LoginUser) "
                                         "VALUES (0, '1', '结转', '张三')";

// The goods template 旧模板 renamed through its cursor.
QString moldRenamed(db::Connection& a, const Meanwhile& meanwhile)
{
    core::ClsMOLD mold(a);
    // Loads the row into the cursor; what it loads here is what Modfiy later compares with the
    // stored row. The load must therefore come before meanwhile() and must not be repeated after
    // it.
    mold.GetAtIt_Name(QStringLiteral("旧模板"));
    meanwhile();
    mold.PingZM = QStringLiteral("新模板");
    // This write reports by throwing where the stores return a message, so refusalOf brings both
    // to one text.
    return refusalOf([&] { mold.Modfiy(); });
}

// Template T1 given a new number in its name dialog.
QString templateRenumbered(db::Connection& a, const Meanwhile& meanwhile)
{
    vouchers::TemplateStore store(a);
    const vouchers::TemplateHeader read = store.findTemplate(QStringLiteral("T1")).value();
    meanwhile();
    // The description is passed back as read, 销售. Written without a check, it could undo the other
    // workstation's 销售收入.
    return store.renumber(read, QStringLiteral("T2"), read.TempAsk).message;
}

// Automatic voucher 1 given a new description.
QString autoVoucherDescribed(db::Connection& a, const Meanwhile& meanwhile)
{
    vouchers::AutoVoucherStore store(a, AutoVoucherKind::Routine);
    const vouchers::AutoVoucherHeader read = store.definition(QStringLiteral("1")).value();
    meanwhile();
    // Only the description is new; number and users are those read earlier. The row's query
    // confirms that 李四, set meanwhile, was not overwritten by the older 张三.
    return store.change(read, {read.number, QStringLiteral("计提折旧"), read.users}).message;
}

// Summary 1 提取现金 given a new mnemonic.
QString summaryMnemonicTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    const common::SummaryRow read = shownSummary(a);
    meanwhile();
    // Sends the new mnemonic with the summary text as read, 提取现金. The refusal is what keeps that
    // old text from replacing 提取备用金.
    return common::SummaryList(a).update(read, QStringLiteral("TQ"), read.summary).message;
}

// Line `rowID` of template T1, or line `row` of automatic voucher 1, as the window read it,
// deleted after its question.
QString templateLineDeleted(db::Connection& a, const Meanwhile& meanwhile, int rowID)
{
    // The whole line is kept and passed to deleteLine, not just its number. With the number alone,
    // deleting RowID 1 after the exchange would remove 行3 when 行2 was asked about.
    const vouchers::TemplateLine asked = shownTemplateLine(a, rowID);
    meanwhile();
    // A changed line and a missing one get different answers: kMoved when RowID 1 now holds
    // something else, T1 模板明细已不存在! when RowID 2 is gone.
    return vouchers::TemplateStore(a).deleteLine(QStringLiteral("T1"), asked).message;
}

QString autoLineDeleted(db::Connection& a, const Meanwhile& meanwhile, int row)
{
    const vouchers::AutoVoucherLine asked = shownAutoLine(a, row);
    meanwhile();
    // As with templates, the missing line has its own text, here 1 模板明细不存在!, which begins with the
    // definition's number.
    return vouchers::AutoVoucherStore(a, AutoVoucherKind::Routine).deleteLine(QStringLiteral("1"), asked).message;
}

// AutoNum 5 and XH 1 are kept while text, account and side change: the 100 moves from Credit to
// Debit. Matching on the numbers alone would take this row for the one loaded.
const char* const kMoldLineReplaced = "DELETE FROM jxcCerMold; INSERT INTO jxcCerMold (AutoNum, XH, Show, CateCode, Credit, "
                                      "Debit, Quantity, DanJia, WLDW) VALUES (5, 1, '付款', '1002', '', '100', '', '', 0)";

const char* const kSummaryReplaced =
    "DELETE FROM IDSummary; INSERT INTO IDSummary (IDSum, ZJM, Summary) VALUES (1, 'JK', '缴款')";

// Line 1 of goods template 5 given a summary through its cursor.
QString moldLineSummaryTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    vouchers::ClsPZMB line(a);
    // Positions the cursor by AutoNum, 5 in kMoldLine, and so fixes the values the later write is
    // checked against.
    line.GetAtIt(5);
    meanwhile();
    // Changes one field of the loaded row. The account in the cursor is still 1001, so an
    // unchecked write of the row could put it back over the 1002 set meanwhile.
    line.ZY = QStringLiteral("取现");
    return refusalOf([&] { line.Modfiy(); });
}

QString summaryDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    const common::SummaryRow read = shownSummary(a);
    meanwhile(); // the question is open
    return common::SummaryList(a).remove(read).message;
}

// Line 1 of template T1, or of automatic voucher 1, as the window read it, given a new summary.
QString templateLineRewritten(db::Connection& a, const Meanwhile& meanwhile)
{
    const vouchers::TemplateLine read = shownTemplateLine(a, 1);
    meanwhile();
    // A copy of the earlier read, not a fresh one: account 1001 is still in it although the stored
    // line may hold 2202 by now. The row expects 行22202, that is 行2 with 2202, to survive.
    vouchers::TemplateLine line = read;
    line.Summary = QStringLiteral("甲改");
    return vouchers::TemplateStore(a).rewriteLine(QStringLiteral("T1"), read, line).message;
}

QString autoLineRewritten(db::Connection& a, const Meanwhile& meanwhile)
{
    const vouchers::AutoVoucherLine read = shownAutoLine(a, 1);
    meanwhile();
    // read stays unchanged so writeLine can compare it with the stored line; editing read itself
    // would make the comparison fail even without a second workstation.
    vouchers::AutoVoucherLine line = read;
    line.summary = QStringLiteral("甲改");
    return vouchers::AutoVoucherStore(a, AutoVoucherKind::Routine).writeLine(QStringLiteral("1"), read, line).message;
}

// A plain row lists its name, the seeds, the window's write, the other workstation's change, a
// query, the value that query must give and the refusal expected. An empty refusal marks a write
// that goes through. The query matters as much as the text: it shows whose data is left in the
// table.
std::vector<qm::testing::StaleRows> staleRows()
{
    // changedAndKeyTaken runs one write against two changes, an edit of the row and a replacement
    // under its key, and expects the same refusal for both. The rtrim in the queries drops any
    // padding of fixed-width columns, so the joined text compares exactly.
    return {
        qm::testing::changedAndKeyTaken({kSummary}, summaryMnemonicTyped, kMoved,
                                        {"summary: a new mnemonic over a new summary",
                                         "UPDATE IDSummary SET Summary = '提取备用金' WHERE IDSum = 1",
                                         "SELECT Summary FROM IDSummary", QStringLiteral("提取备用金")},
                                        {"summary: a new mnemonic over a summary that took the key meanwhile", kSummaryReplaced,
                                         "SELECT rtrim(ZJM) || rtrim(Summary) FROM IDSummary", QStringLiteral("JK缴款")}),
        {"summary: an edit of one deleted meanwhile",
         {kSummary},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             const common::SummaryRow read = shownSummary(a);
             meanwhile();
             // A deleted summary is told apart from an edited one: no row is left to compare, and
             // the answer is kGone, not kMoved. The count of 0 shows the update did not insert it
             // again.
             return common::SummaryList(a).update(read, read.zjm, QStringLiteral("取现")).message;
         },
         "DELETE FROM IDSummary WHERE IDSum = 1",
         "SELECT count(*) FROM IDSummary",
         0,
         common::SummaryList::kGone},
        qm::testing::changedAndKeyTaken({kSummary}, summaryDeleted, kMoved,
                                        {"summary: a delete of one renamed while asked",
                                         "UPDATE IDSummary SET Summary = '提取备用金' WHERE IDSum = 1",
                                         "SELECT Summary FROM IDSummary", QStringLiteral("提取备用金")},
                                        {"summary: a delete of a summary that took the key while asked", kSummaryReplaced,
                                         "SELECT Summary FROM IDSummary WHERE IDSum = 1", QStringLiteral("缴款")}),
        qm::testing::changedAndKeyTaken(
            {kMold}, moldRenamed, kMoved,
            {"goods template name: a rename over a new class", "UPDATE jxcCerMoldName SET CerClass = 2",
             "SELECT MoldName FROM jxcCerMoldName WHERE CerClass = 2", QStringLiteral("旧模板")},
            {"goods template name: a rename of one deleted and made again under its name meanwhile",
             "DELETE FROM jxcCerMoldName; INSERT INTO jxcCerMoldName (MoldName, CerClass) VALUES ('旧模板', 2)",
             "SELECT CerClass FROM jxcCerMoldName WHERE MoldName = '旧模板'", 2}),
        qm::testing::changedAndKeyTaken(
            {kMoldLine}, moldLineSummaryTyped, kMoved,
            {"goods template line: a summary over a new account", "UPDATE jxcCerMold SET CateCode = '1002'",
             "SELECT CateCode FROM jxcCerMold WHERE Show = '提现'", QStringLiteral("1002")},
            {"goods template line: a summary over a line that took the number meanwhile", kMoldLineReplaced,
             "SELECT rtrim(Show) || rtrim(CateCode) FROM jxcCerMold WHERE AutoNum = 5", QStringLiteral("付款1002")}),
        qm::testing::changedAndKeyTaken(
            {kVoucherTemplate}, templateRenumbered, kMoved,
            {"voucher template: a new number over a new description", "UPDATE CerTempFather SET TempAsk = '销售收入'",
             "SELECT TempAsk FROM CerTempFather WHERE TempID = 'T1'", QStringLiteral("销售收入")},
            {"voucher template: a new number over a template that took the number meanwhile", kTemplateReplaced,
             "SELECT TempAsk FROM CerTempFather WHERE TempID = 'T1'", QStringLiteral("采购")}),
        qm::testing::changedAndKeyTaken({kAutoVoucher}, autoVoucherDescribed, kMoved,
                                        {"automatic voucher: a new description over new users",
                                         "UPDATE AutoCerFather SET LoginUser = '李四'", "SELECT LoginUser FROM AutoCerFather",
                                         QStringLiteral("李四")},
                                        {"automatic voucher: a new description over a definition that took the number meanwhile",
                                         kAutoVoucherReplaced, "SELECT CerAsk FROM AutoCerFather", QStringLiteral("结转")}),
        {"voucher template line: a summary over a line whose account another workstation changed meanwhile",
         {kVoucherTemplate, kTemplateLines},
         templateLineRewritten,
         "UPDATE CerTempChild SET ClassCode = '2202' WHERE RowID = 1",
         "SELECT rtrim(Summary) || rtrim(ClassCode) FROM CerTempChild WHERE RowID = 1",
         QStringLiteral("行22202"),
         kMoved},
        {"voucher template line: a summary over a line another moved into its number meanwhile",
         {kVoucherTemplate, kTemplateLines},
         templateLineRewritten,
         "DELETE FROM CerTempChild WHERE RowID = 1; UPDATE CerTempChild SET RowID = 1 WHERE RowID = 2",
         "SELECT Summary FROM CerTempChild WHERE RowID = 1",
         QStringLiteral("行3"),
         kMoved},
        {"voucher template line: a delete of a line another moved into its number while asked",
         {kVoucherTemplate, kTemplateLines},
         [](db::Connection& a, const Meanwhile& meanwhile) { return templateLineDeleted(a, meanwhile, 1); },
         kTemplateLinesExchanged,
         "SELECT Summary FROM CerTempChild WHERE RowID = 1",
         QStringLiteral("行3"),
         kMoved},
        {"voucher template line: a delete of a line deleted while asked",
         {kVoucherTemplate, kTemplateLines},
         [](db::Connection& a, const Meanwhile& meanwhile) { return templateLineDeleted(a, meanwhile, 2); },
         "DELETE FROM CerTempChild WHERE RowID = 2",
         "SELECT count(*) FROM CerTempChild",
         2,
         QStringLiteral("T1 模板明细已不存在!")},
        {"voucher template line: a delete of a line edited while asked",
         {kVoucherTemplate, kTemplateLines},
         [](db::Connection& a, const Meanwhile& meanwhile) { return templateLineDeleted(a, meanwhile, 1); },
         "UPDATE CerTempChild SET Money = '100' WHERE RowID = 1",
         "SELECT count(*) FROM CerTempChild WHERE Money = '100'",
         1,
         kMoved},
        {"voucher template line: a move down over lines exchanged meanwhile",
         {kVoucherTemplate, kTemplateLines},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // Both lines go in as read, since a move rewrites both. Here the upper has turned
             // from 行2 to 行1 while the lower is unchanged, and that is enough to refuse. Had the
             // move gone ahead, 行1 would stand at RowID 2.
             const vouchers::TemplateLine upper = shownTemplateLine(a, 1);
             const vouchers::TemplateLine lower = shownTemplateLine(a, 2);
             meanwhile();
             return vouchers::TemplateStore(a).exchangeLines(QStringLiteral("T1"), upper, lower).message;
         },
         kTemplateFirstLinesExchanged,
         "SELECT Summary FROM CerTempChild WHERE RowID = 1",
         QStringLiteral("行1"),
         kMoved},
        {"voucher template: a delete of a template whose line was edited while asked",
         {kVoucherTemplate, kTemplateLines},
         templateDeleteAsShown,
         "UPDATE CerTempChild SET Money = '100' WHERE RowID = 0",
         "SELECT Money FROM CerTempChild WHERE RowID = 0",
         QStringLiteral("100"),
         kMoved},
        // A delete after its question, lines shown: one added or renumbered meanwhile refuses it,
        // one deleted meanwhile goes with the definition.
        {"voucher template: a delete of a template a line was added to while asked",
         {kVoucherTemplate, kTemplateLines},
         templateDeleteAsShown,
         "INSERT INTO CerTempChild (TempID, RowID, Summary, ClassCode, Dir, Money) VALUES ('T1', 3, '行4', '1001', '借', '')",
         "SELECT count(*) FROM CerTempChild",
         4,
         kMoved},
        {"voucher template: a delete of a template whose line was renumbered while asked",
         {kVoucherTemplate, kTemplateLines},
         templateDeleteAsShown,
         "UPDATE CerTempChild SET RowID = 5 WHERE RowID = 2",
         "SELECT RowID FROM CerTempChild WHERE Summary = '行3'",
         5,
         kMoved},
        {"voucher template: a delete of a template whose line was deleted while asked",
         {kVoucherTemplate, kTemplateLines},
         templateDeleteAsShown,
         "DELETE FROM CerTempChild WHERE RowID = 1",
         "SELECT (SELECT count(*) FROM CerTempFather) + (SELECT count(*) FROM CerTempChild)",
         0,
         QString()},
        {"voucher template: a delete of a template whose number another template took while asked",
         {kVoucherTemplate, kTemplateLines},
         templateDeleteAsShown,
         kTemplateReplaced,
         "SELECT TempAsk FROM CerTempFather WHERE TempID = 'T1'",
         QStringLiteral("采购"),
         kMoved},
        {"automatic voucher: a delete of a definition a line was added to while asked",
         {kAutoVoucher, kAutoLines},
         autoDefinitionDeleteAsShown,
         "INSERT INTO AutoCerChild (pzlx, CerID, RowID, Summary, ClassCode, Dir, Money) VALUES (0, '1', 3, '行4', '1001', '借', "
         "'1')",
         "SELECT count(*) FROM AutoCerChild",
         4,
         kMoved},
        {"automatic voucher: a delete of a definition whose line was renumbered while asked",
         {kAutoVoucher, kAutoLines},
         autoDefinitionDeleteAsShown,
         "UPDATE AutoCerChild SET RowID = 5 WHERE RowID = 2",
         "SELECT RowID FROM AutoCerChild WHERE Summary = '行3'",
         5,
         kMoved},
        {"automatic voucher: a delete of a definition whose line was deleted while asked",
         {kAutoVoucher, kAutoLines},
         autoDefinitionDeleteAsShown,
         "DELETE FROM AutoCerChild WHERE RowID = 1",
         "SELECT (SELECT count(*) FROM AutoCerFather) + (SELECT count(*) FROM AutoCerChild)",
         0,
         QString()},
        {"automatic voucher line: a summary over a line whose account another workstation changed meanwhile",
         {kAutoVoucher, kAutoLines},
         autoLineRewritten,
         "UPDATE AutoCerChild SET ClassCode = '2202' WHERE RowID = 1",
         "SELECT rtrim(Summary) || rtrim(ClassCode) FROM AutoCerChild WHERE RowID = 1",
         QStringLiteral("行22202"),
         kMoved},
        {"automatic voucher line: a summary over a line another moved into its number meanwhile",
         {kAutoVoucher, kAutoLines},
         autoLineRewritten,
         "DELETE FROM AutoCerChild WHERE RowID = 1; UPDATE AutoCerChild SET RowID = 1 WHERE RowID = 2",
         "SELECT Summary FROM AutoCerChild WHERE RowID = 1",
         QStringLiteral("行3"),
         kMoved},
        {"automatic voucher line: a delete of a line another moved into its number while asked",
         {kAutoVoucher, kAutoLines},
         [](db::Connection& a, const Meanwhile& meanwhile) { return autoLineDeleted(a, meanwhile, 1); },
         kAutoLinesExchanged,
         "SELECT Summary FROM AutoCerChild WHERE RowID = 1",
         QStringLiteral("行3"),
         kMoved},
        {"automatic voucher line: a delete of a line deleted while asked",
         {kAutoVoucher, kAutoLines},
         [](db::Connection& a, const Meanwhile& meanwhile) { return autoLineDeleted(a, meanwhile, 2); },
         "DELETE FROM AutoCerChild WHERE RowID = 2",
         "SELECT count(*) FROM AutoCerChild",
         2,
         QStringLiteral("1 模板明细不存在!")},
        {"automatic voucher line: a delete of a line edited while asked",
         {kAutoVoucher, kAutoLines},
         [](db::Connection& a, const Meanwhile& meanwhile) { return autoLineDeleted(a, meanwhile, 1); },
         "UPDATE AutoCerChild SET Money = '2' WHERE RowID = 1",
         "SELECT count(*) FROM AutoCerChild WHERE Money = '2'",
         1,
         kMoved},
        {"automatic voucher line: a move down over lines exchanged meanwhile",
         {kAutoVoucher, kAutoLines},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // Positions 1 and 2 of the list, which are also RowID 1 and 2 in the seed. The other
             // workstation exchanges 0 and 1, so the pair read here no longer stands as 行2 over
             // 行3.
             const vouchers::AutoVoucherLine upper = shownAutoLine(a, 1);
             const vouchers::AutoVoucherLine lower = shownAutoLine(a, 2);
             meanwhile();
             return vouchers::AutoVoucherStore(a, AutoVoucherKind::Routine).swapLines(QStringLiteral("1"), upper, lower).message;
         },
         kAutoFirstLinesExchanged,
         "SELECT Summary FROM AutoCerChild WHERE RowID = 1",
         QStringLiteral("行1"),
         kMoved},
        qm::testing::changedAndKeyTaken(
            {kAutoVoucher, kAutoLines}, autoDefinitionDeleteAsShown, kMoved,
            {"automatic voucher: a delete of a definition whose users changed while asked",
             "UPDATE AutoCerFather SET LoginUser = '李四'", "SELECT LoginUser FROM AutoCerFather", QStringLiteral("李四")},
            {"automatic voucher: a delete of a definition whose number another definition took while asked", kAutoVoucherReplaced,
             "SELECT CerAsk FROM AutoCerFather", QStringLiteral("结转")}),
        qm::testing::changedAndKeyTaken(
            {kAuditVoucher, kAuditLines},
            [](db::Connection& a, const Meanwhile& meanwhile) {
                // Captures nothing, which is what lets it convert to the function pointer
                // auditOfVoucher4 takes.
                return auditOfVoucher4(a, meanwhile, [](vouchers::AuditStore& store, db::ReadStamp& shown) {
                    // {2024, 3} is the month of the seeded CerDate, 2024-03-05. In the second
                    // change the new voucher keeps AutoNum 4 but has CerID 5 and lines that
                    // balance at 200, so neither key nor balance gives it away; the stamp does.
                    return store.audit(4, shown, {2024, 3}, 4, passedChecks(), QStringLiteral("009[甲]"));
                });
            },
            kMoved,
            {"voucher audit: an audit of a voucher whose amounts were edited since it was shown",
             "UPDATE CerDetail SET Debit_fs = 999 WHERE AutoNum = 4 AND RowsCount = 1",
             "SELECT ShenHeFlag FROM CerGather WHERE AutoNum = 4", 0},
            {"voucher audit: an audit of a voucher whose key a new voucher took since it was shown",
             "DELETE FROM CerDetail; DELETE FROM CerGather; INSERT INTO CerGather (AutoNum, CerID, CerDate, Enclosure, ZhiDan, "
             "ShenHeFlag, JiZhangFlag) VALUES (4, 5, '2024-03-06', 0, '002[李四]', 0, 0); INSERT INTO CerDetail (AutoNum, "
             "RowsCount, ClassCate, Summary, Debit_fs, Credit_fs) VALUES (4, 1, '1001', '付款', 200, 0), (4, 2, '5001', '付款', "
             "0, 200)",
             "SELECT ShenHeFlag FROM CerGather WHERE AutoNum = 4", 0}),
        {"voucher audit: the checks recorded for a voucher edited since it was shown",
         {kAuditVoucher, kAuditLines},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             return auditOfVoucher4(a, meanwhile, [](vouchers::AuditStore& store, db::ReadStamp& shown) {
                 // Recording the checks is held to the same rule as the audit: results worked out
                 // on the old lines must not be stored for the edited voucher, so CerCheck stays
                 // empty.
                 return store.recordResults(4, shown, {2024, 3}, 4, passedChecks());
             });
         },
         "UPDATE CerDetail SET Summary = '改过' WHERE AutoNum = 4",
         "SELECT count(*) FROM CerCheck",
         0,
         kMoved},
        {"voucher audit: a cancel of an audit another auditor gave since it was shown",
         {kAuditedVoucher, kAuditLines},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             return auditOfVoucher4(a, meanwhile, [](vouchers::AuditStore& store, db::ReadStamp& shown) {
                 // The refusal leaves 008[乙] in ShenHe: the audit now standing is another one than
                 // the window showed, and cancelling it needs a fresh look.
                 return store.cancelAudit(4, shown, {2024, 3}, 4);
             });
         },
         "UPDATE CerGather SET ShenHe = '008[乙]' WHERE AutoNum = 4",
         "SELECT ShenHe FROM CerGather WHERE AutoNum = 4",
         QStringLiteral("008[乙]"),
         kMoved},
        {"posting: a run posted after another workstation cancelled an audit in it",
         {kPostingVouchers},
         [](db::Connection& a, const Meanwhile& meanwhile) { return runPosted(a, meanwhile); },
         "UPDATE CerGather SET ShenHeFlag = 0 WHERE CerID = 2",
         "SELECT sum(JiZhangFlag) FROM CerGather",
         0,
         QStringLiteral("当前凭证，不符合记账规则！")},
        {"posting: a run posted after another workstation's audited voucher took a deleted one's number",
         {kPostingVouchers},
         [](db::Connection& a, const Meanwhile& meanwhile) { return runPosted(a, meanwhile); },
         "DELETE FROM CerGather WHERE CerID = 2; INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag) "
         "VALUES (3, 2, '2024-03-06', 1, 0)",
         "SELECT JiZhangFlag FROM CerGather WHERE AutoNum = 3",
         1,
         QString()},
        {"unposting: a voucher unposted after another workstation's posted voucher took its number unposts that voucher",
         {kPostingVouchers, "UPDATE CerGather SET JiZhangFlag = 1, JiZhang = '001[张三]'"},
         unpostTwo,
         "DELETE FROM CerGather WHERE CerID = 2; INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag, "
         "JiZhang) VALUES (3, 2, '2024-03-07', 1, 1, '002[李四]')",
         "SELECT 10 * JiZhangFlag + length(JiZhang) FROM CerGather WHERE AutoNum = 3",
         0,
         QString()},
        {"unposting: a voucher unposted after another workstation checked it again unposts it, the checks standing",
         {kPostingVouchers, "UPDATE CerGather SET JiZhangFlag = 1, JiZhang = '001[张三]'",
          "INSERT INTO CerCheck (CerMonth, CerID, fenlusl, JiZhang) VALUES ('2024.3', 2, 1, 1)"},
         unpostTwo,
         "UPDATE CerCheck SET fenlusl = 0 WHERE CerID = 2",
         "SELECT 100 * JiZhangFlag + 10 * fenlusl + c.JiZhang FROM CerGather g JOIN CerCheck c ON c.CerID = g.CerID "
         "WHERE g.CerID = 2",
         0,
         QString()},
        {"unposting: a voucher unposted after another workstation unposted and posted it again",
         {kPostingVouchers, "UPDATE CerGather SET JiZhangFlag = 1, JiZhang = '001[张三]'"},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             vouchers::PostingStore store(a, QDate(2024, 3, 15));
             store.rows(false);
             meanwhile();
             // Accepts NoAuditRow alone, where unpostTwo also takes Done: this row seeds no
             // CerCheck record, so that is the outcome to expect. The unposting goes through
             // although 002[李四] posted meanwhile, and 10 * JiZhangFlag + length(JiZhang) is 0 once
             // flag and name are both cleared.
             return store.unpost(2) == vouchers::PostingStore::Unposted::NoAuditRow ? QString() : QStringLiteral("other");
         },
         "UPDATE CerGather SET JiZhang = '002[李四]' WHERE CerID = 2",
         "SELECT 10 * JiZhangFlag + length(JiZhang) FROM CerGather WHERE CerID = 2",
         0,
         QString()},
        // A line that names a record another workstation deleted since the window offered it.
        {"template line: a new line on an account deleted since it was picked",
         {kVoucherTemplate, kCash},
         templateLineAdded,
         "DELETE FROM Category WHERE Code = '1001'",
         "SELECT count(*) FROM CerTempChild",
         0,
         gone(u"科目", u"1001")},
        {"template line: a line moved onto an account deleted since it was picked",
         {kVoucherTemplate, kTemplateLines, kCash, kBank},
         templateLineMoved,
         "DELETE FROM Category WHERE Code = '1002'",
         "SELECT count(*) FROM CerTempChild WHERE ClassCode = '1002'",
         0,
         gone(u"科目", u"1002")},
        {"template line: a new line of a template deleted since it was listed",
         {kVoucherTemplate, kCash},
         templateLineAdded,
         "DELETE FROM CerTempFather WHERE TempID = 'T1'",
         "SELECT count(*) FROM CerTempChild",
         0,
         QStringLiteral("序号 < T1 > 不存在!")},
        {"automatic voucher line: a new line on an account deleted since it was picked",
         {kAutoVoucher, kStoreAccount},
         [](db::Connection& a, const Meanwhile& meanwhile) { return autoLineSaved(a, meanwhile, {}, {}); },
         "DELETE FROM Category WHERE Code = '1403'",
         "SELECT count(*) FROM AutoCerChild",
         0,
         QStringLiteral("您所选择的科目不存在!")},
        {"automatic voucher line: a new line fixing a warehouse deleted since it was picked",
         {kAutoVoucher, kStoreAccount, kWarehouse},
         [](db::Connection& a, const Meanwhile& meanwhile) { return warehouseLineSaved(a, meanwhile, false); },
         "DELETE FROM DBck_ID WHERE ID = 1",
         "SELECT count(*) FROM AutoCerChild",
         0,
         gone(u"仓库", u"一号库")},
        {"automatic voucher line: a line given a warehouse deleted since it was picked",
         {kAutoVoucher, kAutoLines, kStoreAccount, kWarehouse},
         [](db::Connection& a, const Meanwhile& meanwhile) { return warehouseLineSaved(a, meanwhile, true); },
         "DELETE FROM DBck_ID WHERE ID = 1",
         "SELECT count(*) FROM AutoCerChild WHERE DBck_ID = 1",
         0,
         gone(u"仓库", u"一号库")},
        {"automatic voucher line: a new line fixing a project deleted since it was picked",
         {kAutoVoucher, kStoreAccount, kProject},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             return autoLineSaved(a, meanwhile, {{QStringLiteral("XMHS_ID"), 1}},
                                  {{QStringLiteral("XMHS_ID"), QStringLiteral("一号楼")}});
         },
         "DELETE FROM XMHS_ID WHERE ID = 1",
         "SELECT count(*) FROM AutoCerChild",
         0,
         gone(u"项目", u"一号楼")},
        {"automatic voucher line: an expansion into a definition deleted since it was listed",
         {kAutoVoucher, kStoreAccount},
         [](db::Connection& a, const Meanwhile& meanwhile) { return autoLineSaved(a, meanwhile, {}, {}, false, true); },
         "DELETE FROM AutoCerFather",
         "SELECT count(*) FROM AutoCerChild",
         0,
         QStringLiteral("序号 < 1 > 不存在!")},
    };
}

// What the rows write, emptied before each.
const char* const kEmptied[] = {"CerDetail",     "IDSummary",    "jxcCerMoldName", "jxcCerMold",   "CerGather",
                                "CerTempFather", "CerTempChild", "AutoCerFather",  "AutoCerChild", "CerCheck",
                                "Category",      "DBck_ID",      "XMHS_ID"};

class VouchersStaleEditsTest : public qm::testing::StaleEditsTest {};

TEST_P(VouchersStaleEditsTest, EveryEditRefusesARecordMovedSinceItsRead)
{
    // The table is built anew for each engine's run. Some rows expect an empty message and a
    // completed write: the deletes whose line was already gone, the posting of the voucher that
    // took a number, and the unposting rows.
    run(staleRows(), kEmptied);
}

QM_INSTANTIATE_ENGINES(VouchersStaleEditsTest);

} // namespace
} // namespace qm::vouchers
