/*
 * Runs xlsObj and TemplateWorkbook against real template workbooks in a started office session.
 * The first test writes, reads, prints and provokes errors, then compares file digests to show
 * that the template on disk is unchanged. The second makes a printout fail halfway and checks that
 * the workbook was closed.
 */
#include "core/TemplateWorkbook.h"
#include "core/xlsObj.h"

#include "platform/office/OfficeError.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/TemplateLocator.h"
#include "platform/office/testing/PrintCapture.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

using qm::testing::PrintCapture;
using namespace qm::core;
using qm::office::OfficeError;

namespace {

class xlsObjTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qm::office::OfficeSession::shared().ensureStarted();
        // Skipping in SetUp() also keeps the test body from running, so book is never used while
        // empty.
        if (qEnvironmentVariable("QUILLMARK_APPDIR").isEmpty())
            GTEST_SKIP() << "run through ctest, which names the program folder";
        book = qm::office::TemplateLocator().findSheet(QStringLiteral("Report"), kSheet);
    }

    static QByteArray digest(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }

    const QString kSheet = QStringLiteral("未审核凭证");
    QString book;
};

// Answers 0 when the work raises no OfficeError, so a test for "not 0" means that such an error
// did occur. Exceptions of other types pass through to the test.
int errorNumber(const std::function<void()>& work)
{
    try {
        work();
    } catch (const OfficeError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST_F(xlsObjTest, WritesReadsPrintsAndLeavesTheFileAsItWas)
{
    const QByteArray before = digest(book);
    PrintCapture capture;
    {
        xlsObj xls;
        EXPECT_FALSE(xls.OpenBook(book));
        xls.Cells(kSheet, 12, QStringLiteral("AA"), QStringLiteral("收款人"), true);
        EXPECT_EQ(xls.cellValue(kSheet, 12, QStringLiteral("AA"), false), QVariant(QStringLiteral("收款人")));
        xls.Cells(kSheet, 1, QStringLiteral("A"), QString(), false);
        // Writing an empty text clears the cell: it reads back as null and not as an empty string.
        EXPECT_TRUE(xls.cellValue(kSheet, 1, QStringLiteral("A"), false).isNull());
        xls.Cells(kSheet, 2, QStringLiteral("B"), QStringLiteral("写入的文字"), false);
        xls.ShowRow(kSheet, true, QStringLiteral("2:3")); // not hidden: nothing changes
        xls.ShowRow(kSheet, false, QStringLiteral("B"));
        // The same sheet goes out twice; one call reaches the printer and the other the preview,
        // as the counts below show.
        xls.PrintSheets(kSheet, false);
        xls.PrintSheets(kSheet, true);

        EXPECT_EQ(errorNumber([&] { xls.Cells(QStringLiteral("无此表"), 1, QStringLiteral("A"), QString(), false); }),
                  OfficeError::kSubscriptOutOfRange);
        // Rows count from 1, so row 0 is an error.
        EXPECT_NE(errorNumber([&] { xls.Cells(kSheet, 0, QStringLiteral("A"), QString(), false); }), 0);
        xls.CloseBook();
        // The same kind of write that worked before fails once the book is closed.
        EXPECT_NE(errorNumber([&] { xls.Cells(kSheet, 1, QStringLiteral("A"), QString(), false); }), 0);
        EXPECT_EQ(errorNumber([&] { xls.OpenBook(book + QStringLiteral(".none")); }), OfficeError::kFileNotFound);
    }
    ASSERT_EQ(capture.printed().size(), 1);
    EXPECT_TRUE(capture.printed()[0].contains(QStringLiteral("写入的文字")));
    ASSERT_EQ(capture.previewed().size(), 1);
    EXPECT_TRUE(capture.previewed()[0].contains(QStringLiteral("写入的文字")));
    EXPECT_EQ(digest(book), before);
}

// However a printout ends, its template workbook doesn't stay open behind it.
TEST_F(xlsObjTest, ATemplateWorkbookIsClosedWhenItsPrintoutFails)
{
    std::unique_ptr<qm::office::Workbook> kept;
    try {
        TemplateWorkbook sheetFile(QStringLiteral("Report"), kSheet);
        EXPECT_EQ(sheetFile.worksheet(kSheet).name(), kSheet);
        TemplateWorkbook workbook(QStringLiteral("Cer"));
        // A second handle that outlives the TemplateWorkbook, so the workbook's state can still be
        // asked after the failure.
        kept = std::make_unique<qm::office::Workbook>(workbook.workbook());
        // The missing sheet throws here, and unwinding destroys both TemplateWorkbook objects
        // before the handler runs.
        workbook.worksheet(QStringLiteral("无此表"));
        ADD_FAILURE() << "no error for a missing sheet";
    } catch (const OfficeError& e) {
        EXPECT_EQ(e.number(), OfficeError::kSubscriptOutOfRange);
    }
    // Guards against an error raised before the handle was made, which would leave nothing to ask.
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->isOpen());
}
