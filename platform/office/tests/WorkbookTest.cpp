/*
 * Drives workbooks through a running office: opening, filling, saving, copying sheets, closing and
 * ending the application. Most tests start from the fixture's sample, opened read-only, or from a
 * new workbook, and read results back through fresh handles or a reopened file. Workbook,
 * Worksheet and Range are handles into a document that its Application keeps open, so they stop
 * working once the document closes. The office process is shared by the applications, which is why
 * several tests compare document or window counts before and after instead of expecting fixed
 * totals.
 */
#include "OfficeTest.h"

#include "platform/office/OfficeSession.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>

using namespace qm::office;
using qm::office::testing::closeInTheOffice;
using qm::office::testing::isActiveWindow;
using qm::office::testing::OfficeTest;
using qm::office::testing::openDocumentCount;
using qm::office::testing::windowsWithoutDocument;

namespace {

// Hashes the whole file, so any changed byte shows. A file that can't be opened gives an empty
// array, not a failure.
QByteArray digest(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

class WorkbookTest : public OfficeTest {};

} // namespace

TEST_F(WorkbookTest, ATemplateIsFilledButNeverWritten)
{
    // Taken before the office opens the sample, to be compared once the workbook is closed again.
    const QByteArray before = digest(samplePath());
    Workbook book = openSample();
    Worksheet sheet = book.worksheet(QStringLiteral("单据"));
    EXPECT_EQ(sheet.range(QStringLiteral("A1")).value(), QVariant(QStringLiteral("标题")));

    sheet.range(QStringLiteral("B2")).setValue(QStringLiteral("2024年3月5日"));
    // Row comes first and counting starts at 1, so this is B5. B6 sums B4:B5, and with 2 in B4 the
    // total read below is 30 + 2 = 32, which shows that the formula recalculates after a write.
    sheet.cells(5, 2).setValue(30);
    EXPECT_EQ(sheet.range(QStringLiteral("B2")).value(), QVariant(QStringLiteral("2024年3月5日")));
    EXPECT_EQ(sheet.range(QStringLiteral("B6")).value(), QVariant(32.0)); // the template's own formula
    EXPECT_FALSE(book.saved());
    // Marks the filled workbook as unchanged without writing it, so the close that follows has no
    // pending changes to deal with.
    book.setSaved(true);
    EXPECT_TRUE(book.saved());
    book.close();
    EXPECT_FALSE(book.isOpen());

    EXPECT_EQ(digest(samplePath()), before);
    // The office puts a lock file beside a document it holds. Its name starts with a dot, so the
    // listing has to include hidden files to see one left behind.
    EXPECT_TRUE(
        QDir(QFileInfo(samplePath()).path()).entryList({QStringLiteral(".~lock*")}, QDir::Hidden | QDir::Files).isEmpty());
}

TEST_F(WorkbookTest, SavedInExcelFormatsAndReadBack)
{
    // Both Excel formats go through the same round trip, since each has its own export and import
    // that could lose values, formulas or the second sheet.
    for (const QString& name : {QStringLiteral("报表.xlsx"), QStringLiteral("报表.xls")}) {
        SCOPED_TRACE(name.toStdString());
        Workbook book = openSample();
        Worksheet sheet = book.worksheet(1);
        sheet.range(QStringLiteral("B2")).setValue(QStringLiteral("华东公司"));
        sheet.range(QStringLiteral("A5")).setValue(1234.56);
        book.saveAs(tempPath(name));
        EXPECT_TRUE(book.saved());

        // The workbook now belongs to the saved file: closing with changes stores them there.
        sheet.range(QStringLiteral("A2")).setValue(QStringLiteral("改过"));
        book.close(true);

        // Reads the file through a new workbook, so the values come from disk and not from the
        // document that was just closed. A2 was written after saveAs and can only be there if
        // close(true) stored it.
        Workbook back = app().openWorkbook(tempPath(name));
        ASSERT_EQ(back.worksheetCount(), 2);
        Worksheet read = back.worksheet(QStringLiteral("单据"));
        EXPECT_EQ(read.range(QStringLiteral("A2")).value(), QVariant(QStringLiteral("改过")));
        EXPECT_EQ(read.range(QStringLiteral("B2")).value(), QVariant(QStringLiteral("华东公司")));
        EXPECT_EQ(read.range(QStringLiteral("A5")).value(), QVariant(1234.56));
        EXPECT_EQ(read.range(QStringLiteral("C4")).formula(), QStringLiteral("=A4*B4"));
        EXPECT_EQ(read.range(QStringLiteral("B6")).formula(), QStringLiteral("=SUM(B4:B5)"));
        EXPECT_EQ(back.worksheet(2).range(QStringLiteral("A1")).value(), QVariant(QStringLiteral("OtherSheetText")));
        back.close();
    }
}

TEST_F(WorkbookTest, SheetsByNameAndPosition)
{
    Workbook book = openSample();
    EXPECT_EQ(book.worksheetCount(), 2);
    EXPECT_EQ(book.worksheet(1).name(), QStringLiteral("单据"));
    EXPECT_EQ(book.worksheet(QStringLiteral("Other")).index(), 2);
    // Sheet names are found whatever their case, while name() gives the sheet's own spelling.
    EXPECT_EQ(book.worksheet(QStringLiteral("OTHER")).name(), QStringLiteral("Other"));
    // Positions run from 1 to the sheet count, here 2, so 0 and 3 lie just outside on either side.
    EXPECT_OFFICE_ERROR(book.worksheet(0), OfficeError::kSubscriptOutOfRange);
    EXPECT_OFFICE_ERROR(book.worksheet(3), OfficeError::kSubscriptOutOfRange);
    EXPECT_OFFICE_ERROR(book.worksheet(QStringLiteral("记账凭证")), OfficeError::kSubscriptOutOfRange);

    Worksheet other = book.worksheet(2);
    other.setName(QStringLiteral("凭证"));
    EXPECT_EQ(book.worksheet(2).name(), QStringLiteral("凭证"));
    // The first sheet already has this name, and two sheets of a workbook can't share one.
    EXPECT_OFFICE_ERROR(other.setName(QStringLiteral("单据")), OfficeError::kApplicationDefined);
}

TEST_F(WorkbookTest, SheetsAreCopiedWithinAndIntoAnotherWorkbook)
{
    Workbook book = openSample();
    Worksheet source = book.worksheet(QStringLiteral("单据"));
    // Changed in the open document only, so a 7 in a copy shows that the copy is made from the
    // live sheet and not from the file.
    source.range(QStringLiteral("A5")).setValue(7);

    Worksheet within = source.copyBefore(book.worksheet(QStringLiteral("Other")));
    EXPECT_EQ(within.name(), QStringLiteral("单据 (2)"));
    EXPECT_EQ(within.index(), 2);
    // A sheet can be copied in front of itself. The order becomes 单据 (3), 单据, 单据 (2), Other, which
    // moves the first copy from position 2 to 3; its handle must still reach the same sheet when
    // A5 is read below.
    EXPECT_EQ(source.copyBefore(source).name(), QStringLiteral("单据 (3)"));
    EXPECT_EQ(book.worksheet(1).name(), QStringLiteral("单据 (3)"));
    EXPECT_EQ(within.range(QStringLiteral("A5")).value(), QVariant(7.0));

    Workbook target = app().addWorkbook();
    Worksheet into = source.copyBefore(target.worksheet(1));
    EXPECT_EQ(target.worksheetCount(), 2);
    EXPECT_EQ(into.index(), 1);
    // No sheet in the target has this name, so the copy keeps it without a number.
    EXPECT_EQ(into.name(), QStringLiteral("单据"));
    EXPECT_EQ(into.range(QStringLiteral("B6")).formula(), QStringLiteral("=SUM(B4:B5)"));
    EXPECT_EQ(into.range(QStringLiteral("A5")).value(), QVariant(7.0));
    // C4 is A4*B4, and the 2 shows that the formula finds its operands in the copied sheet after
    // the move to another workbook.
    EXPECT_EQ(into.range(QStringLiteral("C4")).value(), QVariant(2.0));
}

// Sheets of a book read from a file, each copied in front of a new book's first sheet, the new
// book's own sheet removed and the book closed, round after round: the office stays up and each
// round's sheets stand newest first.
TEST_F(WorkbookTest, CopiesInFrontOfAnotherBookKeepTheOfficeUp)
{
    // A restarted office would have a different process id, so comparing it after the last round
    // shows that the same process served all twenty.
    const qint64 office = OfficeSession::shared().processId();
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        Workbook target = app().addWorkbook();
        // Held by handle because the copies push this sheet back from position 1 to 3.
        const Worksheet starting = target.worksheet(1);
        for (const QString& name : {QStringLiteral("单据"), QStringLiteral("Other")}) {
            Workbook source = openSample();
            // The source closes right after the copy, so the copied sheet has to stand on its own
            // in the target.
            source.worksheet(name).copyBefore(target.worksheet(1)).activate();
            source.close();
        }
        // Goes last because a spreadsheet needs at least one sheet. The order was Other, 单据,
        // starting sheet, which leaves Other first and 单据 second. The temporary is a non-const
        // handle to the same sheet.
        Worksheet(starting).remove();
        ASSERT_EQ(target.worksheetCount(), 2);
        EXPECT_EQ(target.worksheet(1).name(), QStringLiteral("Other"));
        EXPECT_EQ(target.worksheet(2).range(QStringLiteral("B6")).formula(), QStringLiteral("=SUM(B4:B5)"));
        target.close();
    }
    EXPECT_EQ(OfficeSession::shared().processId(), office);
}

