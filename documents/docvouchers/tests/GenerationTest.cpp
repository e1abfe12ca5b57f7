/*
 * Checks how staged rows turn into a voucher, and what is left in the databases when they do not.
 * A test stages rows, lists them with inventory() or settlement(), may change the list or the rows
 * under it, calls generate(), and then reads the voucher tables, the staged rows and the source
 * documents. Inventory rows lie in the account set itself, so their marks stand or fall with the
 * voucher. Settlement rows lie in the outside database: the voucher is written with claims in
 * WBPZClaim, and outside marks that fail are replayed from those claims later.
 */
#include "core/OutsideSource.h"
#include "platform/testing/LockedWrites.h"
#include "documents/docvouchers/SourceMarks.h"
#include "documents/docvouchers/tests/DocumentVoucherFixture.h"
#include "platform/db/DbError.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/entry/VoucherDeletion.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

namespace qm::documents {
namespace {

using testing::DocumentVoucherTest;

// The helpers make a new store for each call, so what passes from one step to the next is the
// proposed voucher and the state of the databases, not something remembered in a store.
class GenerationTest : public DocumentVoucherTest {
protected:
    // The code and the two amounts are set after `more` is copied, so they win over the same keys
    // in it.
    int stageLine(db::Connection& on, const char16_t* code, double debit, double credit, const QVariantMap& more = {})
    {
        QVariantMap row = more;
        row[QStringLiteral("科目代码")] = QString::fromUtf16(code);
        row[QStringLiteral("JFJE")] = debit;
        row[QStringLiteral("DFJE")] = credit;
        return stage(on, row);
    }
    ProposedVoucher inventory() { return DocumentVoucherStore(db()).listStaged(DocumentSource::Inventory, db(), user()); }
    // Rows already claimed for this outside source are left out of the listing. Without the
    // claimed IDs, a row whose outside mark is still pending would look like a waiting row and be
    // offered again.
    ProposedVoucher settlement()
    {
        DocumentVoucherStore store(db());
        return store.listStaged(DocumentSource::Settlement, outside(), user(), store.claimedIds(m_identity));
    }
    // Takes the voucher by reference, so a test that generates from the same listing twice copies
    // it beforehand.
    GenerationResult generate(ProposedVoucher& v, const QDate& date = QDate(2024, 3, 20))
    {
        return DocumentVoucherStore(db()).generate(v, date, context(), link());
    }
    int vouchers() { return number(db(), QStringLiteral("SELECT count(*) FROM CerGather")); }
    int waiting(db::Connection& on) { return number(on, QStringLiteral("SELECT count(*) FROM pz_gdpzk WHERE 工序状态 = 0")); }
    // Writes a header without detail lines, which is enough for tests of numbers and dates.
    // autoNum identifies the voucher in the whole set, while cerID is its number within the month.
    void addVoucher(int autoNum, int cerID, const QDate& date)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, Enclosure, ZhiDan) VALUES (?, ?, ?, 0, '')"),
            {autoNum, cerID, date});
    }
};

// The names staged in 核算名称 say which dimension the matching 核算内容 belongs to, so the slot order
// does not matter: 6001 has the department in slot 1 and the project in slot 2, and both land in
// their own columns. Item names become IDs from the fixture: 原料库 is 1, 销售部 is 4 and 一号楼 is 1. The
// credit of 120 is the credit quantity 4 at a price of 30.
TEST_P(GenerationTest, InventoryVoucherIsWrittenWithQuantitiesItemsAndTheStagedRowsUsed)
{
    stageLine(db(), u"1405", 0, 120,
              {{QStringLiteral("JFsl"), 3.0},
               {QStringLiteral("DFsl"), 4.0},
               {QStringLiteral("DJ"), 30.0},
               {QStringLiteral("核算名称1"), QStringLiteral("仓库核算")},
               {QStringLiteral("核算内容1"), QStringLiteral("原料库")}});
    stageLine(db(), u"6001", 120, 0,
              {{QStringLiteral("核算名称1"), QStringLiteral("部门核算")},
               {QStringLiteral("核算内容1"), QStringLiteral("销售部")},
               {QStringLiteral("核算名称2"), QStringLiteral("项目核算")},
               {QStringLiteral("核算内容2"), QStringLiteral("一号楼")}});
    ProposedVoucher v = inventory();
    const GenerationResult r = generate(v);
    ASSERT_TRUE(r.written()) << r.result.message.toStdString();
    EXPECT_EQ(r.cerID, 1);
    EXPECT_EQ(r.autoNum, 1);
    EXPECT_EQ(text(db(), QStringLiteral("SELECT ZhiDan FROM CerGather")), QStringLiteral("001[会计甲]"));
    const db::RowSet lines = db().query(QStringLiteral("SELECT * FROM CerDetail ORDER BY RowsCount"));
    ASSERT_EQ(lines.recordCount(), 2);
    // The debit quantity of a credit line is emptied before writing.
    EXPECT_EQ(lines.text(QStringLiteral("ClassCate")), QStringLiteral("1405"));
    EXPECT_EQ(lines.number(QStringLiteral("DQuantity")), 0);
    EXPECT_EQ(lines.number(QStringLiteral("CQuantity")), 4);
    EXPECT_EQ(lines.number(QStringLiteral("DJ")), 30);
    EXPECT_EQ(lines.integer(QStringLiteral("DBck_ID")), 1);
    // A copy is stepped to the second line because `lines` is const and stays on the first.
    db::RowSet second = lines;
    second.moveNext();
    EXPECT_EQ(second.integer(QStringLiteral("xmhs_ID")), 1);
    EXPECT_EQ(second.integer(QStringLiteral("BMHS_ID")), 4);
    EXPECT_EQ(waiting(db()), 0);
}

