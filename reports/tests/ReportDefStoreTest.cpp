/*
 * Checks the store of report definitions directly on the database, without a window: adding,
 * copying, renaming, deleting, listing and the parameter rows. A report is identified by group,
 * name and area, while a group is nothing more than the group name its reports share, across
 * areas. Refusals come back as a result that reads as false and carries a message, whereas errors
 * from the database are thrown. Second connections and threads stand for other workstations that
 * change the same rows in between or at the same moment.
 */
#include "reports/common/ReportDefStore.h"
#include "platform/testing/LockedWrites.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "reports/tests/ReportsFixture.h"

#include <atomic>
#include <thread>
#include <vector>

namespace qm::reports {
namespace {

using testing::ReportsTest;

// Gives each test a store on the fixture's account and a way to count stored rows without going
// through that store.
class ReportDefStoreTest : public ReportsTest {
protected:
    // The base goes first, because the store is built on the account it prepares.
    void SetUp() override
    {
        ReportsTest::SetUp();
        store = std::make_unique<ReportDefStore>(account());
    }

    // Without an area the rows of all areas are counted, which is how a test notices a row written
    // to an area it did not expect. Values are bound as parameters, so group names may contain any
    // character.
    int rows(const QString& group, const QString& name, std::optional<int> area = std::nullopt)
    {
        if (area)
            return count(
                QStringLiteral("SELECT count(*) FROM ReportDef WHERE ClassName = ? AND ReportName = ? AND ReportQuShu = ?"),
                {group, name, *area});
        return count(QStringLiteral("SELECT count(*) FROM ReportDef WHERE ClassName = ? AND ReportName = ?"), {group, name});
    }

