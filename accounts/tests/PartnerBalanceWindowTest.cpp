/*
 * Drives the two partner balance windows as a user would, through picker, month lists and toolbar,
 * and compares grids, messages, printouts and exports. SetUp() stores one opening balance and one
 * voucher with two lines, so the amounts expected throughout come from 1000, 234.5 and 80. Dialog
 * answers and picker callbacks are set up before the click that needs them. Two further tests fill
 * the grids directly and check that cells keep typed values beside their text, and that output is
 * built from those values.
 */
#include "common/pickers/frmQI.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/partners/FrmWLDWMX.h"
#include "accounts/partners/frmWLDWYebCx.h"
#include "accounts/tests/WindowsFixture.h"

#include "core/Money.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest/QTest>

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::WindowsTest;

namespace {

// The two partner balance windows on a control account 1122 with the sub-accounts of two
// partners and a few vouchers, the business date in March 2024.
class PartnerBalanceWindowTest : public WindowsTest {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        // The windows take their starting month from this date: the first test expects 2024-03
        // without choosing anything.
        gWorkDate = QDate(2024, 3, 20);
        addPartner(1, QStringLiteral("华东公司"), QStringLiteral("HDGS"));
        addPartner(2, QStringLiteral("北方公司"), QStringLiteral("BFGS"));
        addAccount("1122", "应收账款", "YSZK", false, true);
        addAccount("1122-1", "1", "", true, true);
        addAccount("1122-2", "2", "", true, true);
        // Only partner 1 has an opening balance. With the voucher below, March closes at 1000 +
        // 234.5 = 1234.5 for partner 1 and at 0 - 80 = -80 for partner 2.
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CateQCSurplus (Code, Surplus) VALUES ('1122-1', 1000)"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate) VALUES (1, 1, ?)"),
                                          {QDateTime(QDate(2024, 3, 5), QTime())});
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, Credit_fs) VALUES "
                           "(1, 1, '1122-1', 234.5, 0), (1, 2, '1122-2', 0, 80)"));
    }
    void TearDown() override
    {
        // gWorkDate is global, so it is set back to a null date to keep March 2024 out of the
        // tests that follow.
        gWorkDate = QDate();
        WindowsTest::TearDown();
    }
    // Months count from 1 and list entries from 0, so April is index 3. setCurrentIndex() alone
    // does not emit activated(), which Qt keeps for a choice by the user, so the signal is sent by
    // hand.
    static void choose(QComboBox* list, int month)
    {
        list->setCurrentIndex(month - 1);
        emit list->activated(month - 1);
    }
    // Finds the action by its object name. A key that matches no action does nothing, so the
    // caller has to check an effect of the press.
    static void press(QToolBar* bar, const char* key)
    {
        for (QAction* a : bar->actions())
            if (a->objectName() == QLatin1String(key))
                a->trigger();
    }
};

} // namespace

TEST_P(PartnerBalanceWindowTest, ControlAccountWindowListsPartnersOfThePickedAccount)
{
    FrmWLDWMX& w = ui::form<FrmWLDWMX>();
    ui::show(w);
    EXPECT_EQ(w.startDate->currentText(), QStringLiteral("2024-03"));
    EXPECT_EQ(w.Grid->rows(), 2);
    EXPECT_EQ(w.Grid->textMatrix(0, 5), QStringLiteral("期末余额"));
    // No account is picked yet, so printing must answer with a message instead of an empty page.
    press(w.ToolBar, "daying");
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("无打印数据")});

    // The callback is registered before the click that opens the picker, and it makes the choice
    // and confirms it once the picker is shown.
    whenShown<common::frmQI>([](common::frmQI& picker) {
        clickCell(*picker.dgMain, 1, 1);
        picker.cmdOK->click();
    });
    w.ucDW->Click();
    EXPECT_EQ(w.tDW->text(), QStringLiteral("1122"));
    EXPECT_EQ(w.KMname->text(), QStringLiteral("科目名称：应收账款"));
    EXPECT_EQ(column(*w.Grid, 1), (QStringList{"华东公司", "北方公司"}));
    EXPECT_EQ(column(*w.Grid, 2), (QStringList{"1,000.00", ".00"}));
    EXPECT_EQ(column(*w.Grid, 3), (QStringList{"234.50", ".00"}));
    EXPECT_EQ(column(*w.Grid, 5), (QStringList{"1,234.50", "-80.00"}));

    // The end month is still March, so the range is reversed: the window reports it and leaves the
    // old rows in place.
    choose(w.startDate, 4); // April after March
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("查询区间错误"));
    EXPECT_EQ(column(*w.Grid, 5), (QStringList{"1,234.50", "-80.00"})) << "the grid keeps its content";
    // The range is now April to December. March's movements become part of the opening column:
    // 1000 + 234.5 = 1234.50 and 0 - 80 = -80.00.
    choose(w.endDate, 12);
    EXPECT_EQ(column(*w.Grid, 2), (QStringList{"1,234.50", "-80.00"})) << "March now lies before the range";

    // A cancelled file dialog is reported as a failed export, and the request still shows which
    // file name was proposed.
    dialogs.cancelFile();
    press(w.ToolBar, "daochu");
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("导出失败"));
    EXPECT_EQ(dialogs.fileRequests().back().fileName, QStringLiteral("往来单位明细表.xls"));
}