// One voucher that must be refused: its amounts, its date and the exact message expected.
struct RefusalCase {
    const char* name;
    std::vector<std::pair<double, double>> lines; // debit, credit on 1001
    QDate date;
    const char16_t* refusal;
};

// The cases also fix the order of the checks. OneLine is unbalanced too, but the line count is
// reported. In BothSidesOnTheThirdLine the totals are 110 and 60, yet the message names the line
// with two amounts. Unbalanced differs by 0.01, which is already enough. The last two cases
// balance and fail by their date alone.
const RefusalCase kRefusalCases[] = {
    {"OneLine", {{10, 0}}, QDate(2024, 3, 20), u"无数据可导入或数据条目小于二!"},
    {"BothSidesOnTheThirdLine", {{10, 0}, {0, 10}, {100, 50}}, QDate(2024, 3, 20), u"第 3 行借贷不能同时存在数据！"},
    {"Unbalanced", {{10, 0}, {0, 9.99}}, QDate(2024, 3, 20), u"借贷不平!"},
    {"DateOfAnotherYear", {{10, 0}, {0, 10}}, QDate(2025, 3, 20), u"凭证日期不正确!"},
    {"BeforeTheBookOpening", {{10, 0}, {0, 10}}, QDate(2023, 12, 20), u"凭证日期不正确!"},
};

TEST_P(GenerationTest, RefusedVouchersLeaveEverythingAsItWas)
{
    for (const RefusalCase& c : kRefusalCases) {
        SCOPED_TRACE(c.name);
        // A refused voucher leaves its rows waiting, so the rows of the case before must go or
        // they would be listed with this one.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM pz_gdpzk"));
        for (const auto& [debit, credit] : c.lines)
            stageLine(db(), u"1001", debit, credit);
        ProposedVoucher v = inventory();
        const GenerationResult r = generate(v, c.date);
        ASSERT_FALSE(r.written());
        EXPECT_EQ(r.result.message, QString::fromUtf16(c.refusal));
        EXPECT_EQ(vouchers(), 0);
        // No row may be used up by a refusal: the count of waiting rows equals the count of staged
        // lines.
        EXPECT_EQ(waiting(db()), int(c.lines.size()));
    }
}

// Lines put together outside a listing carry no source, so no documents to mark: refused, not
// written unmarked.
TEST_P(GenerationTest, LinesWithoutASourceAreRefused)
{
    // Two lines that balance at 10.00 on existing accounts, so the missing source is the one thing
    // that can cause the refusal.
    ProposedVoucher v;
    for (const auto& [code, debit, credit] : {std::tuple{u"1001", "10", "0"}, std::tuple{u"6001", "0", "10"}}) {
        ProposedLine line;
        line.summary = QStringLiteral("收");
        line.code = QString::fromUtf16(code);
        line.debit = core::Money::fromText(QString::fromLatin1(debit));
        line.credit = core::Money::fromText(QString::fromLatin1(credit));
        v.append(line);
    }
    const GenerationResult r = generate(v);
    EXPECT_FALSE(r.written());
    EXPECT_EQ(r.result.message, DocumentVoucherStore::kNothingToImport);
    EXPECT_EQ(vouchers(), 0);
}