    // Held by pointer since the account is not at hand when the fixture object is constructed,
    // just from SetUp on.
    std::unique_ptr<ReportDefStore> store;
};

// Group names are compared across areas and without regard to letter case, although the new row
// would belong to one area.
TEST_P(ReportDefStoreTest, AddRefusesWhatAnyAreaHolds)
{
    report(QStringLiteral("资产负债"), QStringLiteral("资产表"), 2);
    report(QStringLiteral("利润"), kNewReport, 3);

    // A group name that exists only in another area, also in other letter case.
    EXPECT_EQ(store->addGroup(QStringLiteral("资产负债"), 1, kWorkDate).message, QStringLiteral("报表组已存在"));
    // Cash is stored in area 2, and CASH is then refused for area 1.
    report(QStringLiteral("Cash"), QStringLiteral("日报"), 2);
    EXPECT_EQ(store->addGroup(QStringLiteral("CASH"), 1, kWorkDate).message, QStringLiteral("报表组已存在"));
    // A group holding a new report in any area takes no second one.
    EXPECT_EQ(store->addReport(QStringLiteral("利润"), 1, kWorkDate).message, QStringLiteral("新报表已存在,请先处理."));

    // 7 is outside the areas 1 to 3 and is accepted unchanged; the store does not check the area.
    ASSERT_TRUE(store->addGroup(QStringLiteral("现金流量"), 7, kWorkDate));
    // The group has a report in area 2 alone and none in area 1. That is enough for it to exist,
    // so area 1 gets its first report there.
    ASSERT_TRUE(store->addReport(QStringLiteral("资产负债"), 1, kWorkDate));
    const db::RowSet r = account().query(
        QStringLiteral(
            "SELECT MoldBook, MoldDescribe, ReportSave, DateFormat, ReportDate, ReportQuShu FROM ReportDef WHERE ClassName = ?"),
        {QStringLiteral("现金流量")});
    // Adding a group writes one row, its first report; there is no separate record for the group.
    ASSERT_EQ(r.recordCount(), 1);
    EXPECT_EQ(r.text(QStringLiteral("MoldBook")), kNoBook);
    // Empty texts are stored as one blank, not as an empty string or null. A query looking for
    // unset fields must compare with the blank.
    EXPECT_EQ(r.text(QStringLiteral("MoldDescribe")), QStringLiteral(" "));
    EXPECT_EQ(r.text(QStringLiteral("ReportSave")), QStringLiteral(" "));
    EXPECT_EQ(r.text(QStringLiteral("DateFormat")), QStringLiteral(" "));
    EXPECT_EQ(r.date(QStringLiteral("ReportDate")), kWorkDate);
    EXPECT_EQ(r.integer(QStringLiteral("ReportQuShu")), 7) << "the area is stored as it is";
    EXPECT_EQ(rows(QStringLiteral("资产负债"), kNewReport, 1), 1);
}

TEST_P(ReportDefStoreTest, DeleteRemovesTheWindowsAreaOnlyAndLeavesTheParameterRows)
{
    report(QStringLiteral("月报"), QStringLiteral("资产表"), 1);
    report(QStringLiteral("月报"), QStringLiteral("资产表"), 3);
    parameter(QStringLiteral("月报"), QStringLiteral("资产表"), QStringLiteral("资产表"), QStringLiteral("北京2024年3月"));

    // Keeps the row as a window would after reading it, so the second deletion below works from a
    // row that is no longer stored. value() throws if the report is missing.
    const ReportDefRow shown = store->find(QStringLiteral("月报"), QStringLiteral("资产表"), 1).value();
    ASSERT_TRUE(store->deleteReport(shown));
    EXPECT_EQ(rows(QStringLiteral("月报"), QStringLiteral("资产表"), 1), 0);
    EXPECT_EQ(rows(QStringLiteral("月报"), QStringLiteral("资产表"), 3), 1) << "the other area's report stays";
    // Parameter rows carry group and report but no area, so the report of area 3 still goes by
    // them after the one of area 1 is deleted.
    EXPECT_EQ(store->parameterRows(QStringLiteral("月报"), QStringLiteral("资产表")).size(), 1);

    // Deleted meanwhile by another workstation.
    EXPECT_EQ(store->deleteReport(shown).message, QStringLiteral("报表在数据库中不存在，请检查核实。"));
}

TEST_P(ReportDefStoreTest, CopyTakesBookAndDescriptionFromTheStoredRow)
{
    report(QStringLiteral("月报"), QStringLiteral("资产表"), 1, QStringLiteral("D:\\模板\\月报.xlt"), QStringLiteral("每月"));
    // Makes 季报 exist, though in area 2 alone, while 年报 is still unknown to any area.
    report(QStringLiteral("季报"), QStringLiteral("利润表"), 2);

    // The target group must exist already; copying does not create one.
    EXPECT_EQ(store->copyReport(QStringLiteral("月报"), QStringLiteral("资产表"), 1, QStringLiteral("年报"), kWorkDate).message,
              QStringLiteral("新报表类别组不存在."));
    EXPECT_EQ(store->copyReport(QStringLiteral("月报"), QStringLiteral("资产表"), 1, QStringLiteral("月报"), kWorkDate).message,
              QStringLiteral("新报表组中已有该报表, 不能复制."));
    // Into a group that exists only in another area: the copy belongs to the window's area.
    ASSERT_TRUE(store->copyReport(QStringLiteral("月报"), QStringLiteral("资产表"), 1, QStringLiteral("季报"), kWorkDate));
    // Looked up in area 1: the copy takes the area given in the call and not that of the group's
    // other report.
    const std::optional<ReportDefRow> copy = store->find(QStringLiteral("季报"), QStringLiteral("资产表"), 1);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->book, QStringLiteral("D:\\模板\\月报.xlt"));
    EXPECT_EQ(copy->description, QStringLiteral("每月"));

