/*
 * Runs the demo seeding functions against a test database and checks what they leave behind,
 * partly with plain SQL on the tables and partly through the program's own readers and checks. A
 * test first puts in place what its seed builds on, such as accounts, a full chart or earlier
 * seeds, then calls the seed and compares counts and texts. Many of the seeds return how much they
 * added, so a repeated call that returns 0 shows they can be run again on a site that already has
 * its demo data. Dates are passed in as fixed values, which keeps the expected numbers the same on
 * whatever day the tests run. The tests are parametrised by database engine and come to life
 * through the instantiation lines at the end.
 */
#include "accounts/chart/SmallEnterpriseChart.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/opening/OpeningTrialBalance.h"
#include "accounts/tests/AccountsFixture.h"
#include "accounts/tests/OpeningBalancesFixture.h"
#include "core/SignInContext.h"
#include "documents/control/DocumentKind.h"
#include "documents/goods/GoodsQuery.h"
#include "platform/db/RowSet.h"
#include "schema/DimensionRegistry.h"
#include "statistics/sheet/SheetCheck.h"
#include "statistics/sheet/StoredSheetReader.h"
#include "statistics/types/TableTypeStore.h"
#include "tools/qmsite/demo/DemoAssets.h"
#include "tools/qmsite/demo/DemoDimensions.h"
#include "tools/qmsite/demo/DemoGoods.h"
#include "tools/qmsite/demo/DemoIndicators.h"
#include "tools/qmsite/demo/DemoOpeningBalances.h"
#include "tools/qmsite/demo/DemoPartners.h"
#include "tools/qmsite/demo/DemoReports.h"
#include "tools/qmsite/demo/DemoSheets.h"
#include "tools/qmsite/demo/DemoTableTypes.h"
#include "tools/qmsite/demo/DemoTemplateBook.h"

#include <QDir>
#include <QTemporaryDir>

using namespace qm::tools;
using qm::accounts::testing::AccountsTest;
using qm::accounts::testing::OpeningBalancesTest;

namespace {

// The demo seeds of the accounts' windows, each on a small chart of its own.
class DemoPartnersTest : public AccountsTest {};
// The empty class bodies matter: GoogleTest takes the fixture's class name as the suite name, so a
// class per seed keeps the suites apart, and each needs its own instantiation line below.
class DemoDimensionsTest : public AccountsTest {};
class DemoOpeningBalancesTest : public OpeningBalancesTest {};
class DemoIndicatorsTest : public AccountsTest {};
class DemoAssetsTest : public AccountsTest {};
class DemoGoodsTest : public AccountsTest {};
class DemoReportsTest : public AccountsTest {};

} // namespace

TEST_P(DemoPartnersTest, DemoPartnersAreOpenedUnderReceivablesAndPayables)
{
    // The partners are opened under codes that begin with these two, so both parent accounts go
    // into the chart before the seed runs.
    addAccount("1122", "应收账款", "YSZK", false, true);
    addAccount("2202", "应付账款", "YFZK", false, true);
    // The result counts partners, not rows: the same run leaves four sub-accounts under 1122 and
    // four under 2202, eight Category rows for a result of 4.
    EXPECT_EQ(addDemoPartners(db()), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Category WHERE Code LIKE '1122-%' AND wldw = 1")), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Category WHERE Code LIKE '2202-%' AND wldw = 1")), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM InCostmer")), 1);
    EXPECT_EQ(addDemoPartners(db()), 0) << "a second run adds nothing";
}