TEST_P(PartnerBalanceWindowTest, PartnerWindowListsEverySubAccountOfThePartner)
{
    frmWLDWYebCx& w = ui::form<frmWLDWYebCx>();
    ui::show(w);
    EXPECT_EQ(w.Grid->cols(), 9);
    press(w.ToolBar, "yulan");
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("无打印内容!")});

    // Typing hd narrows the picker to HDGS, the short code of partner 1, whatever the letter case.
    // OK is then pressed without clicking a row.
    whenShown<common::frmQI>([](common::frmQI& picker) {
        QTest::keyClicks(picker.txtFind, "hd");
        picker.cmdOK->click();
    });
    w.ucDW->Click();
    EXPECT_EQ(w.tDW->text(), QStringLiteral("华东公司"));
    EXPECT_EQ(w.key(), QStringLiteral("1"));
    ASSERT_EQ(w.Grid->rows(), 2);
    // Columns 3 to 5 show plain numbers such as 1000, while the closing balance in column 7 has
    // separators and two decimals. The level in column 8 is shown with a leading space.
    const QStringList row = {w.Grid->textMatrix(1, 0), w.Grid->textMatrix(1, 1), w.Grid->textMatrix(1, 2),
                             w.Grid->textMatrix(1, 3), w.Grid->textMatrix(1, 4), w.Grid->textMatrix(1, 5),
                             w.Grid->textMatrix(1, 6), w.Grid->textMatrix(1, 7), w.Grid->textMatrix(1, 8)};
    EXPECT_EQ(row, (QStringList{"1122-1", "应收账款\\1", "借", "1000", "234.5", "0", "借", "1,234.50", " 2"}));

    press(w.ToolBar, "guanbi");
    // The registry is asked only after flush(), once the close started by the toolbar has been
    // worked off.
    WindowsTest::flush();
    EXPECT_FALSE(ui::WindowRegistry::instance().loaded<frmWLDWYebCx>());
}

// Each amount cell holds a text for display and a Money value. Both are compared, because text
// such as 1,000.00 or .00 is formatted for reading while the value has to stay exact.
TEST_P(PartnerBalanceWindowTest, BothWindowsKeepTheirAmountsAndLevelsAsValues)
{
    using core::Money;
    FrmWLDWMX& detail = ui::form<FrmWLDWMX>();
    // Fills the grid without the picker, for March to March. The three rows are the heading and
    // the two partners.
    detail.RefData(QStringLiteral("1122"), QStringLiteral("03"), QStringLiteral("03"));
    ASSERT_EQ(detail.Grid->rows(), 3);
    struct Case {
        int row;
        int col;
        const char* shown;
        const char* kept;
    };
    const Case detailCases[] = {
        {1, 2, "1,000.00", "1000"},
        {2, 2, ".00", "0"},
        {1, 3, "234.50", "234.5"},
        {2, 5, "-80.00", "-80"},
    };
    for (const Case& c : detailCases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(detail.Grid->textMatrix(c.row, c.col), QString::fromLatin1(c.shown));
        EXPECT_EQ(detail.Grid->cellAs<Money>(c.row, c.col), Money::fromText(QString::fromLatin1(c.kept)));
    }
    // Without a kept value the cell is plain text, which is also how garble() in the next test
    // tells which cells to leave alone.
    EXPECT_FALSE(detail.Grid->cellValue(1, 6).isValid()) << "备注 keeps none";

    frmWLDWYebCx& partner = ui::form<frmWLDWYebCx>();
    partner.RefCateList(QStringLiteral("1"), QStringLiteral("华东公司"), 3, 3, 1);
    ASSERT_EQ(partner.Grid->rows(), 2);
    const Case partnerCases[] = {
        {1, 3, "1000", "1000"}, {1, 4, "234.5", "234.5"}, {1, 5, "0", "0"}, {1, 7, "1,234.50", "1234.5"}};
    for (const Case& c : partnerCases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(partner.Grid->textMatrix(c.row, c.col), QString::fromLatin1(c.shown));
        EXPECT_EQ(partner.Grid->cellAs<Money>(c.row, c.col), Money::fromText(QString::fromLatin1(c.kept)));
    }
    // The level is kept as the number 2 although its text is " 2".
    EXPECT_EQ(partner.Grid->cellAs<int>(1, 8), 2);
}

