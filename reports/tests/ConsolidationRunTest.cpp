#include "reports/consolidate/ConsolidationRun.h"
#include "reports/common/Prompts.h"
#include "reports/common/SharedFile.h"
#include "reports/consolidate/UnitFileNames.h"

#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/testing/ScriptedDialogs.h"
#include "vouchers/formula/FormulaContext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm::reports {
namespace {

using Rows = QVector<QStringList>;

// A template book in a report folder and unit books outside it, each unit book's 利润表 holding
// the unit's figure in B1. The template's 利润表 transcribes and sums the units; 资产表 takes
// the month before's B5; 利润 is a stray sheet whose name is part of a report's name.
class ConsolidationRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(reports.isValid() && units.isValid());
        book = reports.filePath(QStringLiteral("汇总.xlt"));
        office::Workbook made = office.addWorkbook();
        made.worksheet(1).setName(QStringLiteral("利润表"));
        write(made.worksheet(1), {{QStringLiteral(":下级单位"), QStringLiteral(":sub(下级单位!B1)")},
                                  {},
                                  {QStringLiteral("合计"), QStringLiteral(":sum(下级单位!B1)")}});
        write(made.addWorksheet(QStringLiteral("资产表")), {{QStringLiteral(":下级单位"), QStringLiteral(":sub(下级单位!B1)")},
                                                            {},
                                                            {QStringLiteral("上月"), QStringLiteral(":上月!B5")}});
        made.addWorksheet(QStringLiteral("利润")).range(QStringLiteral("B1")).setValue(100);
        made.saveAs(book);
        made.close();
    }

    static void write(const office::Worksheet& sheet, const Rows& rows)
    {
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                sheet.cells(r + 1, c + 1).setValue(rows[r][c]);
    }
    // A unit's book of sheets each holding `figure` in B1; its parameter rows, as the page makes them.
    QVector<ParameterRow> unitBook(const QString& file, const QStringList& sheets, double figure)
    {
        const QString path = units.filePath(file);
        office::Workbook b = office.addWorkbook();
        QVector<ParameterRow> rows;
        for (int i = 0; i < sheets.size(); ++i) {
            office::Worksheet s = i == 0 ? b.worksheet(1) : b.addWorksheet(sheets[i]);
            s.setName(sheets[i]);
            s.range(QStringLiteral("B1")).setValue(figure + i);
            rows.push_back({sheets[i], path.toUpper(), QFileInfo(file).completeBaseName().toUpper(), QString()});
        }
        b.saveAs(path);
        b.close();
        return rows;
    }
    ConsolidationRequest request(const QString& dateText, bool wholeGroup = true, bool reportFiles = false) const
    {
        return {QStringLiteral("月报"), dateText, reports.path(), wholeGroup, reportFiles};
    }
    // The summary file written; none when the run wrote nothing.
    std::optional<QString> run(const QVector<ConsolidationReport>& list, const QVector<ParameterRow>& rows,
                               const QStringList& unitKeys, const ConsolidationRequest& r)
    {
        ConsolidationRun c(office, context, ReportPaths(reports.path()));
        c.setNotice([](const RunNotice& notice) { showNotice(notice, nullptr); });
        const common::StoreValue<QString> summary = c.run(list, rows, unitKeys, r);
        EXPECT_TRUE(summary) << summary.result.message.toStdString();
        return summary.value.isEmpty() ? std::nullopt : std::optional<QString>(summary.value);
    }
    ConsolidationReport report(const QString& name) const { return {name, book, QStringLiteral("月报")}; }
    Rows shown(const QString& file, const QString& sheet, int rows, int columns)
    {
        office::Workbook b = office.openWorkbook(file);
        Rows out = b.worksheet(sheet).range(1, 1, rows, columns).formulas();
        b.close();
        return out;
    }
    QStringList sheetNames(const QString& file)
    {
        office::Workbook b = office.openWorkbook(file);
        QStringList names;
        for (int i = 1; i <= b.worksheetCount(); ++i)
            names << b.worksheet(i).name();
        b.close();
        return names;
    }

    QTemporaryDir reports;
    QTemporaryDir units;
    QString book;
    office::Application office;
    formula::FormulaContext context;
    qm::testing::ScriptedDialogs dialogs;
};