// GRHS_ID is the coal kinds list of the coal documents, not a dimension.
TEST_P(DemoDimensionsTest, CoalKindsAreAListOfTheirOwn)
{
    addAccount("1001", "库存现金", "KCXJ");
    addDemoDimensions(db());
    EXPECT_FALSE(qm::schema::DimensionRegistry(db()).itemTable(QStringLiteral("GRHS_ID"))) << "no dimension of that name";
    EXPECT_FALSE(db().columnExists(QStringLiteral("Category"), QStringLiteral("GRHS_ID")));
    // The insert shows that the table exists and takes rows. With the count of 1 below it also
    // shows that the seed left the table empty, since a single seeded row would make the count 2
    // or clash with this one.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GRHS_ID (ID, NAME) VALUES (1, '原煤')"));
    EXPECT_EQ(text(QStringLiteral("SELECT NAME FROM GRHS_ID WHERE ID = 1")), QStringLiteral("原煤"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GRHS_ID")), 1) << "the demo seeds no coal kinds";
}

TEST_P(DemoDimensionsTest, DemoItemsForEveryWindow)
{
    addAccount("1001", "库存现金", "KCXJ");
    // The seed links item 1 to this account, which the ItemCate check below looks for, so 5001 has
    // to be in the chart beforehand.
    addAccount("5001", "生产成本", "SCCB");
    addDemoDimensions(db());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM BMHS_ID WHERE PreItem = 3")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM XMHS_ID")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM ItemCate WHERE ItemID = 1 AND CateCode = '5001'")), 1);
    // Here count() just reads the single number the query yields: the Lock value of item 1, not a
    // number of rows. The cashrun_ID check below reads a column the same way.
    EXPECT_EQ(count(QStringLiteral("SELECT Lock FROM XMHS_ID WHERE ID = 1")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM cashrunoffName")), 5);
    EXPECT_EQ(count(QStringLiteral("SELECT cashrun_ID FROM Category WHERE Code = '1001'")), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT ZJM FROM XMHS_ID WHERE ID = 3")), QStringLiteral("CFGZ"));
}

TEST_P(DemoAssetsTest, CategoriesAndMethodsWithTheirAccounts)
{
    qm::accounts::SmallEnterpriseChart::install(db());
    const QDate today(2024, 7, 15);
    EXPECT_EQ(addDemoAssets(db(), today), 18);
    // This has to be checked before the month's purchase is added, because that purchase brings in
    // a card without a PingZhengHao and the count would then be 1.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCDJB WHERE PingZhengHao IS NULL")), 0)
        << "the cards of the opening balances count as booked";
    EXPECT_EQ(addDemoMonthsPurchase(db(), today), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZClbb WHERE PreItem = 1")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(DISTINCT LeiBie) FROM GDZCbddm")), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT count(DISTINCT dyCate) FROM GDZCbddm")), 6);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCbddm WHERE LeiBie = 'zengjia' AND dyCate = '1601'")), 0)
        << "an increase voucher moves the asset from another account";
    // The highest ID is 9 across all LeiBie values together, so the numbering doesn't start again
    // for each of the four.
    EXPECT_EQ(count(QStringLiteral("SELECT max(ID) FROM GDZCbddm")), 9) << "one number range";
    // Three cards come from the asset seed and one from the month's purchase: 3 + 1 = 4, of which
    // only the purchase's is still without a PingZhengHao.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCDJB")), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCDJB WHERE PingZhengHao IS NULL")), 1)
        << "the cards of the opening balances count as booked; the month's purchase awaits its voucher";
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCsybm")), 5);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZChskm WHERE BianHao = '00000002'")), 2);
    // The repeat runs after the purchase was added, so it also shows that an extra card doesn't
    // lead the seed to add its own again.
    EXPECT_EQ(addDemoAssets(db(), today), 0) << "a second run adds nothing";
}

