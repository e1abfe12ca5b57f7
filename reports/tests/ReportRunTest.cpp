#include "reports/generate/ReportRun.h"

#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/testing/ScriptedDialogs.h"
#include "reports/common/Prompts.h"
#include "vouchers/formula/FormulaContext.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <tuple>

#include <gtest/gtest.h>

namespace qm::reports {
namespace {

// A run over a template book of two reports in a report folder: 资产表 doubles the month
// before's B1, 利润表 adds one to the year before's B1.
class ReportRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        book = folder.filePath(QStringLiteral("月报.xlt"));
        office::Workbook made = office.addWorkbook();
        made.worksheet(1).setName(QStringLiteral("资产表"));
        made.worksheet(1).range(QStringLiteral("B1")).setValue(QStringLiteral(":上月!B1*2"));
        made.addWorksheet(QStringLiteral("利润表")).range(QStringLiteral("B1")).setValue(QStringLiteral(":上年!B1+1"));
        // A unit block without its formula rows: outside the grammar, never filled.
        made.addWorksheet(QStringLiteral("坏表")).range(QStringLiteral("A1")).setValue(QStringLiteral(":下级单位"));
        made.saveAs(book);
        made.close();
    }
    // As the page does, a run starts after the workbook of the one before is closed.
    std::optional<office::Workbook> run(const QVector<RunReport>& reports, const QString& dateText, bool save = true,
                                        OpenedBooks* held = nullptr)
    {
        if (finished && finished->isOpen())
            finished->close();
        ReportRun r(office, context, ReportPaths(folder.path()));
        r.setNotice([](const RunNotice& notice) { showNotice(notice, nullptr); });
        r.setConfirm([](const QString& question) { return confirmed(question, nullptr); });
        r.setOpenedBooks(held);
        finished = r.run(reports, {dateText, saveName(dateText), save});
        return finished;
    }
    std::optional<office::Workbook> finished;
    QString saveName(const QString& dateText) const
    {
        return folder.filePath(QStringLiteral("月报") + dateText + QStringLiteral(".XLS"));
    }
    static QStringList sheetNames(const office::Workbook& b)
    {
        QStringList names;
        for (int i = 1; i <= b.worksheetCount(); ++i)
            names << b.worksheet(i).name();
        return names;
    }

    QTemporaryDir folder;
    QString book;
    office::Application office;
    formula::FormulaContext context;
    qm::testing::ScriptedDialogs dialogs;
};

// A group's reports stand in the reverse of the list's order; the earlier periods come from the
// workbooks earlier runs saved, January looking back to December of the year before.
TEST_F(ReportRunTest, ReportsInReverseOrderOverEarlierRuns)
{
    const QVector<RunReport> both{{QStringLiteral("资产表"), book}, {QStringLiteral("利润表"), book}};
    std::optional<office::Workbook> december = run(both, QStringLiteral("2007年12月"));
    ASSERT_TRUE(december);
    EXPECT_EQ(sheetNames(*december), (QStringList{QStringLiteral("利润表2007年12月"), QStringLiteral("资产表2007年12月")}));
    EXPECT_EQ(december->title(), QStringLiteral("利润表2007年12月")) << "the office's window names the report shown";
    december->close();
    {
        office::Workbook saved = office.openWorkbookForEditing(saveName(QStringLiteral("2007年12月")));
        saved.worksheet(QStringLiteral("资产表2007年12月")).range(QStringLiteral("B1")).setValue(21);
        saved.save();
    }

    std::optional<office::Workbook> january = run({{QStringLiteral("资产表"), book}}, QStringLiteral("2008年1月"));
    ASSERT_TRUE(january);
    EXPECT_EQ(sheetNames(*january), QStringList{QStringLiteral("资产表2008年1月")});
    EXPECT_EQ(january->worksheet(1).range(QStringLiteral("B1")).value(), QVariant(42.0));
    EXPECT_TRUE(QFile::exists(saveName(QStringLiteral("2008年1月"))));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
}

// A missing book is told and passed over; a missing sheet ends the run with nothing shown.
TEST_F(ReportRunTest, MissingBookGoesOnMissingSheetEnds)
{
    const QString gone = folder.filePath(QStringLiteral("无.xlt"));
    std::optional<office::Workbook> b =
        run({{QStringLiteral("资产表"), gone}, {QStringLiteral("利润表"), book}}, QStringLiteral("2008年"), false);
    ASSERT_TRUE(b);
    EXPECT_EQ(sheetNames(*b), QStringList{QStringLiteral("利润表2008年")});
    EXPECT_EQ(dialogs.texts().value(0), QStringLiteral("模板册名<") + gone + QStringLiteral(">不存在，请进行编辑检查。"));
    EXPECT_FALSE(QFile::exists(saveName(QStringLiteral("2008年")))) << "not asked to save";

    EXPECT_FALSE(run({{QStringLiteral("现金表"), book}, {QStringLiteral("利润表"), book}}, QStringLiteral("2008年")));
    EXPECT_EQ(dialogs.texts().value(1), QStringLiteral("模板表名<现金表>不存在，请进行编辑检查。"));
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0].icon, ui::Icon::None);
    EXPECT_EQ(dialogs.messages()[1].icon, ui::Icon::Exclamation);
    EXPECT_FALSE(run({{QStringLiteral("资产表"), gone}}, QStringLiteral("2008年"))) << "no report reached the workbook";
}