// Units A and AB, whose keys hold one another and whose rows come in either order, each get
// their own sheet; the unit book's sheet is the one named by the report before one that holds
// the name; the stray template sheet 利润 is no unit; the report files hold the computed sheet
// and its unit sheets.
TEST_F(ConsolidationRunTest, EachUnitItsOwnSheet)
{
    QVector<ParameterRow> rows =
        unitBook(QStringLiteral("AB.xls"), {QStringLiteral("利润表(2008年2月)"), QStringLiteral("利润表")}, 20);
    rows += unitBook(QStringLiteral("A.xls"), {QStringLiteral("利润表")}, 1);
    const std::optional<QString> summary =
        run({report(QStringLiteral("利润表"))}, rows, {QStringLiteral("A"), QStringLiteral("AB")},
            request(QStringLiteral("2008年2月"), true, true));
    ASSERT_TRUE(summary);
    EXPECT_EQ(*summary, QDir(reports.path()).filePath(QStringLiteral("月报2008年2月.xls")));
    EXPECT_EQ(shown(*summary, QStringLiteral("利润表"), 4, 2), (Rows{{QStringLiteral("A"), QStringLiteral("1")},
                                                                     {QStringLiteral("AB"), QStringLiteral("21")},
                                                                     {QString(), QString()},
                                                                     {QStringLiteral("合计"), QStringLiteral("22")}}));
    EXPECT_EQ(sheetNames(*summary), QStringList{QStringLiteral("利润表")});
    const QString own = QDir(reports.path()).filePath(QStringLiteral("月报利润表2008年2月.xls"));
    EXPECT_EQ(sheetNames(own), (QStringList{QStringLiteral("利润表"), QStringLiteral("A"), QStringLiteral("AB")}));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
}

// Another workstation writing the summary longer than the run waits: the run is refused with
// the busy message and leaves the summary as that workstation has it.
TEST_F(ConsolidationRunTest, ASummaryBeingWrittenElsewhereRefusesTheRun)
{
    const QVector<ParameterRow> rows = unitBook(QStringLiteral("A.xls"), {QStringLiteral("利润表")}, 1);
    const ConsolidationRequest r = request(QStringLiteral("2008年2月"));
    const QString target = ConsolidationRun::summaryFile(r);
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const common::StoreValue<SharedFile::Lock> held = SharedFile(target).lock();
    ASSERT_TRUE(held);

    ConsolidationRun c(office, context, ReportPaths(reports.path()));
    c.setLockWait(std::chrono::milliseconds(50));
    const common::StoreValue<QString> summary = c.run({report(QStringLiteral("利润表"))}, rows, {QStringLiteral("A")}, r);
    EXPECT_FALSE(summary);
    EXPECT_EQ(summary.result.message, SharedFile(target).busyText());
    EXPECT_EQ(summary.result.icon, ui::Icon::Exclamation);
    EXPECT_TRUE(summary.value.isEmpty());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
}