// Every document kind the demo's bill types open finds goods in its picker: the sales and
// purchase bills, the receipt (class 3) and the payment (class 4 or 5), whose pickers were empty
// and whose save refused every line.
TEST_P(DemoGoodsTest, EveryDocumentKindFindsGoods)
{
    EXPECT_EQ(addDemoGoods(db()), 9);
    const struct {
        const char* kind;
        const qm::documents::DocumentKind& document;
        QStringList goods;
    } kinds[] = {
        {"销售(应收款)单", qm::documents::DocumentKind::salesBill(), {"水泥", "盘螺", "螺纹钢"}},
        {"采购(应付款)单", qm::documents::DocumentKind::purchaseBill(), {"水泥", "盘螺", "砂石", "螺纹钢"}},
        {"收款单", qm::documents::DocumentKind::receipt(), {"水泥", "盘螺", "螺纹钢"}},
        {"付款单", qm::documents::DocumentKind::payment(), {"水泥", "盘螺", "砂石", "装卸费", "运输费", "螺纹钢"}},
    };
    for (const auto& k : kinds) {
        QStringList names;
        // The picker is asked with the document kind's own classes and an empty second condition,
        // so the classes alone decide which goods come back.
        for (qm::db::RowSet rs = qm::documents::GoodsQuery::goods(db(), {k.document.classes, {}}); !rs.eof(); rs.moveNext())
            names << rs.text(QStringLiteral("Name"));
        // Both lists are sorted before they are compared, so neither the query's order nor the
        // order typed in the table matters. A missing, extra or doubled name still fails.
        names.sort();
        QStringList expected = k.goods;
        expected.sort();
        EXPECT_EQ(names, expected) << k.kind;
    }
    EXPECT_EQ(addDemoGoods(db()), 0) << "a second run adds nothing";
}

TEST_P(DemoOpeningBalancesTest, DemoBalancesPassTheTrialBalance)
{
    qm::accounts::SmallEnterpriseChart::install(db());
    addDemoOpeningBalances(db());
    // Without this the trial balance could pass simply because there was nothing to add up.
    EXPECT_GT(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus")), 2);
    for (const qm::accounts::TrialCheck& check : qm::accounts::OpeningTrialBalance(db()).all())
        EXPECT_TRUE(check.passed) << check.text.toStdString();
}

TEST_P(DemoIndicatorsTest, TwoGroupsWithFourIndicatorsAndTwoFlags)
{
    // Eight is the whole tree: 2 groups, 4 indicators and 2 flags, which the three counts below
    // tell apart by Detail, Tjzb and PreItem.
    EXPECT_EQ(addDemoIndicators(db()), 8);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM sldgZHiBiao WHERE Detail = 1 AND Tjzb = 1 AND ValuTYPE > 0")), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM sldgZHiBiao WHERE Detail = 1 AND Tjzb = 0 AND Tjbzllen > 0")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM sldgZHiBiao WHERE Detail = 0 AND PreItem IS NULL")), 2);
    EXPECT_EQ(text(QStringLiteral("SELECT Code FROM sldgZHiBiao WHERE NAME = '能源类别'")), QStringLiteral("B0003"));
    EXPECT_EQ(addDemoIndicators(db()), 0) << "a second run adds nothing";
}

TEST_P(DemoIndicatorsTest, TableTypesOfEveryLayoutWithTemplateRows)
{
    // The indicators come first because the template rows of the table types refer to them through
    // ZBID.
    addDemoIndicators(db());
    EXPECT_EQ(addDemoTableTypes(db()), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT count(DISTINCT jichuBS) FROM sldgJiChuBiaoLX WHERE Detail = 1")), 3);
    EXPECT_EQ(text(QStringLiteral("SELECT PathName FROM sldgJiChuBiaoLX WHERE Code = '1001-3'")),
              QStringLiteral("工业统计\\产品产量表"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM BM_FZ")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM sldgJiChuBiaoLX WHERE BM_FZ = 1 AND BM_FZ_dir = 0 AND BBLB_FZ_dir = 1")),
              3);
    // A heading and the six indicators and flags on the fixed and the mixed type, none on the free one.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMB WHERE code = '1001-1'")), 7);
    // The condition on ZBID leaves out the heading, so a type with 7 template rows gives 6 here: 4
    // indicators and 2 flags.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMB WHERE code = '1001-3' AND ZBID > 0")), 6);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMB WHERE code = '1001-2'")), 0);
    EXPECT_EQ(addDemoTableTypes(db()), 0) << "a second run adds nothing";
}