    // The source renamed away by another workstation after the window read it.
    auto other = site().connect(accountName());
    // The second connection changes the name behind the store's back, which shows that the source
    // is read again at copying and not remembered from the copy above.
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE ReportDef SET ReportName = '资产表2' WHERE ClassName = '月报'"));
    // 年报 must exist by now, or the call would be refused for the missing group and the missing
    // source would go untested.
    report(QStringLiteral("年报"), QStringLiteral("现金表"), 1);
    EXPECT_EQ(store->copyReport(QStringLiteral("月报"), QStringLiteral("资产表"), 1, QStringLiteral("年报"), kWorkDate).message,
              QStringLiteral("报表在数据库中不存在，请检查核实。"));
}

// Group and report names name the folders and files of saved reports: none may be empty or lead
// elsewhere, and a group keeps the one spelling it has.
TEST_P(ReportDefStoreTest, NamesThatWouldLeadElsewhereAreRefused)
{
    // Latin names, since the end of this test needs a group whose spelling can differ in letter
    // case.
    report(QStringLiteral("Monthly"), QStringLiteral("资产表"), 1);
    report(QStringLiteral("Yearly"), QStringLiteral("利润表"), 1);
    const ReportDefRow shown = store->find(QStringLiteral("Monthly"), QStringLiteral("资产表"), 1).value();
    // The message column holds the second half of the text. The first half names what was refused,
    // the group or the report, and is put before it at each check.
    const struct {
        const char* name;
        const char* text;
        const char* message;
    } cases[] = {
        {"empty", "  ", "不能为空，请检查核实。"},
        {"a slash", "月报/2024", "不能含有“/”“\\”、制表符或换行符，请检查核实。"},
        {"a backslash", "月报\\2024", "不能含有“/”“\\”、制表符或换行符，请检查核实。"},
        {"a tab", "月\t报", "不能含有“/”“\\”、制表符或换行符，请检查核实。"},
        {"a line break", "月\n报", "不能含有“/”“\\”、制表符或换行符，请检查核实。"},
    };
    // Each text goes through the four ways a name can enter: adding a group, renaming one, the
    // check before saving, and saving itself. Checking just one of them would let a bad name in by
    // another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromUtf8(c.text);
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(store->addGroup(text, 1, kWorkDate).message, QStringLiteral("报表类别名称") + message);
        EXPECT_EQ(store->renameGroup(QStringLiteral("Yearly"), text).message, QStringLiteral("报表类别名称") + message);
        // The check comes without writing; saveDefinition below must refuse the same name by
        // itself, even when this call was left out.
        EXPECT_EQ(store->saveCheck(QStringLiteral("Monthly"), QStringLiteral("资产表"), text, 1).message,
                  QStringLiteral("报表名称") + message);
        EXPECT_EQ(store->saveDefinition(shown, {QStringLiteral("Monthly"), text, {}, {}, 1}).message,
                  QStringLiteral("报表名称") + message);
    }
    // Twenty refused calls, five texts by four ways, have left the two rows from the start.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM ReportDef")), 2) << "nothing written";
    // The group is given as YEARLY and found as Yearly. Stored as typed, the copy would make a
    // third spelling and split the group in two.
    ASSERT_TRUE(store->copyReport(QStringLiteral("Monthly"), QStringLiteral("资产表"), 1, QStringLiteral("YEARLY"), kWorkDate));
    EXPECT_EQ(rows(QStringLiteral("Yearly"), QStringLiteral("资产表")), 1) << "the copy joins the group as it is spelt";
    EXPECT_EQ(count(QStringLiteral("SELECT count(DISTINCT ClassName) FROM ReportDef")), 2);
}

TEST_P(ReportDefStoreTest, RenameMovesTheGroupInEveryArea)
{
    // Two areas share this group, and the parameter row hangs on one of its reports.
    report(QStringLiteral("月报"), QStringLiteral("资产表"), 1);
    report(QStringLiteral("月报"), QStringLiteral("利润表"), 2);
    report(QStringLiteral("季报"), QStringLiteral("利润表"), 2);
    parameter(QStringLiteral("月报"), QStringLiteral("资产表"), QStringLiteral("资产表"), QStringLiteral("北京2024年3月"));

    // A rename onto a group in use is refused, so two groups cannot be merged this way.
    EXPECT_EQ(store->renameGroup(QStringLiteral("月报"), QStringLiteral("季报")).message, QStringLiteral("报表类别已存在"));
    ASSERT_TRUE(store->renameGroup(QStringLiteral("月报"), QStringLiteral("月度报表")));
    // Both rows moved, those of area 1 and area 2, though the call names no area.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM ReportDef WHERE ClassName = ?"), {QStringLiteral("月度报表")}), 2);
    // The reports now have another group name, so these rows are no longer found under the new
    // one; whoever relies on them must know this.
    EXPECT_EQ(store->parameterRows(QStringLiteral("月报"), QStringLiteral("资产表")).size(), 1)
        << "parameter rows stay under the old group";
    // Renamed meanwhile by another workstation: nothing left to rename.
    EXPECT_EQ(store->renameGroup(QStringLiteral("月报"), QStringLiteral("年报")).message,
              QStringLiteral("报表在数据库中不存在，请检查核实。"));
}