// A report no unit matched does not complete its fill: it stays out of the summary and gets no
// file of its own. A missing template book is told and passed over; a run in which no report
// reached the summary writes none.
TEST_F(ConsolidationRunTest, UnfinishedAndMissingReportsStayOut)
{
    QVector<ParameterRow> rows = unitBook(QStringLiteral("BJ2008年2月.xls"), {QStringLiteral("利润表")}, 1);
    rows += unitBook(QStringLiteral("SH2008年2月.xls"), {QStringLiteral("利润表")}, 2);
    const QStringList keys{QStringLiteral("BJ2008年2月"), QStringLiteral("SH2008年2月")};
    const QString gone = reports.filePath(QStringLiteral("无.xlt"));
    const std::optional<QString> summary = run({{QStringLiteral("现金表"), gone, QStringLiteral("月报")},
                                                report(QStringLiteral("利润表")),
                                                report(QStringLiteral("资产表"))},
                                               rows, keys, request(QStringLiteral("2008年2月"), true, true));
    ASSERT_TRUE(summary);
    EXPECT_EQ(sheetNames(*summary), QStringList{QStringLiteral("利润表")});
    EXPECT_EQ(shown(*summary, QStringLiteral("利润表"), 2, 2),
              (Rows{{QStringLiteral("BJ"), QStringLiteral("1")}, {QStringLiteral("SH"), QStringLiteral("2")}}))
        << "the unit sheets are named by the prefixes alone";
    EXPECT_FALSE(QFile::exists(QDir(reports.path()).filePath(QStringLiteral("月报资产表2008年2月.xls"))));
    EXPECT_EQ(dialogs.texts(), (QStringList{QStringLiteral("模板册名<") + gone + QStringLiteral(">不存在，请进行编辑检查。"),
                                            QStringLiteral("文件名、SHEET名字与汇总表不匹配，不能进行数据处理，请检查。")}));

    QFile::remove(*summary);
    EXPECT_FALSE(run({report(QStringLiteral("资产表"))}, rows, keys, request(QStringLiteral("2008年2月"))));
    EXPECT_FALSE(QFile::exists(*summary)) << "no summary without a sheet";
}

// A one-report run replaces that report's sheet in the group's summary of the date and keeps the
// others; a whole-group run replaces the file. January's 上月 is December's summary.
TEST_F(ConsolidationRunTest, OneReportIntoAnExistingSummaryAndJanuary)
{
    {
        office::Workbook december = office.addWorkbook();
        december.worksheet(1).setName(QStringLiteral("资产表"));
        december.worksheet(1).range(QStringLiteral("B5")).setValue(40);
        december.addWorksheet(QStringLiteral("其他表")).range(QStringLiteral("A1")).setValue(QStringLiteral("留"));
        december.saveAs(QDir(reports.path()).filePath(QStringLiteral("月报2007年12月.xls")));
        december.close();
        QFile::copy(QDir(reports.path()).filePath(QStringLiteral("月报2007年12月.xls")),
                    QDir(reports.path()).filePath(QStringLiteral("月报2008年1月.xls")));
    }
    QVector<ParameterRow> rows = unitBook(QStringLiteral("BJ2008年1月.xls"), {QStringLiteral("资产表")}, 1);
    rows += unitBook(QStringLiteral("SH2008年1月.xls"), {QStringLiteral("资产表")}, 2);
    const QStringList keys{QStringLiteral("BJ2008年1月"), QStringLiteral("SH2008年1月")};
    const std::optional<QString> summary =
        run({report(QStringLiteral("资产表"))}, rows, keys, request(QStringLiteral("2008年1月"), false));
    ASSERT_TRUE(summary);
    EXPECT_EQ(sheetNames(*summary), (QStringList{QStringLiteral("资产表"), QStringLiteral("其他表")}));
    EXPECT_EQ(shown(*summary, QStringLiteral("资产表"), 4, 2)[3], (QStringList{QStringLiteral("上月"), QStringLiteral("40")}));

    ASSERT_TRUE(run({report(QStringLiteral("资产表"))}, rows, keys, request(QStringLiteral("2008年1月"), true)));
    EXPECT_EQ(sheetNames(*summary), QStringList{QStringLiteral("资产表")}) << "a whole-group run replaces the file";
}