// The summaries as staged and as written, line by line in the same order.
struct SummaryCase {
    const char* name;
    std::vector<const char16_t*> staged;
    std::vector<const char16_t*> written;
};

const SummaryCase kSummaryCases[] = {
    {"TheLineAboveOrTheFirstBelow", {u"", u"甲", u"", u"乙"}, {u"甲", u"甲", u"甲", u"乙"}},
    {"NoneStagedTheSourcesName", {u"", u""}, {u"进销存凭证", u"进销存凭证"}},
};

// A staged line without a summary would make a voucher the audit always stops.
TEST_P(GenerationTest, LinesStagedWithoutASummaryAreWrittenWithOne)
{
    for (const SummaryCase& c : kSummaryCases) {
        SCOPED_TRACE(c.name);
        // Each case writes a voucher, so the voucher tables are emptied along with the staged
        // rows; otherwise the query below would also return the summaries of the case before.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM pz_gdpzk"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
        // Debit and credit of 10 alternate, so a case must stage an even number of lines to
        // balance.
        bool debit = true;
        for (const char16_t* summary : c.staged) {
            stageLine(db(), u"1001", debit ? 10 : 0, debit ? 0 : 10, {{QStringLiteral("ZY"), QString::fromUtf16(summary)}});
            debit = !debit;
        }
        ProposedVoucher v = inventory();
        const GenerationResult r = generate(v);
        ASSERT_TRUE(r.written()) << r.result.message.toStdString();
        QStringList written;
        for (db::RowSet rs = db().query(QStringLiteral("SELECT Summary FROM CerDetail ORDER BY RowsCount")); !rs.eof();
             rs.moveNext())
            written << rs.text(QStringLiteral("Summary"));
        QStringList expected;
        for (const char16_t* summary : c.written)
            expected << QString::fromUtf16(summary);
        EXPECT_EQ(written, expected);
    }
}

// Line positions count from 0 in the proposed voucher: markedLine 1 is the second line, correct()
// takes the same position, and the line is written with RowsCount 2. The correction is made on the
// proposal, and the same object can be generated again after the refusal.
TEST_P(GenerationTest, MarkedLineBlocksUntilItIsCorrected)
{
    stageLine(db(), u"1001", 10, 0);
    stageLine(db(), u"9999", 0, 10);
    ProposedVoucher v = inventory();
    GenerationResult r = generate(v);
    EXPECT_EQ(r.result.message, QStringLiteral("数据存在错误,不能生成凭证!"));
    EXPECT_EQ(r.markedLine, 1);
    v.correct(1, QStringLiteral("1405"), QStringLiteral("库存商品"));
    r = generate(v);
    ASSERT_TRUE(r.written());
    EXPECT_EQ(text(db(), QStringLiteral("SELECT ClassCate FROM CerDetail WHERE RowsCount = 2")), QStringLiteral("1405"));
}

// March holds the numbers 1, 2 and 4. On 8 March the voucher is refused because number 4 is dated
// 10 March. On 12 March nothing is later, so the free number 3 is given, and the voucher gets 10
// March, the date of voucher 4, instead of the date asked for. AutoNum has no gap and goes on from
// 3 to 4.
TEST_P(GenerationTest, LaterVoucherOfTheMonthRefusesAndAGapGivesItsDate)
{
    stageLine(db(), u"1001", 10, 0);
    stageLine(db(), u"1405", 0, 10);
    addVoucher(1, 1, QDate(2024, 3, 2));
    addVoucher(2, 2, QDate(2024, 3, 5));
    addVoucher(3, 4, QDate(2024, 3, 10));
    ProposedVoucher v = inventory();
    GenerationResult r = generate(v, QDate(2024, 3, 8));
    ASSERT_FALSE(r.written());
    // The message contains the date in between, so the test compares just the text around it.
    EXPECT_TRUE(r.result.message.startsWith(QStringLiteral("存在比此日期大的凭证日期 [")));
    EXPECT_TRUE(r.result.message.endsWith(QStringLiteral(" ]， 请重新选择日期!")));
    r = generate(v, QDate(2024, 3, 12));
    ASSERT_TRUE(r.written());
    EXPECT_EQ(r.cerID, 3);
    EXPECT_EQ(r.cerDate, QDate(2024, 3, 10));
    EXPECT_EQ(r.autoNum, 4);
}