// The printouts and exports take the amounts and levels the cells keep, in the words the grids
// show them in: a shown text that says otherwise goes nowhere.
TEST_P(PartnerBalanceWindowTest, PrintoutsTakeTheKeptValues)
{
    // Replaces the text of row 1 by ? but hands the same value back to setCell(), so text and
    // value disagree. Cells without a value keep their text, since nothing else could restore it.
    const auto garble = [](ui::FlexGrid& grid, int firstColumn) {
        for (int c = firstColumn; c < grid.cols(); ++c)
            if (grid.cellValue(1, c).isValid())
                grid.setCell(1, c, QStringLiteral("?"), grid.cellValue(1, c));
    };
    FrmWLDWMX& detail = ui::form<FrmWLDWMX>();
    detail.RefData(QStringLiteral("1122"), QStringLiteral("03"), QStringLiteral("03"));
    // Taken before garble() runs. Read afterwards, the expected rows would contain the question
    // marks themselves. Index 0 is the heading, so index 2 is the second partner.
    const common::GridRows shown = common::gridRows(*detail.Grid, detail.exportedColumns());
    EXPECT_EQ(shown.value(2), (QStringList{"1122-2", "北方公司", ".00", ".00", "80.00", "-80.00", ""}));
    garble(*detail.Grid, 0);
    EXPECT_EQ(detail.lines(detail.exportedColumns()), shown);

    office::OfficeSession::shared().ensureStarted();
    frmWLDWYebCx& partner = ui::form<frmWLDWYebCx>();
    partner.RefCateList(QStringLiteral("1"), QStringLiteral("华东公司"), 3, 3, 1);
    garble(*partner.Grid, 0);
    qm::testing::PrintCapture capture;
    // Captures the sheet behind the preview, so its cells can be compared as CSV. The closing
    // balance is quoted there because 1,234.50 contains a comma.
    qm::testing::SheetRecorder sheets;
    press(partner.ToolBar, "yulan");
    ASSERT_EQ(sheets.pages().size(), 1);
    EXPECT_TRUE(sheets.csv().contains(QStringLiteral("1122-1,  应收账款\\1,,RMB,借,1000,234.5,0,借,\"1,234.50\"\n")))
        << sheets.csv().toStdString();
}

// 打印 asks for the printer first; "Print to File (PDF)" chosen there takes every page into the
// file named, and the user is told where it is. A cancelled dialog prints nothing.
TEST_P(PartnerBalanceWindowTest, PrintToFileChosenInThePrinterDialogTakesTheBalanceTable)
{
    office::OfficeSession::shared().ensureStarted();
    frmWLDWYebCx& w = ui::form<frmWLDWYebCx>();
    ui::show(w);
    whenShown<common::frmQI>([](common::frmQI& picker) {
        QTest::keyClicks(picker.txtFind, "hd");
        picker.cmdOK->click();
    });
    w.ucDW->Click();
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString pdf = out.filePath(QStringLiteral("华东余额.pdf"));
    // The cancelled attempt comes first, while the PDF does not exist yet, so a file or message at
    // this point could only come from that attempt.
    dialogs.cancelPrinter();
    press(w.ToolBar, "daying");
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(dialogs.texts().isEmpty());

    dialogs.choosePdfFile(pdf);
    press(w.ToolBar, "daying");
    // The text is read back from the finished file. It is simplified for the page line, because
    // line breaks and spacing in extracted text may differ from the layout.
    const QString text = qm::testing::PrintCapture::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("1,234.50"))) << text.toStdString();
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("共 1 页 第 1 页")));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("已打印到 PDF 文件：") + QDir::toNativeSeparators(pdf)});
}

QM_INSTANTIATE_ENGINES(PartnerBalanceWindowTest);