// A template book is saved as an Excel template, whatever the ending's case, then edited in place
// as itself and saved back in its own format.
TEST_F(WorkbookTest, ATemplateBookIsEditedInPlace)
{
    // The upper-case ending is deliberate: saveAs has to pick the format from it all the same.
    const QString path = tempPath(QStringLiteral("月报.XLT"));
    Workbook made = app().addWorkbook();
    made.worksheet(1).setName(QStringLiteral("资产负债表"));
    made.worksheet(1).range(QStringLiteral("A1")).setValue(QStringLiteral(":QM(\"1001\")"));
    made.saveAs(path);
    made.close();

    Workbook edit = app().openWorkbookForEditing(path);
    EXPECT_EQ(edit.path(), QFileInfo(path).absoluteFilePath());
    edit.saveCopyAs(tempPath(QStringLiteral("copy.xls")));
    EXPECT_EQ(edit.path(), QFileInfo(path).absoluteFilePath()) << "a copy leaves the workbook's own file";
    EXPECT_EQ(app().openWorkbook(tempPath(QStringLiteral("copy.xls"))).worksheet(1).name(), QStringLiteral("资产负债表"));
    EXPECT_TRUE(openSample().path().isEmpty()) << "a read-only workbook has no file of its own";
    EXPECT_EQ(app().openWorkbook(tempPath(QStringLiteral("copy.xls"))).title(), QStringLiteral("copy.xls"))
        << "a read-only workbook shows its file's name, not the untitled copy's";
    Worksheet added = edit.addWorksheet(QStringLiteral("利润表"));
    EXPECT_EQ(added.index(), 2);
    added.range(QStringLiteral("B2")).setValue(12.5);
    // Given a second sheet, addWorksheet inserts in front of it; without one, the new sheet goes
    // to the end.
    EXPECT_EQ(edit.addWorksheet(QStringLiteral("首页"), edit.worksheet(1)).index(), 1);
    Worksheet gone = edit.addWorksheet(QStringLiteral("草稿"));
    gone.moveBefore(edit.worksheet(QStringLiteral("利润表")));
    // The order is now 首页, 资产负债表, 草稿, 利润表. Moving 首页 to the end next shifts the other three
    // forward by one, which gives the list checked below.
    EXPECT_EQ(gone.index(), 3);
    edit.worksheet(QStringLiteral("首页")).moveToEnd();
    EXPECT_EQ(edit.worksheet(edit.worksheetCount()).name(), QStringLiteral("首页"));
    EXPECT_EQ(edit.worksheetNames(), (QStringList{QStringLiteral("资产负债表"), QStringLiteral("草稿"), QStringLiteral("利润表"),
                                                  QStringLiteral("首页")}))
        << "in the sheets' order as they were moved";
    gone.remove();
    // The handle outlives its sheet and reports a subscript error, while the workbook itself stays
    // open and usable.
    EXPECT_OFFICE_ERROR(gone.name(), OfficeError::kSubscriptOutOfRange);
    edit.save();
    edit.close();

    Workbook back = app().openWorkbookForEditing(path);
    ASSERT_EQ(back.worksheetCount(), 3);
    EXPECT_EQ(back.worksheet(1).name(), QStringLiteral("资产负债表"));
    EXPECT_EQ(back.worksheet(2).name(), QStringLiteral("利润表"));
    EXPECT_EQ(back.worksheet(3).name(), QStringLiteral("首页"));
    EXPECT_EQ(back.worksheet(1).range(QStringLiteral("A1")).value(), QVariant(QStringLiteral(":QM(\"1001\")")));
    EXPECT_EQ(back.worksheet(2).range(QStringLiteral("B2")).value(), QVariant(12.5));
    back.removeWorksheet(QStringLiteral("利润表"));
    // The first call took the sheet away, so the same name is now unknown; removing a missing
    // sheet is an error, not a silent success.
    EXPECT_OFFICE_ERROR(back.removeWorksheet(QStringLiteral("利润表")), OfficeError::kSubscriptOutOfRange);
    EXPECT_EQ(back.worksheetNames(), (QStringList{QStringLiteral("资产负债表"), QStringLiteral("首页")}));
    back.close();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Checks the bytes and not the name, since a file in another format could carry the same
    // ending.
    EXPECT_TRUE(file.read(8).startsWith("\xD0\xCF\x11\xE0")) << "an Excel 97 file";
}