// The fifth row is ids.at(4), a debit line that names document C001 like the other debit lines.
// The lines before it are in order, so a generation that kept its work on them would leave fewer
// waiting rows or a marked document.
TEST_P(GenerationTest, RowChangedAtTheFifthOfEightLinesLeavesNothing)
{
    QVector<int> ids;
    for (int i = 0; i < 4; ++i) {
        ids << stageLine(
            db(), u"1001", 10, 0,
            {{QStringLiteral("凭证类别"), QStringLiteral("CoalyCaiGou")}, {QStringLiteral("分配表号"), QStringLiteral("C001,")}});
        ids << stageLine(db(), u"1405", 0, 10);
    }
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO jxcCaiGouMaster (AutoNum, BianHao) VALUES (1, 'C001')"));
    ProposedVoucher v = inventory();
    // Another program takes the fifth row after the list was made.
    qm::testing::locked(*otherWorkstation())
        .execute(QStringLiteral("UPDATE pz_gdpzk SET 工序状态 = 1 WHERE ID = ?"), {ids.at(4)});
    const GenerationResult r = generate(v);
    ASSERT_FALSE(r.written());
    EXPECT_EQ(r.result.message, QStringLiteral("生成凭证没有成功!\n来源数据已改变，请重新选择"));
    EXPECT_EQ(vouchers(), 0);
    EXPECT_EQ(number(db(), QStringLiteral("SELECT count(*) FROM CerDetail")), 0);
    // Seven of the eight rows wait: the missing one was taken by the other workstation, not by
    // this voucher.
    EXPECT_EQ(waiting(db()), 7);
    EXPECT_TRUE(text(db(), QStringLiteral("SELECT CerID FROM jxcCaiGouMaster")).isEmpty());
}