TEST_P(ReportDefStoreTest, ListsAndProbes)
{
    report(QStringLiteral("B组"), QStringLiteral("乙"), 1);
    report(QStringLiteral("A组"), QStringLiteral("甲"), 1);
    report(QStringLiteral("A组"), QStringLiteral("丙"), 2);
    // Area 9 is outside the usual range and serves to show which calls still see such a row.
    report(QStringLiteral("C组"), QStringLiteral("丁"), 9);

    QStringList all;
    for (const ReportDefRow& r : store->allReports())
        all << r.group + u'/' + r.name;
    // Sorted by group and then by name, not by area or order of entry: 丙 of area 2 stands before 甲
    // of area 1, and 丁 of area 9 is included.
    EXPECT_EQ(all, (QStringList{QStringLiteral("A组/丙"), QStringLiteral("A组/甲"), QStringLiteral("B组/乙"),
                                QStringLiteral("C组/丁")}));
    // 甲 and 乙. An absent group means all groups of the area, and with A组 given just 甲 is left.
    EXPECT_EQ(store->list({1, std::nullopt}).size(), 2);
    EXPECT_EQ(store->list({1, QStringLiteral("A组")}).size(), 1);
    EXPECT_EQ(store->list({9, std::nullopt}).size(), 1) << "an area outside 1 to 3 is listed only for itself";
    // Without an area the probe looks in all of them and ignores letter case; with area 1 the same
    // report is not found, since 丙 belongs to area 2.
    EXPECT_TRUE(store->reportExists(QStringLiteral("a组"), QStringLiteral("丙")));
    EXPECT_FALSE(store->reportExists(QStringLiteral("A组"), QStringLiteral("丙"), 1));
    // A report in area 9 is enough to make its group exist.
    EXPECT_TRUE(store->groupExists(QStringLiteral("C组")));
    EXPECT_FALSE(store->groupExists(QStringLiteral("D组")));
}

TEST_P(ReportDefStoreTest, TheDatabaseRefusesASecondReportOfOneNameInAnArea)
{
    // Written by the fixture and not by the store, so what refuses the second row is the database
    // itself. Group, name and area together must be unique, and the same pair in area 2 is
    // accepted.
    report(QStringLiteral("月报"), QStringLiteral("资产表"), 1);
    EXPECT_THROW(report(QStringLiteral("月报"), QStringLiteral("资产表"), 1), db::DbError);
    EXPECT_NO_THROW(report(QStringLiteral("月报"), QStringLiteral("资产表"), 2));
}

TEST_P(ReportDefStoreTest, ParameterRowsAreReplacedAsAWholeAndReadByUnitKey)
{
    // An older row under the same report, which has to be gone after the replacement; with it the
    // count below would be three.
    parameter(QStringLiteral("月报"), QStringLiteral("资产表"), QStringLiteral("旧"), QStringLiteral("旧单位"));
    // Handed over with 天津 first, so that the order read back cannot be the order of writing.
    const QVector<ParameterRow> rows = {
        {QStringLiteral("资产表"), QStringLiteral("D:\\U\\天津2024年3月.XLS"), QStringLiteral("天津2024年3月"), QString()},
        {QStringLiteral("利润表"), QStringLiteral("D:\\U\\北京2024年3月.XLS"), QStringLiteral("北京2024年3月"), QString()},
    };
    store->replaceParameterRows(QStringLiteral("月报"), QStringLiteral("资产表"), rows);
    const QVector<ParameterRow> read = store->parameterRows(QStringLiteral("月报"), QStringLiteral("资产表"));
    ASSERT_EQ(read.size(), 2);
    // Reading sorts by the unit key, which puts 北京 before 天津.
    EXPECT_EQ(read[0].unitKey, QStringLiteral("北京2024年3月"));
    EXPECT_EQ(read[1].unitKey, QStringLiteral("天津2024年3月"));
    EXPECT_EQ(read[0].extra, QString()) << "stored as one blank, read trimmed";
    // Asks the table itself, as the trimmed value read through the store no longer shows whether a
    // blank or nothing was stored.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM ReportDefChild WHERE val3 = ' '")), 2);
}