// A demo sheet opened and saved unchanged passes every check of the save: the sheet's report
// category, each row's department, each flag row's text of its flag's length.
TEST_P(DemoIndicatorsTest, DemoSheetsPassTheChecksOfTheirSave)
{
    const QDate workDate(2024, 3, 15);
    // The work date is also held in a global, which is set before any seed runs so that code
    // reading it sees the same day as the code that is handed workDate.
    qm::gWorkDate = workDate;
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?, JianZhangM = 1"), {QDate(2024, 1, 1)});
    // The order of these seeds counts: sheets are filled from table types, whose rows come from
    // the indicators, and their rows carry departments, which the dimensions supply.
    addDemoDimensions(db());
    addDemoIndicators(db());
    addDemoTableTypes(db());
    ASSERT_EQ(addDemoSheets(db(), QStringLiteral("demo[演示用户]"), workDate), 4);
    qm::statistics::TableTypeStore types(db());
    const qm::db::RowSet sheets = db().query(QStringLiteral("SELECT AutoNum, code FROM sldgjichubiaoMaster ORDER BY AutoNum"));
    ASSERT_EQ(sheets.recordCount(), 4);
    int flagRows = 0;
    for (int i = 0; i < sheets.recordCount(); ++i) {
        // Column 1 is the type's code. It is trimmed so that padding around the stored text can't
        // spoil the lookup.
        const std::optional<qm::statistics::TableTypeRecord> type =
            types.find(qm::db::RowSet::toText(sheets.valueAt(i, 1)).trimmed());
        // ASSERT rather than EXPECT, because the optional is dereferenced just below; the same
        // holds for the sheet.
        ASSERT_TRUE(type);
        const std::optional<qm::statistics::SheetModel> sheet =
            qm::statistics::StoredSheetReader(db()).read(*type, sheets.valueAt(i, 0).toInt());
        ASSERT_TRUE(sheet);
        SCOPED_TRACE(sheet->header.number.toStdString());
        // The sheet's own date is passed as the date being saved, which stands for a save with
        // nothing changed. An empty result means that every check passed.
        const std::optional<qm::statistics::SheetCheckFailure> failure =
            qm::statistics::SheetCheck::run(*sheet, sheet->header.date, workDate);
        // The message after << is evaluated only when the expectation fails, so failure is never
        // dereferenced while empty.
        EXPECT_FALSE(failure) << failure->text.toStdString();
        // Not every layout need have a fixed part, so its presence is asked before the part is
        // fetched.
        if (sheet->hasPart(qm::statistics::SheetPart::Kind::Fixed)) {
            const qm::statistics::SheetPart& fixed = sheet->part(qm::statistics::SheetPart::Kind::Fixed);
            // Rows are numbered from 1 and lastRow() is included. An active row without an
            // indicator is counted as a flag row.
            for (int r = 1; r <= fixed.lastRow(); ++r)
                if (fixed.row(r).active() && !fixed.row(r).indicator())
                    ++flagRows;
        }
    }
    // If no sheet had a flag row, the check of flag texts above would have passed without testing
    // anything.
    EXPECT_GT(flagRows, 0) << "the demo's flags stand on its sheets";
}

