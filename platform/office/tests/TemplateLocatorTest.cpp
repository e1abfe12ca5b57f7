/*
 * Checks how TemplateLocator turns a name into a file path, using temporary folders filled with
 * empty files. One locator is asked again after each new file appears, so a later answer has to
 * reflect the folder as it is then. Names match whatever their case, and the path comes back as
 * the file is spelled on disk.
 */
#include "OfficeTest.h"

#include "platform/office/TemplateLocator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace qm::office;

namespace {

// Leaves an empty file, enough where only names matter. It returns void because ASSERT_TRUE leaves
// the function by a plain return; a failure ends this helper, not the calling test.
void touch(const QDir& dir, const QString& name)
{
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(TemplateLocator, ASiteWorkbookWinsOverTheShippedTemplate)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    touch(dir, QStringLiteral("danju.fods"));
    TemplateLocator locator(folder.path());
    EXPECT_EQ(locator.find(QStringLiteral("danju")), dir.filePath(QStringLiteral("danju.fods")));

    // Earlier files stay in place, so each step proves precedence: ods beats fods, xlsx beats
    // both, and xls beats all three.
    touch(dir, QStringLiteral("danju.ods"));
    EXPECT_EQ(locator.find(QStringLiteral("danju")), dir.filePath(QStringLiteral("danju.ods")));
    touch(dir, QStringLiteral("DANJU.XLSX"));
    EXPECT_EQ(locator.find(QStringLiteral("danju")), dir.filePath(QStringLiteral("DANJU.XLSX")));
    touch(dir, QStringLiteral("danju.xls"));
    EXPECT_EQ(locator.find(QStringLiteral("danju")), dir.filePath(QStringLiteral("danju.xls")));
}

TEST(TemplateLocator, OtherNamesAndFormatsDontCount)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    touch(dir, QStringLiteral("Cer.csv"));
    touch(dir, QStringLiteral("Cer2.xls"));
    dir.mkdir(QStringLiteral("Cer.xls")); // a folder of that name is no template
    EXPECT_OFFICE_ERROR(TemplateLocator(folder.path()).find(QStringLiteral("Cer")), OfficeError::kFileNotFound);
}

TEST(TemplateLocator, LooksInTheProgramFoldersDataFolder)
{
    const QString appDir = qEnvironmentVariable("QUILLMARK_APPDIR");
    if (appDir.isEmpty())
        GTEST_SKIP() << "run through ctest, which names the program folder";
    EXPECT_EQ(TemplateLocator().folder(), QDir(appDir).filePath(QStringLiteral("data")));
}

TEST(TemplateLocator, ASheetShipsAsAFileOfItsOwnUnlessTheSiteHasAWholeWorkbook)
{
    QTemporaryDir folder;
    QDir dir(folder.path());
    ASSERT_TRUE(dir.mkdir(QStringLiteral("Report")));
    const QDir sheets(dir.filePath(QStringLiteral("Report")));
    touch(sheets, QStringLiteral("未审核凭证.fods"));
    touch(sheets, QStringLiteral("Assets.ods"));
    TemplateLocator locator(folder.path());
    EXPECT_EQ(locator.findSheet(QStringLiteral("Report"), QStringLiteral("未审核凭证")),
              sheets.filePath(QStringLiteral("未审核凭证.fods")));
    EXPECT_EQ(locator.findSheet(QStringLiteral("Report"), QStringLiteral("assets")),
              sheets.filePath(QStringLiteral("Assets.ods")));
    // The second name, joined to the Report folder, would lead back to an existing fods file, so
    // it checks that a sheet name can't act as a path.
    for (const QString& name : {QStringLiteral("其他"), QStringLiteral("../Report/未审核凭证"), QString()})
        EXPECT_OFFICE_ERROR(locator.findSheet(QStringLiteral("Report"), name), OfficeError::kFileNotFound);

    // The site's own workbook holds every sheet.
    touch(dir, QStringLiteral("report.xlsx"));
    EXPECT_EQ(locator.findSheet(QStringLiteral("Report"), QStringLiteral("未审核凭证")),
              dir.filePath(QStringLiteral("report.xlsx")));
    // This sheet was not found a moment ago; now the whole workbook is the answer, although the
    // file is empty and holds no such sheet.
    EXPECT_EQ(locator.findSheet(QStringLiteral("Report"), QStringLiteral("其他")), dir.filePath(QStringLiteral("report.xlsx")));
}