// A row that fails on its way in leaves the rows stored before, every one of them.
TEST_P(ReportDefStoreTest, AFailedReplacementOfParameterRowsKeepsTheOldOnes)
{
    parameter(QStringLiteral("月报"), QStringLiteral("资产表"), QStringLiteral("旧"), QStringLiteral("旧单位"));
    // val0 holds the sheet name. Making it unique is a way to have a chosen row fail in the middle
    // of a replacement.
    qm::testing::locked(account()).execute(QStringLiteral("CREATE UNIQUE INDEX ReportDefChild_Sheet ON ReportDefChild (val0)"));
    // The first and third row name the same sheet, so two rows are already in when the third is
    // turned down.
    const QVector<ParameterRow> rows = {
        {QStringLiteral("资产表"), QStringLiteral("/U/BJ.XLS"), QStringLiteral("BJ"), QString()},
        {QStringLiteral("利润表"), QStringLiteral("/U/BJ.XLS"), QStringLiteral("BJ"), QString()},
        {QStringLiteral("资产表"), QStringLiteral("/U/SH.XLS"), QStringLiteral("SH"), QString()}, // the third fails
    };
    // The kind of exception is left open. What counts is that it reaches the caller and is not
    // swallowed.
    EXPECT_ANY_THROW(store->replaceParameterRows(QStringLiteral("月报"), QStringLiteral("资产表"), rows));
    const QVector<ParameterRow> read = store->parameterRows(QStringLiteral("月报"), QStringLiteral("资产表"));
    // Removing the old rows and adding the new ones must be one transaction. Done in separate
    // steps, the table would now hold the first two new rows and 旧单位 would be lost.
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].unitKey, QStringLiteral("旧单位"));
}

// Workstations adding the same group at once, each on its own connection: one adds it, every
// other is told it exists; none fails on the unique index.
TEST_P(ReportDefStoreTest, SimultaneousAddsOfOneGroupLeaveOneGroup)
{
    // PostgreSQL gets six writers at once, another engine two.
    const int writers = engine() == db::Engine::Postgresql ? 6 : 2;
    // Connection string and settings are copied out before the threads start, so that no thread
    // calls into the fixture's site object.
    const QString connStr = site().connectionString(accountName());
    const db::SiteSettings settings = site().settings();
    // Counted from several threads, so both counters are atomic.
    std::atomic<int> added{0};
    std::atomic<int> told{0};
    // Runs on its own thread with its own connection, as a workstation would; the fixture's
    // connection is not used here.
    auto writer = [&](int w) {
        try {
            auto conn = db::Connection::open(connStr, settings);
            // The areas go round 1, 2, 3: writer 0 gets area 1, writer 2 area 3, writer 3 area 1
            // again. So writers collide both within one area and across areas.
            const common::StoreResult r = ReportDefStore(*conn).addGroup(QStringLiteral("年报"), 1 + w % 3, kWorkDate);
            (r ? added : told)++;
            if (!r) {
                EXPECT_EQ(r.message, QStringLiteral("报表组已存在"));
            }
        } catch (const std::exception& e) {
            // An exception leaving a thread's function would end the whole process, so it is
            // turned into a test failure here. This also catches an error from the unique index.
            ADD_FAILURE() << e.what();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(writers));
    for (int w = 0; w < writers; ++w)
        threads.emplace_back(writer, w);
    // All threads are joined before the counters are read, and before the locals they use by
    // reference go out of scope.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(added.load(), 1);
    // Five on PostgreSQL, one otherwise. Together with the count above, each writer got one of the
    // two answers and none an error.
    EXPECT_EQ(told.load(), writers - 1);
    // The unique index would accept 年报 once in each of the three areas, so a single row shows that
    // the store itself lets one writer check and add before the next.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM ReportDef WHERE ClassName = '年报'")), 1);
}

QM_INSTANTIATE_ENGINES(ReportDefStoreTest);

} // namespace
} // namespace qm::reports