// Two workstations consolidate one report each into the group's summary of one date: the one
// that saves last finds the other's save and puts its sheet into that file, so both stay.
TEST_F(ConsolidationRunTest, TwoWorkstationsConsolidatingIntoOneSummaryKeepBothSheets)
{
    {
        office::Workbook january = office.addWorkbook();
        january.worksheet(1).setName(QStringLiteral("资产表"));
        january.worksheet(1).range(QStringLiteral("B5")).setValue(40);
        january.saveAs(QDir(reports.path()).filePath(QStringLiteral("月报2008年1月.xls")));
        january.close();
    }
    QVector<ParameterRow> rows =
        unitBook(QStringLiteral("BJ2008年2月.xls"), {QStringLiteral("利润表"), QStringLiteral("资产表")}, 1);
    rows += unitBook(QStringLiteral("SH2008年2月.xls"), {QStringLiteral("利润表"), QStringLiteral("资产表")}, 2);
    const QStringList keys{QStringLiteral("BJ2008年2月"), QStringLiteral("SH2008年2月")};
    formula::FormulaContext otherContext;
    bool otherSaved = false;
    ConsolidationRun first(office, context, ReportPaths(reports.path()));
    // The other workstation's run lands while the first fills its sheet.
    first.setProgress([&](int, int) {
        if (otherSaved)
            return;
        otherSaved = true;
        ConsolidationRun other(office, otherContext, ReportPaths(reports.path()));
        ASSERT_FALSE(other.run({report(QStringLiteral("资产表"))}, rows, keys, request(QStringLiteral("2008年2月"), false))
                         .value.isEmpty());
    });
    const common::StoreValue<QString> saved =
        first.run({report(QStringLiteral("利润表"))}, rows, keys, request(QStringLiteral("2008年2月"), false));
    ASSERT_TRUE(saved);
    const std::optional<QString> summary = saved.value;
    ASSERT_FALSE(summary->isEmpty());
    ASSERT_TRUE(otherSaved);
    EXPECT_EQ(sheetNames(*summary), (QStringList{QStringLiteral("资产表"), QStringLiteral("利润表")}));
    EXPECT_EQ(shown(*summary, QStringLiteral("利润表"), 4, 2)[3], (QStringList{QStringLiteral("合计"), QStringLiteral("3")}));
    EXPECT_EQ(shown(*summary, QStringLiteral("资产表"), 4, 2)[3], (QStringList{QStringLiteral("上月"), QStringLiteral("40")}));
}

// The demo's consolidation 利润 of the units BJ and SH: the summary's sheet, four columns wide,
// prints on one page with the template's Chinese footer, as the summary file and the report file
// that hold it, never on the office's English default page (two pages, "Page 1").
TEST_F(ConsolidationRunTest, TheDemoSummaryPrintsOnePageWithTheTemplatesFooter)
{
    const QString demo = QStringLiteral(QM_TEST_SOURCE_DIR "/../../data/Report/demo/");
    const auto saveAs = [&](const QString& source, const QString& target) {
        office::Workbook b = office.openWorkbook(demo + source);
        b.saveAs(target);
        b.close();
    };
    saveAs(QStringLiteral("月报.fods"), book);
    QVector<ParameterRow> rows;
    QStringList keys;
    for (const QString& unit : {QStringLiteral("BJ"), QStringLiteral("SH")}) {
        const QString file = units.filePath(unit + QStringLiteral("2008年2月.xls"));
        saveAs(unit + QStringLiteral(".fods"), file);
        rows.push_back({QStringLiteral("利润表"), file.toUpper(), unit + QStringLiteral("2008年2月"), QString()});
        keys << unit + QStringLiteral("2008年2月");
    }
    const std::optional<QString> summary =
        run({report(QStringLiteral("利润"))}, rows, keys, request(QStringLiteral("2008年2月"), true, true));
    ASSERT_TRUE(summary) << dialogs.texts().join(u'|').toStdString();
    for (const QString& file : {*summary, QDir(reports.path()).filePath(QStringLiteral("月报利润2008年2月.xls"))}) {
        office::Workbook b = office.openWorkbook(file);
        const QString pdf = QDir(units.path()).filePath(QStringLiteral("利润.pdf"));
        b.worksheet(QStringLiteral("利润")).exportPdf(pdf);
        b.close();
        const QString text = qm::testing::PrintCapture::pdfText(pdf);
        EXPECT_EQ(text.count(u'\f'), 1) << "one page: " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("上月营业利润"))) << text.toStdString();
        EXPECT_TRUE(QString(text).remove(u' ').contains(QStringLiteral("第1页"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("Page"))) << text.toStdString();
    }
    // The units' sheets in the report file print as the units sent them, without the office's
    // English header and footer.
    office::Workbook own = office.openWorkbook(QDir(reports.path()).filePath(QStringLiteral("月报利润2008年2月.xls")));
    const QString pdf = QDir(units.path()).filePath(QStringLiteral("月报利润.pdf"));
    own.exportPdf(pdf);
    own.close();
    const QString all = qm::testing::PrintCapture::pdfText(pdf);
    EXPECT_TRUE(all.contains(QStringLiteral("主营业务收入"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QLatin1String("Page"))) << all.toStdString();
}