// A sheet whose fill did not complete keeps its earlier periods and is marked, so that next
// month's run finds no earlier sheet in it; the reports after it are still generated.
TEST_F(ReportRunTest, AnUnfinishedSheetIsMarkedAndTheRunGoesOn)
{
    const QVector<RunReport> both{{QStringLiteral("坏表"), book}, {QStringLiteral("利润表"), book}};
    std::optional<office::Workbook> b = run(both, QStringLiteral("2008年2月"));
    ASSERT_TRUE(b);
    EXPECT_EQ(sheetNames(*b), (QStringList{QStringLiteral("利润表2008年2月"), QStringLiteral("上月坏表2008年2月"),
                                           QStringLiteral("上年坏表2008年2月"), QStringLiteral("坏表2008年2月(未完成)")}));
    EXPECT_EQ(b->worksheet(1).range(QStringLiteral("B1")).value(), QVariant(1.0));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("模板<坏表2008年2月>第1行第1列的下级单位块不完整，不能生成。")});

    std::optional<office::Workbook> march = run({{QStringLiteral("坏表"), book}}, QStringLiteral("2008年3月"), false);
    ASSERT_TRUE(march);
    EXPECT_EQ(march->worksheet(QStringLiteral("上月坏表2008年3月")).usedRange().formulas(), QVector<QStringList>{{QString()}})
        << "the unfinished February sheet is no earlier period";
}

// Books held over runs are read as their files stand: a template edited and an earlier period's
// workbook saved after the runs that opened them count in the next run.
TEST_F(ReportRunTest, HeldBooksFollowTheirFiles)
{
    OpenedBooks held(office);
    const QVector<RunReport> assets{{QStringLiteral("资产表"), book}};
    ASSERT_TRUE(run(assets, QStringLiteral("2007年12月"), true, &held));
    std::optional<office::Workbook> january = run(assets, QStringLiteral("2008年1月"), false, &held);
    ASSERT_TRUE(january);
    EXPECT_EQ(january->worksheet(1).range(QStringLiteral("B1")).value(), QVariant(0.0));
    january->close();
    for (const auto& [path, sheet, value] :
         {std::tuple{saveName(QStringLiteral("2007年12月")), QStringLiteral("资产表2007年12月"), QVariant(21)},
          std::tuple{book, QStringLiteral("资产表"), QVariant(QStringLiteral(":上月!B1*3"))}}) {
        office::Workbook edited = office.openWorkbookForEditing(path);
        edited.worksheet(sheet).range(QStringLiteral("B1")).setValue(value);
        edited.save();
        edited.close();
    }

    january = run(assets, QStringLiteral("2008年1月"), false, &held);
    ASSERT_TRUE(january);
    EXPECT_EQ(january->worksheet(1).range(QStringLiteral("B1")).value(), QVariant(63.0));
    january = run(assets, QStringLiteral("2008年1月"), false, &held);
    ASSERT_TRUE(january);
    EXPECT_EQ(january->worksheet(1).range(QStringLiteral("B1")).value(), QVariant(63.0)) << "read again from the held books";
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
}

// A book of templates is only read: a run copies its sheets out and closes it unsaved, whether the
// run saves its workbook beside it, reads an earlier period from there, holds the book over runs,
// leaves a sheet unfinished or ends at a missing sheet.
TEST_F(ReportRunTest, NoRunWritesTheTemplateBook)
{
    const QDateTime made(QDate(2020, 1, 2), QTime(3, 4, 5));
    {
        QFile file(book);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(made, QFileDevice::FileModificationTime));
    }
    QFile file(book);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    OpenedBooks held(office);
    const RunReport assets{QStringLiteral("资产表"), book};
    const RunReport profit{QStringLiteral("利润表"), book};
    const RunReport unfinished{QStringLiteral("坏表"), book};
    const RunReport missing{QStringLiteral("现金表"), book};
    const struct {
        const char* name;
        QVector<RunReport> reports;
        const char* dateText;
        OpenedBooks* books;
    } runs[] = {
        {"a group saved beside it", {assets, profit}, "2007年12月", nullptr},
        {"the next month over the one saved", {assets}, "2008年1月", nullptr},
        {"over books held", {profit, assets}, "2008年2月", &held},
        {"again over books held", {assets}, "2008年4月", &held},
        {"a sheet left unfinished", {unfinished, profit}, "2008年3月", nullptr},
        {"a missing sheet ends it", {missing, assets}, "2008年", nullptr},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.name);
        dialogs.clearShown();
        run(r.reports, QString::fromUtf8(r.dateText), true, r.books);
        if (finished && finished->isOpen())
            finished->close();
        EXPECT_EQ(QFileInfo(book).lastModified(), made);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes);
        file.close();
        EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral(".~lock*")}, QDir::Hidden | QDir::Files), QStringList{})
            << "no office holds it for editing";
    }
    EXPECT_TRUE(QFile::exists(saveName(QStringLiteral("2008年1月"))));
}

// An existing file is replaced only on Yes, by a complete new one.
TEST_F(ReportRunTest, OverwriteYesAndNo)
{
    const QString target = saveName(QStringLiteral("2008年"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    dialogs.answer(ui::Answer::No, QStringLiteral("报表文件") + target + QStringLiteral("已存在，覆盖吗？"));
    ASSERT_TRUE(run({{QStringLiteral("利润表"), book}}, QStringLiteral("2008年")));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    old.close();

    dialogs.answer(ui::Answer::Yes);
    ASSERT_TRUE(run({{QStringLiteral("利润表"), book}}, QStringLiteral("2008年")));
    office::Workbook back = office.openWorkbook(target);
    EXPECT_EQ(back.worksheet(1).name(), QStringLiteral("利润表2008年"));
    EXPECT_EQ(back.worksheet(1).range(QStringLiteral("B1")).value(), QVariant(1.0));
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral(".~*")}, QDir::Hidden | QDir::Files), QStringList{})
        << "no temporary file left";
}

} // namespace
} // namespace qm::reports