TEST_P(DemoReportsTest, ReportGroupsInEveryAreaAndCodedUnits)
{
    EXPECT_EQ(addDemoReports(db(), QDate(2024, 3, 15)), 11);
    EXPECT_EQ(count(QStringLiteral("SELECT count(DISTINCT ReportQuShu) FROM ReportDef")), 3);
    EXPECT_EQ(text(QStringLiteral("SELECT Code FROM DeptDef WHERE ReportHead = '朝阳'")), QStringLiteral("0101"));
    // The path is the names above the unit run together without a separator, and the unit's own
    // ReportHead isn't part of it.
    EXPECT_EQ(text(QStringLiteral("SELECT PathName FROM DeptDef WHERE ReportHead = '朝阳'")),
              QStringLiteral("报表单位北京分公司"));
    EXPECT_EQ(text(QStringLiteral("SELECT DeptName FROM DeptDef WHERE ReportHead = 'SH'")), QStringLiteral("上海分部"));
    EXPECT_EQ(addDemoReports(db(), QDate(2024, 3, 15)), 0) << "a second run adds nothing";
}

// The shipped book saved as an Excel template in the report folder, stored, one finance report
// of group 月报 per sheet and the units' consolidation 利润 of the statistical ledger; the units'
// books of two months beside it.
TEST_P(DemoReportsTest, TheTemplateBookIsStoredWithItsReports)
{
    QTemporaryDir folder;
    // The 3 are reports: two of class 月报, one per sheet of the book, and the consolidation 利润,
    // both checked below.
    EXPECT_EQ(addDemoTemplateBook(db(), QStringLiteral("demo[演示用户]"), folder.path(), QDate(2024, 3, 15)), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM ReportDef WHERE ClassName = '下级汇总' AND ReportName = '利润' "
                                   "AND ReportQuShu = 3")),
              1);
    // Two units times two months, the given one and the one before: for 15 March 2024 that makes
    // BJ and SH for February and March, 4 files.
    EXPECT_EQ(addDemoUnitBooks(folder.path(), QDate(2024, 3, 15)), 4);
    // Sorting by name gives the listing a fixed order to compare with: BJ before SH, then month 2
    // before 3.
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("来件"))).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("BJ2024年2月.xls"), QStringLiteral("BJ2024年3月.xls"),
                           QStringLiteral("SH2024年2月.xls"), QStringLiteral("SH2024年3月.xls")}));
    EXPECT_EQ(addDemoUnitBooks(folder.path(), QDate(2024, 3, 15)), 0);
    // The template's full file path serves as the MoldBook key, so the rows can be found only with
    // this run's temporary folder in the path.
    const QString book = folder.filePath(QStringLiteral("月报/月报.xlt"));
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT MoldExcelFile FROM ReportMold WHERE MoldBook = ?"), {book})
                    .toByteArray()
                    .startsWith("\xD0\xCF\x11\xE0"));
    EXPECT_EQ(
        count(QStringLiteral("SELECT count(*) FROM ReportDef WHERE ClassName = '月报' AND ReportQuShu = 1 AND MoldBook = ?"),
              {book}),
        2);
    // The text follows from the date passed to the seed: 15 March 2024 becomes 2024年3月, on both of
    // the book's reports.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM ReportDef WHERE ClassName = '月报' AND DateFormat = '2024年3月'")), 2)
        << "the month's date text, which finds last month's saved report";
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("月报"))).entryList(QDir::Files), QStringList{QStringLiteral("月报.xlt")})
        << "no template saved as a month's report";
    EXPECT_EQ(addDemoTemplateBook(db(), QStringLiteral("demo[演示用户]"), folder.path(), QDate(2024, 3, 15)), 0);
}

// A TEST_P body doesn't run until its suite is instantiated, so a new fixture class needs a line
// here as well.
QM_INSTANTIATE_ENGINES(DemoPartnersTest);
QM_INSTANTIATE_ENGINES(DemoIndicatorsTest);
QM_INSTANTIATE_ENGINES(DemoDimensionsTest);
QM_INSTANTIATE_ENGINES(DemoOpeningBalancesTest);
QM_INSTANTIATE_ENGINES(DemoAssetsTest);
QM_INSTANTIATE_ENGINES(DemoGoodsTest);
QM_INSTANTIATE_ENGINES(DemoReportsTest);