// The unit sheets' names without their shared part, as a table.
TEST(UnitFileNamesTest, TrimUnitSheetNames)
{
    const struct {
        QStringList names;
        QStringList trimmed;
    } cases[] = {
        {{QStringLiteral("单位A2008年2月"), QStringLiteral("单位B2008年2月")},
         {QStringLiteral("单位A"), QStringLiteral("单位B")}},
        {{QStringLiteral("单位A2008年1月"), QStringLiteral("单位A2008年2月")},
         {QStringLiteral("2008年1月"), QStringLiteral("2008年2月")}},
        {{QStringLiteral("BJ2008年2月"), QStringLiteral("SH2008年2月"), QStringLiteral("TJ")},
         {QStringLiteral("BJ"), QStringLiteral("SH"), QStringLiteral("TJ")}},
        // 年 at the first or second place: no year to find.
        {{QStringLiteral("年报A"), QStringLiteral("年报B")}, {QStringLiteral("年报A"), QStringLiteral("年报B")}},
        {{QStringLiteral("8年A"), QStringLiteral("8年B")}, {QStringLiteral("8年A"), QStringLiteral("8年B")}},
        {{QStringLiteral("BJ2008年2月")}, {QStringLiteral("BJ2008年2月")}},
        // As many names hold the prefix as the date.
        {{QStringLiteral("BJ2008年2月"), QStringLiteral("BJ2008年2月X")},
         {QStringLiteral("BJ2008年2月"), QStringLiteral("BJ2008年2月X")}},
        // A name that would be empty, or the same as another, leaves them all.
        {{QStringLiteral("2008年2月"), QStringLiteral("SH2008年2月")},
         {QStringLiteral("2008年2月"), QStringLiteral("SH2008年2月")}},
        {{QStringLiteral("BJ2008年2月"), QStringLiteral("2008年2月BJ"), QStringLiteral("SH2008年2月")},
         {QStringLiteral("BJ2008年2月"), QStringLiteral("2008年2月BJ"), QStringLiteral("SH2008年2月")}},
        {{QStringLiteral("BJ2008年2月"), QStringLiteral("BJ2008年2月B"), QStringLiteral("B2008年2月")},
         {QStringLiteral("BJ"), QStringLiteral("BJB"), QStringLiteral("B")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrimUnitSheetNames(c.names), c.trimmed) << c.names.join(u',').toStdString();
}

TEST(UnitFileNamesTest, PrefixBeforeDateText)
{
    EXPECT_EQ(PrefixBeforeDateText(QStringLiteral("BJ2008年2月.xls"), QStringLiteral("2008年2月")), QStringLiteral("BJ"));
    EXPECT_EQ(PrefixBeforeDateText(QStringLiteral("BJ2008年02月.xls"), QStringLiteral("2008年2月")),
              QStringLiteral("BJ2008年02月.xls"));
    EXPECT_EQ(PrefixBeforeDateText(QStringLiteral("2008年2月BJ.xls"), QStringLiteral("2008年2月")),
              QStringLiteral("2008年2月BJ.xls"));
    EXPECT_EQ(PrefixBeforeDateText(QStringLiteral("bj2008年2月.XLS"), QStringLiteral("2008年2月")), QStringLiteral("bj"));
}

} // namespace
} // namespace qm::reports