TEST_F(WorkbookTest, FailuresCarryTheirNumbers)
{
    EXPECT_OFFICE_ERROR(app().openWorkbook(tempPath(QStringLiteral("none.xls"))), OfficeError::kFileNotFound);

    // Counted before the failing open, so that a document the office loaded and the call then
    // refused would show up as one too many.
    const int documents = openDocumentCount();
    QFile text(tempPath(QStringLiteral("note.odt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("x");
    text.close();
    EXPECT_OFFICE_ERROR(app().openWorkbook(text.fileName()), OfficeError::kApplicationDefined);
    EXPECT_EQ(openDocumentCount(), documents);

    Workbook book = openSample();
    EXPECT_OFFICE_ERROR(book.saveAs(tempPath(QStringLiteral("out.pdf"))), OfficeError::kApplicationDefined);
    // A folder already has the target's name, so the office can't write a file there.
    QDir(tempPath({})).mkdir(QStringLiteral("taken.xls"));
    EXPECT_OFFICE_ERROR(book.saveAs(tempPath(QStringLiteral("taken.xls"))), OfficeError::kPermissionDenied);
    // The failed close leaves the workbook open, which the next lines rely on to fetch a sheet and
    // a cell.
    EXPECT_OFFICE_ERROR(book.close(true), OfficeError::kApplicationDefined); // read-only: no file of its own

    // Both handles are taken while the workbook is open, to show that after the close they raise
    // an error on reading and on writing alike.
    Worksheet sheet = book.worksheet(1);
    Range cell = sheet.range(QStringLiteral("A1"));
    book.close();
    EXPECT_OFFICE_ERROR(book.worksheetCount(), OfficeError::kApplicationDefined);
    EXPECT_OFFICE_ERROR(sheet.name(), OfficeError::kApplicationDefined);
    EXPECT_OFFICE_ERROR(cell.value(), OfficeError::kApplicationDefined);
    EXPECT_OFFICE_ERROR(cell.setValue(1), OfficeError::kApplicationDefined);
}

TEST_F(WorkbookTest, EndingTheApplicationClosesItsWorkbooks)
{
    const int documents = openDocumentCount();
    Workbook kept = openSample();
    // The returned handle is dropped at once, yet the document still counts as open below: the
    // application keeps it, not the handle.
    app().addWorkbook();
    EXPECT_EQ(openDocumentCount(), documents + 2);
    app().quit();
    EXPECT_FALSE(kept.isOpen());
    EXPECT_EQ(openDocumentCount(), documents);

    // A caller that fails half-way leaves nothing open either.
    try {
        Application caller;
        // The sample has no such sheet, so this throws. Leaving the block destroys the application
        // before the handler runs, and that has to close the workbook it opened.
        caller.openWorkbook(samplePath()).worksheet(QStringLiteral("记账凭证"));
    } catch (const OfficeError& e) {
        EXPECT_EQ(e.number(), OfficeError::kSubscriptOutOfRange);
    }
    EXPECT_EQ(openDocumentCount(), documents);
}

// A book the user is to work in while the program waits comes to the front: the office's active
// window, and in front of the desktop's other windows where it is shown.
TEST_F(WorkbookTest, ABookBroughtToTheFrontIsTheOfficesActiveWindow)
{
    Workbook first = openSample();
    Workbook second = openSample();
    // The second book was opened later, so the first can only become active through this call.
    first.bringToFront();
    EXPECT_TRUE(isActiveWindow(first));
    EXPECT_FALSE(isActiveWindow(second));
    second.bringToFront();
    EXPECT_TRUE(isActiveWindow(second));
    first.close();
    EXPECT_OFFICE_ERROR(first.bringToFront(), OfficeError::kApplicationDefined);
}

// The user closes the shown book in the office, whose Start Center takes its window: ending the
// application leaves no office window behind. An application that showed nothing leaves the
// office's windows alone.
TEST_F(WorkbookTest, EndingAShownApplicationClosesTheOfficesStartCenter)
{
    const QString path = tempPath(QStringLiteral("月报.fods"));
    // The book is opened for editing here, so it is a copy and the sample stays untouched.
    ASSERT_TRUE(QFile::copy(samplePath(), path));
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        Application filling;
        Application other;
        filling.setVisible(shown);
        Workbook book = filling.openWorkbookForEditing(path);
        Workbook kept = other.openWorkbook(samplePath());
        closeInTheOffice(book);
        // Counted after the user's close and before quit, so the hidden round can check that quit
        // changes nothing.
        const int left = windowsWithoutDocument();
        EXPECT_GE(left, 1) << "the office's Start Center";
        filling.quit();
        EXPECT_EQ(windowsWithoutDocument(), shown ? 0 : left);
        EXPECT_TRUE(kept.isOpen()) << "another application's book stays";
        other.quit();
        // After the hidden round the Start Center is still there. Quitting once more as a shown
        // application takes it away, so that the next round starts without it.
        filling.setVisible(true);
        filling.quit();
    }
}

// A book the report viewer showed, closed by the user in the office: the Start Center that took
// its window stayed full-screen over the program while the viewer went on. It goes at once; a
// hidden application's book leaves it to the application's end.
TEST_F(WorkbookTest, TheStartCenterOfAShownBookTheUserClosedGoesAtOnce)
{
    const QString path = tempPath(QStringLiteral("月报.fods"));
    ASSERT_TRUE(QFile::copy(samplePath(), path));
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        Application viewer;
        Application other;
        viewer.setVisible(shown);
        Workbook book = viewer.openWorkbookForEditing(path);
        Workbook kept = other.openWorkbook(samplePath());
        closeInTheOffice(book);
        QDeadlineTimer deadline(std::chrono::seconds(20));
        // No event loop runs in a test, so events are handled here in slices of up to 50 ms until
        // the window is gone or 20 seconds have passed. The hidden round skips the wait, as its
        // window is expected to stay.
        while (windowsWithoutDocument() > 0 && !deadline.hasExpired() && shown)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
        // One check for both rounds: shown needs a count of zero, hidden needs a count above zero.
        EXPECT_EQ(windowsWithoutDocument() == 0, shown);
        EXPECT_TRUE(kept.isOpen()) << "another application's book stays";
        // The viewer goes on to show the book again: the closed one is no lost office.
        viewer.setVisible(true);
        // Opens the same path a second time, though the viewer never closed the first book itself.
        EXPECT_TRUE(viewer.openWorkbookForEditing(path).isOpen());
        viewer.quit();
    }
}
