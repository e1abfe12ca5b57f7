/*
 * Loads the partner detail window from one booked voucher line and checks what reaches real
 * spreadsheet cells. The window's grid takes two routes: an export that is saved, reopened and
 * read, and a printed sheet that is checked inside the callback that receives it. The balance
 * table printer is fed hand-made lines instead, without a window. The work date, company and
 * account set names are process-wide globals, so the test that sets them resets them at its end.
 */
#include "accounts/partners/FrmWLDWMX.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/partners/PartnerPrintouts.h"
#include "accounts/tests/WindowsFixture.h"

#include "core/SignInContext.h"
#include "platform/office/Application.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/Range.h"
#include "platform/office/Workbook.h"
#include "platform/office/Worksheet.h"
#include "platform/office/testing/SheetCsv.h"
#include "platform/testing/ReferenceFile.h"
#include "platform/ui/FlexGrid.h"

#include <QTemporaryDir>

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::WindowsTest;
using qm::testing::matchesReference;
using qm::testing::sheetCsv;

namespace {

// The printouts and the export of the partner balance windows through the real office.
class PartnerPrintoutsTest : public WindowsTest {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        office::OfficeSession::shared().ensureStarted();
    }
    // Compares cells as text, so an expectation such as "1,500.00" covers the grouping and the
    // decimals as well as the amount.
    static QString cell(office::Worksheet& sheet, const char* reference)
    {
        return sheet.range(QString::fromLatin1(reference)).value().toString();
    }
};

} // namespace

TEST_P(PartnerPrintoutsTest, DimensionLayoutIsExportedAndPrintedByItsOwnColumns)
{
    gWorkDate = QDate(2024, 3, 20);
    addPartner(1, QStringLiteral("华东公司"));
    addDimension(QStringLiteral("FZ_Region"), QStringLiteral("地区"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO FZ_Region (ID, Name) VALUES (1, '华东')"));
    addAccount("1122", "应收账款", "", false, true);
    // The sub-account's name is the partner's ID, "1", and not the partner's name; the printout
    // has to turn it into 华东公司, which cell A7 checks.
    addAccount("1122-1", "1", "", true, true);
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET FZ_Region = 1 WHERE Code = '1122-1'"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate) VALUES (1, 1, ?)"),
                                      {QDateTime(QDate(2024, 3, 5), QTime())});
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, FZ_Region) "
                                                     "VALUES (1, 1, '1122-1', 1500, 1)"));
    FrmWLDWMX& w = ui::form<FrmWLDWMX>();
    // Both bounds are 03, the month of the voucher dated 2024-03-05, so the booked 1500 falls
    // inside the period.
    w.RefData(QStringLiteral("1122"), QStringLiteral("03"), QStringLiteral("03"));
    // The column letters below count on exactly one item column, so another number has to stop the
    // test here.
    ASSERT_EQ(w.dimensionColumns(), 1);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("往来单位明细表.xls"));
    office::Application application;
    writeRowsToWorkbook(application, gridRows(*w.Grid, w.exportedColumns()), path);
    office::Workbook book = application.openWorkbook(path);
    office::Worksheet sheet = book.worksheet(QStringLiteral("Sheet1"));
    EXPECT_EQ(cell(sheet, "C1"), QStringLiteral("地区"));
    EXPECT_EQ(cell(sheet, "A2"), QStringLiteral("1122-1"));
    EXPECT_EQ(cell(sheet, "C2"), QStringLiteral("华东"));
    EXPECT_EQ(cell(sheet, "E2"), QStringLiteral("1,500.00")) << "the debits stand after the item column";
    EXPECT_EQ(cell(sheet, "G2"), QStringLiteral("1,500.00"));
    // Closed before the printout starts, so the workbook is no longer open when dir deletes its
    // directory at the end of the test.
    book.close();

    gCompanyName = QStringLiteral("示范商贸");
    gZT = QStringLiteral("示范账套");
    PartnerDetailPrinter(application)
        .fill(gWorkDate, gCompanyName, gZT, gridRows(*w.Grid, w.printedColumns()), [](office::Worksheet& printed) {
            EXPECT_TRUE(matchesReference(sheetCsv(printed), QStringLiteral(QM_TEST_SOURCE_DIR "/printouts/partner-detail.csv")));
            EXPECT_EQ(cell(printed, "A2"), QStringLiteral("2024-03-20"));
            EXPECT_EQ(cell(printed, "A3"), QStringLiteral("编制单位:示范商贸"));
            // Headings stand in row 6 and the first line in row 7, against rows 1 and 2 in the
            // export. The item column is B here and C there, because the two column lists differ.
            EXPECT_EQ(cell(printed, "B6"), QStringLiteral("地区"));
            EXPECT_EQ(cell(printed, "A7"), QStringLiteral("华东公司"));
            EXPECT_EQ(cell(printed, "F7"), QStringLiteral("1,500.00"));
        });
    gCompanyName.clear();
    gZT.clear();
    gWorkDate = QDate();
}

TEST_P(PartnerPrintoutsTest, BalanceTablePagesHoldTwentyFiveLines)
{
    BalanceTablePrinter::Lines lines;
    for (int i = 1; i <= 26; ++i)
        lines.append({QStringLiteral("1122-%1").arg(i), QStringLiteral("应收账款\\单位%1").arg(i), QStringLiteral("借"),
                      QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("借"),
                      QStringLiteral("10.00"), 2});
    // Different months give a range and equal months a single one; both forms keep the trailing
    // space.
    EXPECT_EQ(BalanceTablePrinter::periodHeading(QStringLiteral("2024年"), 1, 3), QStringLiteral("2024年 1月 - 3月 "));
    EXPECT_EQ(BalanceTablePrinter::periodHeading(QStringLiteral("2024年"), 3, 3), QStringLiteral("2024年 3月 "));
    office::Application application;
    QStringList seen;
    QStringList csv;
    BalanceTablePrinter(application)
        .fillPages(QStringLiteral("2024年 3月 "), lines, [&](office::Worksheet& sheet, int page, int pages) {
            csv << sheetCsv(sheet);
            seen << cell(sheet, "A31") << cell(sheet, "A6") << cell(sheet, "B6") << cell(sheet, "D6") << cell(sheet, "A7");
            EXPECT_EQ(pages, 2);
            EXPECT_EQ(cell(sheet, "A2"), QStringLiteral("2024年 3月 "));
            return page < pages;
        });
    // Five cells per page. Column B shows the name with two leading spaces that the lines did not
    // have. A7 is empty on page 2, where a value kept from page 1 would read 1122-2.
    EXPECT_EQ(seen, (QStringList{"本表   共 2 页  第 1 页", "1122-1", "  应收账款\\单位1", "RMB", "1122-2",
                                 "本表   共 2 页  第 2 页", "1122-26", "  应收账款\\单位26", "RMB", ""}));
    EXPECT_TRUE(matchesReference(csv.join(u'\n'), QStringLiteral(QM_TEST_SOURCE_DIR "/printouts/partner-balances.csv")));
}

QM_INSTANTIATE_ENGINES(PartnerPrintoutsTest);