// Another workstation's change to a listed staged row lands before the generation: its own
// voucher marking the row in place, or the row deleted and the line staged anew (an ID never comes
// back). The claim requires the row waiting under its ID, so nothing is written and the other
// workstation's rows stand.
TEST_P(GenerationTest, AStagedRowMarkedOrStagedAnewByAnotherWorkstationStopsTheVoucher)
{
    // waitingAfter counts the rows left by the other workstation's change. In the first case the
    // 1405 row alone still waits. In the second the new row with ID 100 waits beside it, and it
    // must not be taken for the listed row although user, account and document are the same.
    const struct {
        const char* name;
        const char* meanwhile;
        int waitingAfter;
    } cases[] = {
        {"marked by another voucher", "UPDATE pz_gdpzk SET 工序状态 = 1 WHERE 科目代码 = '1001'", 1},
        {"deleted and staged anew",
         "DELETE FROM pz_gdpzk WHERE 科目代码 = '1001'; INSERT INTO pz_gdpzk (ID, 单位名称id, 操作员, 科目代码, JFJE, DFJE, "
         "工序状态, 凭证类别, 分配表号) VALUES (100, 0, '会计甲', '1001', 12, 0, 0, 'CoalyCaiGou', 'C001,')",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with an unmarked C001, so that the check at the end can tell whether
        // this voucher touched the document.
        qm::testing::locked(db()).executeScript(
            QStringLiteral("DELETE FROM pz_gdpzk; DELETE FROM jxcCaiGouMaster; "
                           "INSERT INTO jxcCaiGouMaster (AutoNum, BianHao) VALUES (1, 'C001')"));
        stageLine(
            db(), u"1001", 10, 0,
            {{QStringLiteral("凭证类别"), QStringLiteral("CoalyCaiGou")}, {QStringLiteral("分配表号"), QStringLiteral("C001,")}});
        stageLine(db(), u"1405", 0, 10);
        ProposedVoucher v = inventory();
        // Must come after the listing and before generate(): the voucher in hand then describes a
        // row that has changed underneath it.
        qm::testing::locked(*otherWorkstation()).executeScript(QString::fromUtf8(c.meanwhile));
        const GenerationResult r = generate(v);
        EXPECT_EQ(r.result.message, QStringLiteral("生成凭证没有成功!\n来源数据已改变，请重新选择"));
        EXPECT_EQ(vouchers(), 0);
        EXPECT_EQ(waiting(db()), c.waitingAfter);
        EXPECT_TRUE(text(db(), QStringLiteral("SELECT CerID FROM jxcCaiGouMaster")).isEmpty());
    }
}

// The category decides where the voucher reference goes. CoalyCaiGou fills CerID of the purchase
// document and CoalyXiaoShou that of the sales document, while CoalyMeiKuan works on the purchase
// table too but sets MeiKuanJS, MKJS_CerID and MKUser. The first two rows both name C001 and C002,
// as the lines of one voucher do.
TEST_P(GenerationTest, DocumentsAreMarkedOnceByCategoryOfTheRowsInTheVoucher)
{
    for (const auto& [n, b] : {std::pair{1, "C001"}, {2, "C002"}, {3, "C003"}, {4, "C009"}})
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO jxcCaiGouMaster (AutoNum, BianHao) VALUES (?, ?)"),
                                          {n, QString::fromLatin1(b)});
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO jxcXiaoShouMaster (AutoNum, BianHao) VALUES (1, 'X001')"));
    const auto kind = [](const char* category, const char* list) {
        return QVariantMap{{QStringLiteral("凭证类别"), QString::fromLatin1(category)},
                           {QStringLiteral("分配表号"), QString::fromLatin1(list)}};
    };
    stageLine(db(), u"1405", 0, 30, kind("CoalyCaiGou", "C001,C002,"));
    stageLine(db(), u"1001", 30, 0, kind("CoalyCaiGou", "C001,C002,"));
    stageLine(db(), u"1405", 0, 20, kind("CoalyXiaoShou", "X001"));
    stageLine(db(), u"1001", 20, 0, kind("CoalyMeiKuan", "C003,"));
    const int removed = stageLine(db(), u"1001", 5, 0, kind("CoalyCaiGou", "C009,"));
    stageLine(db(), u"1001", 5, 0, kind("GDBypJSpz", "C009,")); // a category of the other source
    ProposedVoucher v = inventory();
    // Both calls use position 4 because the list closes up: after the first removal the former
    // sixth line stands at 4. The four lines left balance at 50; the two removed debits of 5 would
    // have broken that.
    v.remove(4);
    v.remove(4);
    const GenerationResult r = generate(v);
    ASSERT_TRUE(r.written()) << r.result.message.toStdString();
    // The reference is year and month, a hyphen and the voucher number: March 2024 and number 1.
    const QString ref = QStringLiteral("202403-1");
    EXPECT_EQ(text(db(), QStringLiteral("SELECT CerID FROM jxcCaiGouMaster WHERE BianHao = 'C001'")), ref);
    EXPECT_EQ(text(db(), QStringLiteral("SELECT CerID FROM jxcCaiGouMaster WHERE BianHao = 'C002'")), ref);
    EXPECT_EQ(text(db(), QStringLiteral("SELECT CerID FROM jxcXiaoShouMaster WHERE BianHao = 'X001'")), ref);
    const db::RowSet meiKuan = db().query(QStringLiteral("SELECT * FROM jxcCaiGouMaster WHERE BianHao = 'C003'"));
    EXPECT_EQ(meiKuan.integer(QStringLiteral("MeiKuanJS")), 1);
    EXPECT_EQ(meiKuan.text(QStringLiteral("MKJS_CerID")), ref);
    EXPECT_EQ(meiKuan.text(QStringLiteral("MKUser")), user());
    // The removed line's row stays waiting and its document unmarked.
    EXPECT_TRUE(text(db(), QStringLiteral("SELECT CerID FROM jxcCaiGouMaster WHERE BianHao = 'C009'")).isEmpty());
    EXPECT_EQ(number(db(), QStringLiteral("SELECT 工序状态 FROM pz_gdpzk WHERE ID = ?"), {removed}), 0);
    // The two removed lines are the ones still waiting.
    EXPECT_EQ(waiting(db()), 2);
}

// Inventory rows are refused the second time because they are no longer waiting, settlement rows
// because they are already claimed; the user sees the same message for both.
TEST_P(GenerationTest, TwoGenerationsOfTheSameRowsOneWins)
{
    stageLine(db(), u"1001", 10, 0);
    stageLine(db(), u"1405", 0, 10);
    stageLine(outside(), u"1001", 10, 0);
    stageLine(outside(), u"1405", 0, 10);
    for (DocumentSource source : {DocumentSource::Inventory, DocumentSource::Settlement}) {
        SCOPED_TRACE(int(source));
        ProposedVoucher first = source == DocumentSource::Inventory ? inventory() : settlement();
        // Copied before the first generation, so it stands for a second window that listed the
        // same rows at the same time.
        ProposedVoucher second = first;
        EXPECT_TRUE(generate(first).written());
        const GenerationResult r = generate(second);
        ASSERT_FALSE(r.written());
        EXPECT_EQ(r.result.message, QStringLiteral("生成凭证没有成功!\n来源数据已改变，请重新选择"));
    }
    // One voucher for each of the two sources.
    EXPECT_EQ(vouchers(), 2);
}

