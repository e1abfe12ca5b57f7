// The race table of reports: each write of a record its windows loaded, with another workstation's
// change landing between the window's read and its write (platform/testing/StaleEditsTest.h).

#include "platform/db/Connection.h"
#include "reports/books/MoldStore.h"
#include "reports/common/ReportDefStore.h"
#include "reports/units/DeptStore.h"
#include "platform/testing/StaleEditsTest.h"

#include <gtest/gtest.h>

namespace qm::reports {
namespace {

using qm::testing::kMoved;
using qm::testing::Meanwhile;

// The prefix tells the stages apart in the checks below: TJ is the unit as loaded, TJS the same
// unit changed meanwhile, TJN the one made anew.
const char* const kUnit = "INSERT INTO DeptDef (Code, PathName, DeptName, ReportHead) VALUES ('01', '报表单位', '天津', 'TJ')";
// Another workstation deletes the unit and adds one of the same place and name.
const char* const kRemadeUnit = "DELETE FROM DeptDef; INSERT INTO DeptDef (Code, PathName, DeptName, ReportHead) "
                                "VALUES ('05', '报表单位', '天津', 'TJN')";

const char* const kReportDef = "INSERT INTO ReportDef (ClassName, ReportName, MoldBook, MoldDescribe, ReportSave, DateFormat, "
                               "ReportQuShu) VALUES ('月报', '资产表', '月报.xlt', ' ', ' ', ' ', 1)";

// Group, name and area equal those of kReportDef, so a search by key finds this report too. Only
// the book and the description show that it is another one.
const char* const kReportReplaced =
    "DELETE FROM ReportDef; INSERT INTO ReportDef (ClassName, ReportName, MoldBook, MoldDescribe, "
    "ReportSave, DateFormat, ReportQuShu) VALUES ('月报', '资产表', '年报.xlt', '年度', ' ', ' ', 1)";
// Run just before kParameterRow, so that this row is the table's only one; the expected counts of
// 2 rest on that.
const char* const kNoParameterRows = "DELETE FROM ReportDefChild";
const char* const kParameterRow = "INSERT INTO ReportDefChild (ClassName, ReportName, val0, val1, val2, val3) "
                                  "VALUES ('月报', '资产表', 'Sheet1', '天津.xls', 'TJ', ' ')";

// The generate page left with "您需要保存当前设置吗?" answered Yes.
QString reportRunSettings(db::Connection& a, const Meanwhile& meanwhile)
{
    reports::ReportDefStore store(a);
    // The result is dropped: the call stands for the page's loading. The save below is given the
    // key and the new settings but nothing that was read, so it writes to whichever report holds
    // that key by then.
    store.runSettings(QStringLiteral("月报"), QStringLiteral("资产表"), 1);
    meanwhile();
    return store
        .saveRunSettings(QStringLiteral("月报"), QStringLiteral("资产表"), 1,
                         {QStringLiteral("资产表2024"), QStringLiteral("yyyy年MM月"), QDate(2024, 3, 31)})
        .message;
}

// The consolidation page left with saving: the rows it loaded and one unit file chosen since.
QString reportParameters(db::Connection& a, const Meanwhile& meanwhile)
{
    reports::ReportDefStore store(a);
    // Read before the other workstation's change, so the list holds 天津.xls; with 北京.xls added, two
    // rows are written. They replace whatever rows the report has at that moment, and a row
    // changed or added in between does not survive.
    QVector<reports::ParameterRow> rows = store.parameterRows(QStringLiteral("月报"), QStringLiteral("资产表"));
    rows.push_back({QStringLiteral("Sheet1"), QStringLiteral("北京.xls"), QStringLiteral("BJ"), {}});
    meanwhile();
    store.replaceParameterRows(QStringLiteral("月报"), QStringLiteral("资产表"), rows);
    // This save hands back no message, so the table rows that use it expect an empty one.
    return {};
}

// The definition page's Save of an edit begun on 资产表 as the page read it.
QString reportDefinitionSave(db::Connection& a, const Meanwhile& meanwhile)
{
    reports::ReportDefStore store(a);
    // This copy goes into the save as the state the edit began from. A report whose book has
    // changed since is refused, while a new DateFormat alone does not stand in the way and is
    // kept. value() throws if the report is not there, so the setup must have inserted it.
    const reports::ReportDefRow edited = store.find(QStringLiteral("月报"), QStringLiteral("资产表"), 1).value();
    meanwhile();
    return store
        .saveDefinition(
            edited, {QStringLiteral("月报"), QStringLiteral("资产表"), QStringLiteral("新月报.xlt"), QStringLiteral("每月"), 1})
        .message;
}

const char* const kNoMolds = "DELETE FROM mold";

// 模板管理's removal of Sheet1 from 月报.xlt, after its question.
QString templateRemoval(db::Connection& a, const Meanwhile& meanwhile)
{
    reports::MoldStore store(a);
    store.all();
    meanwhile(); // the question is open
    // The template is named by book, path and sheet, with no copy of what was read. One removed
    // and added again is therefore removed without a message, whereas one that is gone gives
    // kReportMissing.
    return store.removeTemplate(QStringLiteral("月报.xlt"), QStringLiteral("/报表"), QStringLiteral("Sheet1")).message;
}
// Stored in capitals while the calls ask for 月报.xlt and Sheet1: the rows that use it also hold the
// store to matching names without regard to letter case.
const char* const kMoldTemplate = "INSERT INTO mold (模板册名, 模板册路径, 模板名) VALUES ('月报.XLT', '/报表', 'SHEET1')";

QString unitRename(db::Connection& a, const Meanwhile& meanwhile)
{
    meanwhile(); // the unit 天津 is selected, its new name being typed
    // The unit is named by its place and name alone. One with a new prefix, or made again under
    // the same name, is renamed and keeps its own code and prefix. If no unit has the name any
    // more, nothing is written and the message is empty, unlike a group's rename, which then gives
    // kReportMissing.
    return reports::DeptStore(a).renameUnit({reports::kUnitRoot, QStringLiteral("天津")}, QStringLiteral("天津市")).message;
}

QString groupRename(db::Connection& a, const Meanwhile& meanwhile)
{
    meanwhile(); // the group 月报 is shown, its new name being typed
    // The rename takes the reports that stand under 月报 at the time of the write. When 资产表 has
    // moved to 季报 and 利润表 has come into 月报, it is 利润表 that ends up in 年报. With no report left
    // under the old name, the answer is kReportMissing.
    return reports::ReportDefStore(a).renameGroup(QStringLiteral("月报"), QStringLiteral("年报")).message;
}

// Report 资产表 deleted from the report tree after its question.
QString reportDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    reports::ReportDefStore store(a);
    // The setup adds a single definition, so the first is the one meant. On an empty list value(0)
    // would give a default row instead of failing.
    const reports::ReportDefRow shown = store.allReports().value(0);
    meanwhile();
    return store.deleteReport(shown).message;
}

// A row gives its title, the statements that set the tables up, the edit under test, the other
// workstation's statement, a query with the value it must yield afterwards, and the message the
// edit must return. changedAndKeyTaken shares one setup, edit and message between two such races:
// the record itself is changed, or another record takes over its key.
std::vector<qm::testing::StaleRows> staleRows()
{
    return {
        {"report unit: a new code over a new prefix",
         {kUnit},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             reports::DeptStore store(a);
             const reports::UnitRow read = store.find({reports::kUnitRoot, QStringLiteral("天津")}).value();
             meanwhile();
             // The edit touches just the code and passes the old prefix on, yet it is refused: the
             // row read has TJ while the table has TJS. Written regardless, it would put TJ back
             // over the other workstation's prefix.
             return store.saveUnit(read, QStringLiteral("02"), read.prefix).message;
         },
         "UPDATE DeptDef SET ReportHead = 'TJS' WHERE DeptName = '天津'",
         "SELECT ReportHead FROM DeptDef WHERE DeptName = '天津'",
         QStringLiteral("TJS"),
         kMoved},
        {"report unit: a delete of one given a new prefix while asked",
         {kUnit},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             reports::DeptStore store(a);
             const reports::UnitRow read = store.find({reports::kUnitRoot, QStringLiteral("天津")}).value();
             // The unit was read before the question, so the delete can tell that the user agreed
             // to the removal of a row that looks different by now.
             meanwhile(); // the question is open
             return store.deleteUnit(read).message;
         },
         "UPDATE DeptDef SET ReportHead = 'TJS' WHERE DeptName = '天津'",
         "SELECT ReportHead FROM DeptDef WHERE DeptName = '天津'",
         QStringLiteral("TJS"),
         kMoved},
        {"report unit: a new code over one deleted and made again under its name",
         {kUnit},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             reports::DeptStore store(a);
             const reports::UnitRow read = store.find({reports::kUnitRoot, QStringLiteral("天津")}).value();
             meanwhile();
             // Place and name still fit the unit made anew, but its code 05 and prefix TJN differ
             // from the row read. The query looks at the code because that is what a wrong write
             // would change, from 05 to 02.
             return store.saveUnit(read, QStringLiteral("02"), read.prefix).message;
         },
         kRemadeUnit,
         "SELECT Code FROM DeptDef WHERE DeptName = '天津'",
         QStringLiteral("05"),
         kMoved},
        {"report unit: a delete of one deleted and made again under its name while asked",
         {kUnit},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             reports::DeptStore store(a);
             const reports::UnitRow read = store.find({reports::kUnitRoot, QStringLiteral("天津")}).value();
             meanwhile(); // the question is open
             // Were the unit deleted by name alone, the one made anew would be gone and the query
             // would find no TJN.
             return store.deleteUnit(read).message;
         },
         kRemadeUnit,
         "SELECT ReportHead FROM DeptDef WHERE DeptName = '天津'",
         QStringLiteral("TJN"),
         kMoved},
        {"report unit: a rename of one renamed meanwhile writes nothing",
         {kUnit},
         unitRename,
         "UPDATE DeptDef SET DeptName = '津门' WHERE DeptName = '天津'",
         "SELECT DeptName FROM DeptDef",
         QStringLiteral("津门"),
         QString()},
        {"report unit: a rename of one deleted meanwhile writes nothing",
         {kUnit},
         unitRename,
         "DELETE FROM DeptDef",
         "SELECT count(*) FROM DeptDef",
         0,
         QString()},
        qm::testing::changedAndKeyTaken(
            {kUnit}, unitRename, QString(),
            {"report unit: a rename of one given a new prefix meanwhile renames it, the prefix standing",
             "UPDATE DeptDef SET ReportHead = 'TJS' WHERE DeptName = '天津'",
             "SELECT count(*) FROM DeptDef WHERE DeptName = '天津市' AND ReportHead = 'TJS'", 1},
            {"report unit: a rename of one deleted and made again under its name meanwhile renames that unit", kRemadeUnit,
             "SELECT count(*) FROM DeptDef WHERE DeptName = '天津市' AND ReportHead = 'TJN'", 1}),
        qm::testing::changedAndKeyTaken({kReportDef}, reportDeleted, kMoved,
                                        {"report definition: a delete of one given another book while asked",
                                         "UPDATE ReportDef SET MoldBook = '季报.xlt'", "SELECT MoldBook FROM ReportDef",
                                         QStringLiteral("季报.xlt")},
                                        {"report definition: a delete of one replaced by another report of its name while asked",
                                         kReportReplaced, "SELECT MoldBook FROM ReportDef", QStringLiteral("年报.xlt")}),
        qm::testing::changedAndKeyTaken(
            {kReportDef}, reportRunSettings, {},
            {"report run settings: the page's settings beside a book given meanwhile",
             "UPDATE ReportDef SET MoldBook = '季报.xlt'",
             "SELECT count(*) FROM ReportDef WHERE MoldBook = '季报.xlt' AND DateFormat = 'yyyy年MM月'", 1},
            {"report run settings: the page's settings go to the report of its name, replaced meanwhile", kReportReplaced,
             "SELECT count(*) FROM ReportDef WHERE MoldBook = '年报.xlt' AND DateFormat = 'yyyy年MM月'", 1}),
        qm::testing::changedAndKeyTaken(
            {kReportDef, kNoParameterRows, kParameterRow}, reportParameters, {},
            {"report parameters: the page's rows replace a row changed meanwhile",
             "UPDATE ReportDefChild SET val1 = '天津市.xls'",
             "SELECT count(*) FROM ReportDefChild WHERE val1 IN ('天津.xls', '北京.xls')", 2},
            {"report parameters: the page's rows replace those of a report that took the name meanwhile",
             "DELETE FROM ReportDefChild; DELETE FROM ReportDef; INSERT INTO ReportDef (ClassName, ReportName, MoldBook, "
             "MoldDescribe, ReportSave, DateFormat, ReportQuShu) VALUES ('月报', '资产表', '年报.xlt', '年度', ' ', ' ', 1); "
             "INSERT INTO ReportDefChild (ClassName, ReportName, val0, val1, val2, val3) VALUES ('月报', '资产表', 'Sheet1', "
             "'年报.xls', 'NB', ' ')",
             "SELECT count(*) FROM ReportDefChild", 2}),
        {"report definition: an edit's save beside run settings saved meanwhile",
         {kReportDef},
         reportDefinitionSave,
         "UPDATE ReportDef SET DateFormat = 'yyyy-MM'",
         "SELECT count(*) FROM ReportDef WHERE DateFormat = 'yyyy-MM' AND MoldBook = '新月报.xlt'",
         1,
         {}},
        {"report definition: an edit's save over a report that took the name meanwhile",
         {kReportDef},
         reportDefinitionSave,
         kReportReplaced,
         "SELECT MoldBook FROM ReportDef",
         QStringLiteral("年报.xlt"),
         kMoved},
        {"report definition: an edit's save of one deleted meanwhile",
         {kReportDef},
         reportDefinitionSave,
         "DELETE FROM ReportDef",
         "SELECT count(*) FROM ReportDef",
         0,
         reports::kReportMissing},
        {"template register: a book registered meanwhile under its name",
         {kNoMolds},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             reports::MoldStore store(a);
             // Reads an empty register, so nothing loaded here could warn of the book. The clash
             // has to be found when the book is written.
             store.all();
             meanwhile();
             // 月报.XLT in the same folder counts as the same book, so the whole registration is
             // refused: SHEET9 stays the only template and Sheet1 is not added to it.
             return store.registerBook(QStringLiteral("月报.xlt"), QStringLiteral("/报表"), {QStringLiteral("Sheet1")}).message;
         },
         "INSERT INTO mold (模板册名, 模板册路径, 模板名) VALUES ('月报.XLT', '/报表', 'SHEET9')",
         "SELECT 模板名 FROM mold",
         QStringLiteral("SHEET9"),
         QStringLiteral("模板册名重复！")},
        {"template register: a template added to the book meanwhile",
         {kNoMolds, kMoldTemplate},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             reports::MoldStore store(a);
             store.all();
             meanwhile();
             // SHEET2 has come in meanwhile and equals Sheet2 but for letter case. The count of 2
             // is SHEET1 from the setup plus that row; a third would mean that the template was
             // stored twice.
             return store.addTemplate(QStringLiteral("月报.xlt"), QStringLiteral("/报表"), QStringLiteral("Sheet2")).message;
         },
         "INSERT INTO mold (模板册名, 模板册路径, 模板名) VALUES ('月报.XLT', '/报表', 'SHEET2')",
         "SELECT count(*) FROM mold",
         2,
         QStringLiteral("报表模板已存在，请检查核实。")},
        {"template register: a removal of a template removed and added again meanwhile",
         {kNoMolds, kMoldTemplate},
         templateRemoval,
         "DELETE FROM mold; INSERT INTO mold (模板册名, 模板册路径, 模板名) VALUES ('月报.XLT', '/报表', 'SHEET1')",
         "SELECT count(*) FROM mold",
         0,
         {}},
        {"template register: a removal of a template removed meanwhile",
         {kNoMolds, kMoldTemplate},
         templateRemoval,
         "DELETE FROM mold",
         "SELECT count(*) FROM mold",
         0,
         reports::kReportMissing},
        {"report group: a rename of one renamed meanwhile, another group made under its name, renames that one",
         {kReportDef,
          "INSERT INTO ReportDef (ClassName, ReportName, MoldBook, MoldDescribe, ReportSave, DateFormat, ReportQuShu) "
          "VALUES ('新组', '利润表', '利润表.xlt', ' ', ' ', ' ', 1)"},
         groupRename,
         "UPDATE ReportDef SET ClassName = CASE ClassName WHEN '月报' THEN '季报' ELSE '月报' END",
         "SELECT count(*) FROM ReportDef WHERE (ReportName = '资产表' AND ClassName = '季报') "
         "OR (ReportName = '利润表' AND ClassName = '年报')",
         2,
         QString()},
        {"report group: a rename of one renamed meanwhile is not found",
         {kReportDef},
         groupRename,
         "UPDATE ReportDef SET ClassName = '季报'",
         "SELECT ClassName FROM ReportDef",
         QStringLiteral("季报"),
         reports::kReportMissing},
    };
}

// What the rows write, emptied before each.
const char* const kEmptied[] = {"DeptDef", "ReportDef", "ReportDefChild", "mold"};

// Adds nothing to its base; the type of its own gives these tests their name and lets them be
// instantiated separately.
class ReportsStaleEditsTest : public qm::testing::StaleEditsTest {};

// Not every row ends in a refusal. Edits that carry the loaded row expect kMoved when the fields
// they compare have changed, while those that know the record by name alone are expected to write
// to whatever holds that name now. The message and the query's value in each row settle which of
// the two applies.
TEST_P(ReportsStaleEditsTest, EveryEditRefusesARecordMovedSinceItsRead)
{
    // Rows of the table share the account, so leftovers of one would spoil the counts of the next.
    // A new row that writes to a further table needs that table in kEmptied as well.
    run(staleRows(), kEmptied);
}

QM_INSTANTIATE_ENGINES(ReportsStaleEditsTest);

} // namespace
} // namespace qm::reports