// Covers the marks on the outside documents. Reports in DBInputFinish get the reference with the
// name of the account set in front, and GDByp gets it bare in jspzh. The four lines kept balance
// at 11; the removed fifth line would add a debit of 1.
TEST_P(GenerationTest, SettlementMarksTheOutsideRowsAndDocuments)
{
    // W01 stands twice, with 运杂或劳务费 0 and 1. The category CoalyXianJieYF may mark the row with 0
    // and must leave the other alone.
    qm::testing::locked(outside()).execute(QStringLiteral("INSERT INTO DBInputFinish (完成报告单号, 运杂或劳务费, 结算凭证, "
                                                          "支付凭证) VALUES ('W01', 0, NULL, NULL), ('W02', 0, NULL, NULL), "
                                                          "('W03', 0, NULL, NULL), ('W01', 1, NULL, NULL)"));
    qm::testing::locked(outside()).execute(
        QStringLiteral("INSERT INTO GDByp (FPBH, gxzt, jspzh, cwpzh) VALUES ('F1,', 4, NULL, NULL), ('F2', 5, 'S-1', NULL), "
                       "('F3', 5, '', NULL)"));
    const auto kind = [](const char* category, const char* list) {
        return QVariantMap{{QStringLiteral("凭证类别"), QString::fromLatin1(category)},
                           {QStringLiteral("分配表号"), QString::fromLatin1(list)}};
    };
    stageLine(outside(), u"1001", 10, 0, kind("CoalyXianJieYF", "W01,W02,"));
    stageLine(outside(), u"1405", 0, 10, kind("GDBypJSpz", "F1,"));
    stageLine(outside(), u"1405", 0, 1, kind("GDBypCWpz", ""));
    stageLine(outside(), u"1001", 1, 0, kind("CoalyCaiGou", "W03,")); // not a category of this source
    const int removed = stageLine(outside(), u"1001", 1, 0, kind("CoalyXianJieYF", "W03,"));
    ProposedVoucher v = settlement();
    v.remove(4);
    const GenerationResult r = generate(v);
    ASSERT_TRUE(r.written()) << r.result.message.toStdString();
    EXPECT_FALSE(r.outsidePending);
    const QString report = QStringLiteral("示范账套-202403-1");
    EXPECT_EQ(
        text(outside(), QStringLiteral("SELECT 结算凭证 FROM DBInputFinish WHERE 完成报告单号 = 'W01' AND 运杂或劳务费 = 0")),
        report);
    EXPECT_EQ(text(outside(), QStringLiteral("SELECT 结算凭证 FROM DBInputFinish WHERE 完成报告单号 = 'W02'")), report);
    // Two rows name W03, and neither may mark it: one has a category of the other source, the
    // other was removed from the voucher.
    EXPECT_TRUE(text(outside(), QStringLiteral("SELECT 结算凭证 FROM DBInputFinish WHERE 完成报告单号 = 'W03'")).isEmpty());
    EXPECT_TRUE(text(outside(), QStringLiteral("SELECT 结算凭证 FROM DBInputFinish WHERE 运杂或劳务费 = 1")).isEmpty());
    EXPECT_EQ(text(outside(), QStringLiteral("SELECT jspzh FROM GDByp WHERE FPBH = 'F1,'")), QStringLiteral("202403-1"));
    EXPECT_EQ(number(outside(), QStringLiteral("SELECT gxzt FROM GDByp WHERE FPBH = 'F2'")), 6);
    EXPECT_EQ(number(outside(), QStringLiteral("SELECT gxzt FROM GDByp WHERE FPBH = 'F3'")), 5);
    EXPECT_EQ(number(outside(), QStringLiteral("SELECT 工序状态 FROM pz_gdpzk WHERE ID = ?"), {removed}), 0);
    EXPECT_EQ(waiting(outside()), 1);
    // The four rows of the voucher have a claim each, including the row whose category marks no
    // document, and all are applied because the outside marks went through.
    EXPECT_EQ(number(db(), QStringLiteral("SELECT count(*) FROM WBPZClaim WHERE Applied = 1")), 4);
}

// Follows one voucher from failed marks to a finished replay. The voucher is written and stays
// although the outside database refuses the mark, and the claims keep its rows out of new listings
// until the marks are made.
TEST_P(GenerationTest, FailedOutsideMarksAreReplayedAndClaimedRowsNotListedTwice)
{
    qm::testing::locked(outside()).execute(QStringLiteral("DROP TABLE DBInputFinish"));
    const auto kind = QVariantMap{{QStringLiteral("凭证类别"), QStringLiteral("CoalyYunFeiZF")},
                                  {QStringLiteral("分配表号"), QStringLiteral("W01,")}};
    stageLine(outside(), u"1001", 10, 0, kind);
    stageLine(outside(), u"1405", 0, 10);
    ProposedVoucher v = settlement();
    const GenerationResult r = generate(v);
    ASSERT_TRUE(r.written());
    EXPECT_TRUE(r.outsidePending);
    EXPECT_EQ(vouchers(), 1);
    // The second row names no document, yet it waits as well: the failure on W01 left neither row
    // marked.
    EXPECT_EQ(waiting(outside()), 2);
    EXPECT_TRUE(settlement().lines().isEmpty());

    DocumentVoucherStore store(db());
    // With the table still missing a replay fails with an exception, and the claims remain for the
    // next attempt.
    EXPECT_THROW(store.replayClaims(link(), context().setName), db::DbError);
    qm::testing::locked(outside()).execute(
        QStringLiteral("CREATE TABLE DBInputFinish (完成报告单号 VARCHAR(60), 运杂或劳务费 INTEGER, "
                       "结算凭证 VARCHAR(100), 支付凭证 VARCHAR(100))"));
    qm::testing::locked(outside()).execute(QStringLiteral("INSERT INTO DBInputFinish VALUES ('W01', 1, NULL, NULL)"));
    // The result is 1 for one voucher although two rows were claimed. A further replay finds
    // nothing left to apply and returns 0.
    EXPECT_EQ(store.replayClaims(link(), context().setName), 1);
    EXPECT_EQ(waiting(outside()), 0);
    EXPECT_EQ(text(outside(), QStringLiteral("SELECT 支付凭证 FROM DBInputFinish")), QStringLiteral("示范账套-202403-1"));
    EXPECT_EQ(store.replayClaims(link(), context().setName), 0);
    // The rows stay out of the listing, now also because they are no longer waiting in the source.
    EXPECT_TRUE(settlement().lines().isEmpty());
}

// The outside source as another workstation names it: through a link to its folder, or by the
// server's other name.
QString otherSpelling(const QString& text, const QTemporaryDir& scratch)
{
    // A source with a file path is respelled through a link in the scratch folder that leads to
    // the file's folder: the path text differs and the file is the same. A source on a server has
    // no file path and falls through to the server name.
    const QString file = core::OutsideSource::fileOf(text);
    if (!file.isEmpty()) {
        const QFileInfo info(file);
        const QString alias = scratch.filePath(QStringLiteral("alias"));
        QFile::link(info.absolutePath(), alias);
        return core::OutsideSource::fileText(alias + u'/' + info.fileName());
    }
    QString other = text;
    return other.contains(QStringLiteral("server=localhost"))
               ? other.replace(QStringLiteral("server=localhost"), QStringLiteral("server=127.0.0.1"))
               : other.replace(QStringLiteral("server=127.0.0.1"), QStringLiteral("server=localhost"));
}

// Two workstations that spell one outside source differently claim its staged rows under one
// identity: while the first one's outside marks wait for a replay, the second cannot voucher the
// same rows again.
TEST_P(GenerationTest, OneSourceSpelledTwoWaysIsClaimedOnce)
{
    qm::testing::locked(outside()).execute(QStringLiteral("DROP TABLE DBInputFinish")); // the outside marks will wait
    stageLine(
        outside(), u"1001", 10, 0,
        {{QStringLiteral("凭证类别"), QStringLiteral("CoalyYunFeiZF")}, {QStringLiteral("分配表号"), QStringLiteral("W01,")}});
    stageLine(outside(), u"1405", 0, 10);
    const QString text = core::OutsideSource::textOf(outside(), site().settings());
    // Declared before the second connection, so it is destroyed after it: the folder with the link
    // must exist as long as the file is open through that path.
    QTemporaryDir scratch;
    const QString spelled = otherSpelling(text, scratch);
    ASSERT_NE(spelled, text);
    std::unique_ptr<db::Connection> second = core::OutsideSource::open(spelled);
    const OutsideLink secondLink{second.get(), core::OutsideSource::identity(*second)};
    // The identity is taken from the opened source, not from the text that led to it, so both
    // spellings must give the same value.
    EXPECT_EQ(secondLink.identity, m_identity);
    EXPECT_NE(core::OutsideSource::identity(db()), m_identity) << "another database is another source";

    ProposedVoucher first = settlement();
    DocumentVoucherStore store(db());
    // Listed before the first voucher is generated, so it still holds both rows. The refusal below
    // must therefore come from the claims at generation and not from an empty list.
    ProposedVoucher again = store.listStaged(DocumentSource::Settlement, *second, user(), store.claimedIds(secondLink.identity));
    ASSERT_EQ(again.lines().size(), 2);
    const GenerationResult written = generate(first);
    ASSERT_TRUE(written.written());
    EXPECT_TRUE(written.outsidePending);
    const GenerationResult refused = store.generate(again, QDate(2024, 3, 20), context(), secondLink);
    ASSERT_FALSE(refused.written());
    EXPECT_EQ(refused.result.message, QStringLiteral("生成凭证没有成功!\n来源数据已改变，请重新选择"));
    // The outside rows are still unmarked at this point, so nothing but the shared identity in the
    // claims prevents a second voucher.
    EXPECT_EQ(vouchers(), 1);
    EXPECT_TRUE(
        store.listStaged(DocumentSource::Settlement, *second, user(), store.claimedIds(secondLink.identity)).lines().isEmpty());
}

// A voucher deleted while its outside marks wait takes its claims with it: nothing is replayed
// for it, and its staged rows are offered again. Marks already applied stay on the source.
TEST_P(GenerationTest, DeletingAVoucherReleasesItsClaims)
{
    // The first voucher names no documents, so its marks are applied at once and its claims are
    // finished before the second voucher is made.
    stageLine(outside(), u"1001", 5, 0);
    stageLine(outside(), u"1405", 0, 5);
    ProposedVoucher applied = settlement();
    const GenerationResult done = generate(applied);
    ASSERT_TRUE(done.written());
    ASSERT_FALSE(done.outsidePending);

    // Dropped after the first generation, so that the marks of the second voucher alone are left
    // waiting.
    qm::testing::locked(outside()).execute(QStringLiteral("DROP TABLE DBInputFinish"));
    stageLine(
        outside(), u"1001", 10, 0,
        {{QStringLiteral("凭证类别"), QStringLiteral("CoalyYunFeiZF")}, {QStringLiteral("分配表号"), QStringLiteral("W01,")}});
    stageLine(outside(), u"1405", 0, 10);
    ProposedVoucher pending = settlement();
    const GenerationResult waitingMarks = generate(pending);
    ASSERT_TRUE(waitingMarks.written());
    ASSERT_TRUE(waitingMarks.outsidePending);

    // Deletes the newer voucher first. Each deletion gets the voucher's number, date and contents
    // as read just before it.
    for (const GenerationResult& r : {waitingMarks, done})
        EXPECT_EQ(vouchers::VoucherDeletion(db(), {r.autoNum, r.cerID, r.cerDate, vouchers::VoucherAsRead::of(db(), r.autoNum)})
                      .execute(false),
                  vouchers::VoucherDeletion::Outcome::Deleted);
    // Deleting removes the applied claims as well as the waiting ones, so a replay has nothing to
    // do.
    EXPECT_EQ(number(db(), QStringLiteral("SELECT count(*) FROM WBPZClaim")), 0);
    EXPECT_EQ(DocumentVoucherStore(db()).replayClaims(link(), context().setName), 0);
    EXPECT_EQ(settlement().lines().size(), 2) << "the rows of the deleted voucher whose marks never landed";
    // Of the four outside rows two wait again. The two of the first voucher stay used, because
    // deleting a voucher does not take back marks already made on the source.
    EXPECT_EQ(waiting(outside()), 2);
}

// The month in a reference has two digits and the number is not padded, so January 2009 and number
// 12 give 200901-12. In a document list a comma closes an entry: A,B gives A, since B is not
// closed, while a text without a comma counts as one document. An empty entry ends the list, so
// A,,B, gives A, and spaces around names are dropped.
TEST_P(GenerationTest, ReferenceAndDocumentListsAreReadAsTheMarksNeed)
{
    EXPECT_EQ(SourceMarks::reference(QDate(2009, 1, 31), 12), QStringLiteral("200901-12"));
    const std::pair<const char*, QStringList> lists[] = {{"A,B,", {"A", "B"}}, {"A", {"A"}}, {"A,B", {"A"}},
                                                         {"A,,B,", {"A"}},     {"", {}},     {" A,B, ", {"A", "B"}}};
    for (const auto& [list, documents] : lists)
        EXPECT_EQ(SourceMarks::documents(QString::fromLatin1(list)), documents) << list;
}

// The tests above are parameterised and run for the parameters supplied here.
QM_INSTANTIATE_ENGINES(GenerationTest);

} // namespace
} // namespace qm::documents
