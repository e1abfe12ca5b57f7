/*
 * Drives the acceptance and receipt windows with key presses, tool-bar buttons and scripted dialog
 * answers, then checks what was printed or exported and what was stored. Printed pages are
 * recorded as CSV text, and exported workbooks are opened again and read the same way. Dialog
 * answers and whenShown handlers are set before the action that needs them, since the window comes
 * up during that action. The printing tests save twice, first answering No and then Yes to the
 * question after printing, and read the tables after each.
 */
#include "common/pickers/frmQI.h"
#include "platform/testing/LockedWrites.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "documents/acceptance/AcceptanceBatchWriter.h"
#include "documents/acceptance/FrmChenDuiCK.h"
#include "documents/acceptance/FrmChenDuiQuery.h"
#include "documents/acceptance/AcceptanceBillEditor.h"
#include "documents/receipts/FrmShouJvSelect.h"
#include "documents/receipts/ReceiptPrintout.h"
#include "documents/receipts/frmSJDJ.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "platform/db/Transaction.h"
#include "platform/office/Application.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/Workbook.h"
#include "platform/office/Worksheet.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetCsv.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace qm::documents {
namespace {

using testing::DocumentWindowsTest;

// The delivery sheet and the query's export, on a batch of nine bills of 华东公司.
class AcceptancePrintTest : public DocumentWindowsTest {
protected:
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        office::OfficeSession::shared().ensureStarted();
        // The work date puts the batches in March 2024, CD2403, and is their intake date; the user
        // name is the one expected on the printed sheets.
        gWorkDate = QDate(2024, 3, 20);
        gUserName = QStringLiteral("出纳甲");
        // The tests type "bf" and "hd" into the partner picker, the beginnings of these Zjm values
        // in lower case.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm) VALUES (1, '华东公司', 'HDGS'), (2, '北方公司', 'BFGS')"));
    }
    void TearDown() override
    {
        // Both are globals that outlive the window and the test, so they are cleared for whatever
        // runs next.
        gWorkDate = QDate();
        gUserName.clear();
        DocumentWindowsTest::TearDown();
    }
    // Bill i is issued on i March, falls due on i September and amounts to i × 100, so a row on a
    // sheet can be told by its values. insertBatch needs no receipt, but it leaves the transaction
    // and the commit to its caller.
    void storeNineBills()
    {
        AcceptanceBills bills;
        for (int i = 1; i <= 9; ++i)
            bills << AcceptanceBill{QDate(2024, 3, i),
                                    QDate(2024, 9, i),
                                    QStringLiteral("PH%1").arg(i),
                                    QStringLiteral("出票人"),
                                    QStringLiteral("银行"),
                                    core::Money::fromText(QString::number(i * 100)),
                                    {}};
        db::Transaction tx(db(), db::Transaction::WriteLock);
        AcceptanceBatchWriter(db()).insertBatch({1, QStringLiteral("u"), gWorkDate}, bills);
        tx.commit();
    }
    static void press(ui::KeyedToolBar* bar, const char* key) { bar->button(QString::fromLatin1(key))->trigger(); }
};

// Four bills a page: nine give three previews, the serial running on, the last page holding
// bill 9 alone; the user's name on each. The write follows the answer to "是否打印成功！".
TEST_P(AcceptancePrintTest, NineTransferredBillsGiveThreePreviews)
{
    storeNineBills();
    FrmChenDuiCK& w = ui::form<FrmChenDuiCK>();
    // Has to be registered before the click below opens the picker.
    whenShown<common::frmQI>([](common::frmQI& picker) {
        QTest::keyClicks(picker.txtFind, "bf");
        picker.cmdOK->click();
    });
    emit w.ucmSDDW->Click();
    w.cmdAll->click();

    // Both objects stay in place until the test ends, so they cover the second save as well; the
    // page checks are made before it.
    qm::testing::PrintCapture capture;
    qm::testing::SheetRecorder sheets;
    // The answers are used in order: Yes lets the sheets be printed, No then says that the
    // printing failed.
    dialogs.answer(ui::Answer::Yes, QStringLiteral("确认“转让”选中汇票？"))
        .answer(ui::Answer::No, QStringLiteral("是否打印成功！"));
    press(w.TB, "save");
    // Fatal, because the pages are indexed below. Nine bills at four a page make 4 + 4 + 1.
    ASSERT_EQ(sheets.pages().size(), 3) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiChild WHERE IsCK = 0")), 9) << "No writes nothing";
    // 100 + 200 and so on up to 900 is 4500, the sum of the bills still marked after the No.
    EXPECT_EQ(w.lbJinE->text(), QStringLiteral("4500")) << "the marks stay";

    // A line's index is one less than its sheet row: the four bill rows are at indexes 5 to 8, and
    // the line with the user's name is at index 10, hence the size check of 11.
    const QStringList first = sheets.pages().at(0).split(u'\n');
    const QStringList last = sheets.pages().at(2).split(u'\n');
    ASSERT_GE(first.size(), 11);
    ASSERT_GE(last.size(), 11);
    EXPECT_EQ(first.at(5), QStringLiteral("1,2024-03-01,2024-09-01,PH1,华东公司,100,北方公司"));
    EXPECT_TRUE(first.at(8).startsWith(QStringLiteral("4,"))) << first.at(8).toStdString();
    EXPECT_TRUE(sheets.pages().at(1).split(u'\n').at(5).startsWith(QStringLiteral("5,")));
    EXPECT_EQ(last.at(5), QStringLiteral("9,2024-03-09,2024-09-09,PH9,华东公司,900,北方公司"));
    for (int row = 6; row <= 8; ++row)
        EXPECT_EQ(last.at(row), QString()) << "row " << row + 1 << " of the last page is empty";
    for (const QString& page : sheets.pages())
        EXPECT_TRUE(page.split(u'\n').at(10).endsWith(QStringLiteral("经办人：,出纳甲"))) << page.toStdString();

    // The second Yes is what stores the release: IsCK becomes 1 for a transfer, and ZFDW takes 2,
    // the partner picked above.
    dialogs.answer(ui::Answer::Yes).answer(ui::Answer::Yes, QStringLiteral("是否打印成功！"));
    press(w.TB, "save");
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiChild WHERE IsCK = 1 AND ZFDW = 2")), 9);
    EXPECT_EQ(w.GridCD->textMatrix(1, 1), QString()) << "the list is empty";
}

// The export writes the grid's visible columns, header included; an empty list gives the header
// alone.
TEST_P(AcceptancePrintTest, ExportOfAnEmptyListHoldsTheHeaderOnly)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    FrmChenDuiQuery& w = ui::form<FrmChenDuiQuery>();
    const QString empty = out.filePath(QStringLiteral("empty.xls"));
    const QString full = out.filePath(QStringLiteral("full.xls"));
    // The file is chosen before the button is pressed, and the first export runs before any bill
    // is stored.
    dialogs.chooseFile(empty);
    press(w.TB, "hpdc");
    storeNineBills();
    // The bills were stored behind the open window's back; the query is run again so that the grid
    // holds them.
    press(w.TB, "Query");
    dialogs.chooseFile(full);
    press(w.TB, "hpdc");
    // A cancelled file dialog ends in the failure message, the third text expected below.
    dialogs.cancelFile();
    press(w.TB, "hpdc");
    EXPECT_EQ(dialogs.texts(), (QStringList{"导出成功!", "导出成功!", "导出失败!"}));
    EXPECT_EQ(dialogs.fileRequests().front().fileName, QStringLiteral("汇票查询.xls"));

    office::Application excel;
    const QString header =
        QStringLiteral("编号,入库单位,出库单位,出票日期,到期日期,票号,出票人,付款银行,金额,备注,入库日期,出库人员,出库日期\n");
    EXPECT_EQ(qm::testing::sheetCsv(excel.openWorkbook(empty).worksheet(1)), header);
    const QStringList lines = qm::testing::sheetCsv(excel.openWorkbook(full).worksheet(1)).split(u'\n', Qt::SkipEmptyParts);
    // The header and nine bills.
    ASSERT_EQ(lines.size(), 10);
    // The header has thirteen columns, but this bill is still in stock: its last two cells are
    // empty and the CSV line stops at the intake date.
    EXPECT_EQ(lines.at(1), QStringLiteral("CD240300011,华东公司,,2024-03-01,2024-09-01,PH1,出票人,银行,100,,2024-03-20"));
}

// The paper receipt: its values in B1 to B8 of 收据源, shown through 收据; the bills four a page,
// the last page's rows below its last bill empty.
TEST_P(AcceptancePrintTest, ReceiptPrintsItsSheetAndItsBillsFourAPage)
{
    // The order of these values is the order of rows B1 to B8 on the data sheet, as the expected
    // text below shows.
    const ReceiptPaper paper{QStringLiteral("0000101"),  QStringLiteral("华东公司"), QStringLiteral("500.00"),
                             QStringLiteral("货款"),     QStringLiteral("三月"),     QStringLiteral("2024-03-20"),
                             QStringLiteral("伍佰元整"), QStringLiteral("出纳甲")};
    // No bills, exactly one full page, and one bill more than a page.
    for (const int count : {0, 4, 5}) {
        SCOPED_TRACE(count);
        AcceptanceBills bills;
        for (int i = 1; i <= count; ++i)
            bills << AcceptanceBill{
                QDate(2024, 3, i),        QDate(2024, 9, i),      QStringLiteral("PH%1").arg(i),
                QStringLiteral("出票人"), QStringLiteral("银行"), core::Money::fromText(QStringLiteral("100")),
                QStringLiteral("不印")};
        QStringList sheets;
        QStringList pages;
        QString data;
        // The callback gets each filled sheet in turn, so its text has to be taken here, before
        // the next page is filled.
        ReceiptPrintout::fill(paper, bills, [&](office::Worksheet& sheet) {
            sheets << sheet.name();
            pages << qm::testing::sheetCsv(sheet);
            // Read once, at the first sheet, through the workbook that the sheet belongs to.
            if (data.isEmpty())
                data = qm::testing::sheetCsv(sheet.workbook().worksheet(ReceiptPrintout::kDataSheet));
        });
        QStringList expected{QStringLiteral("收据")};
        // Rounds up to whole pages: 0 bills give 0, 4 give 1, 5 give 2.
        for (int p = 0; p < (count + 3) / 4; ++p)
            expected << QStringLiteral("承兑入库单");
        EXPECT_EQ(sheets, expected);
        EXPECT_EQ(data, QStringLiteral("收据号码,0000101\n今收到,华东公司\n人民币,500.00\n系付,货款\n备注,三月\n"
                                       "收据日期,2024-03-20\n大写,伍佰元整\n出纳,出纳甲\n"));
        EXPECT_TRUE(pages.at(0).contains(QStringLiteral("0000101"))) << pages.at(0).toStdString();
        EXPECT_TRUE(pages.at(0).contains(QStringLiteral("伍佰元整")));
        if (count == 5) {
            // Page 0 is the receipt, so the second page of bills is at index 2. Its row carries
            // the payer and the receipt number after the amount, and not the bill's note.
            const QStringList last = pages.at(2).split(u'\n');
            EXPECT_EQ(last.at(5), QStringLiteral("5,2024-03-05,2024-09-05,PH5,出票人,银行,100,华东公司,0000101"));
            // Six sheet rows, plus the empty string that split leaves after the final newline.
            EXPECT_EQ(last.size(), 7) << "rows 7 to 9 of the last page are empty: " << pages.at(2).toStdString();
        }
    }
}

// A new receipt with bills: the book's number, the paper first, then on Yes the receipt, its
// batch and the book's advance; the bills are in stock for the release window.
TEST_P(AcceptancePrintTest, NewReceiptWithBillsIsPrintedThenStored)
{
    // Matches the seven digits of the book's numbers. It is a global, so the end of the test sets
    // it back to 0.
    gSJHMLen = 7;
    addAccounts({QStringLiteral("1122-1"), QStringLiteral("1001")});
    // A book running from 0000101 to 0000125 with nothing used yet, so the new receipt must get
    // 0000101.
    qm::testing::locked(db()).execute(QStringLiteral(
        "INSERT INTO ShouJvGL (NianDu, KaiShiHM, JieZhiHM, NextHM) VALUES (2024, '0000101', '0000125', '0000101')"));
    frmSJDJ& w = ui::form<frmSJDJ>();
    w.TB->button(QStringLiteral("addnew"))->trigger();
    whenShown<common::frmQI>([](common::frmQI& picker) {
        QTest::keyClicks(picker.txtFind, "hd");
        picker.cmdOK->click();
    });
    emit w.ucmSDDW->Click();
    EXPECT_EQ(w.txtSDDW->text(), QStringLiteral("华东公司"));
    w.txtSKKM->setText(QStringLiteral("1122-1"));
    w.txtFKKM->setText(QStringLiteral("1001"));
    w.txtXF->setText(QStringLiteral("货款"));
    w.chChenDui->setChecked(true);
    w.Bills->resize(900, 400);
    for (const char* amount : {"600", "400"}) {
        w.Bills->cmdAdd->click();
        w.Bills->tbPiaoHao->setText(QStringLiteral("PH"));
        w.Bills->tbChuPiaoR->setText(QStringLiteral("出票人"));
        w.Bills->tbFuKuanYH->setText(QStringLiteral("银行"));
        // The amount is typed key by key, so the field's own key handling takes part, unlike with
        // setText.
        QTest::keyClicks(w.Bills->tbJinE, amount);
        w.Bills->cmdOK->click();
    }
    qm::testing::PrintCapture capture;
    qm::testing::SheetRecorder sheets;
    // The choice of book comes up at each save, so a handler is registered again before the second
    // one.
    whenShown<FrmShouJvSelect>([](FrmShouJvSelect& books) { books.cmdOK->click(); });
    dialogs.answer(ui::Answer::No, QStringLiteral("是否打印成功？"));
    w.TB->button(QStringLiteral("save"))->trigger();
    EXPECT_EQ(sheets.pages().size(), 2) << "the receipt and one page of bills";
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM Receipt")), 0) << "No stores nothing";
    // The number is not used up by a failed print: the second save stores the same 0000101.
    EXPECT_EQ(w.txtPJHM->text(), QStringLiteral("0000101"));

    whenShown<FrmShouJvSelect>([](FrmShouJvSelect& books) { books.cmdOK->click(); });
    dialogs.answer(ui::Answer::Yes, QStringLiteral("是否打印成功？"));
    w.TB->button(QStringLiteral("save"))->trigger();
    // One question for each of the two saves and no other message between them.
    EXPECT_EQ(dialogs.texts().size(), 2) << dialogs.texts().join(u'|').toStdString();
    // The batch is stored under the payer's ID, 1 for 华东公司.
    EXPECT_EQ(text(QStringLiteral("SELECT YongHu FROM ChenDuiMain")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("SELECT ChenDuiBH FROM Receipt WHERE PJHM = '0000101' AND IsChenDui = 1 AND SDDW = 1")),
              QStringLiteral("CD24030001"));
    // The advance keeps the leading zeros.
    EXPECT_EQ(text(QStringLiteral("SELECT NextHM FROM ShouJvGL")), QStringLiteral("0000102"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiChild WHERE IsCK = 0")), 2);
    EXPECT_EQ(w.mode(), QStringLiteral("ADD"));
    EXPECT_TRUE(w.TB->button(QStringLiteral("addnew"))->isEnabled()) << "back in browse mode";
    gSJHMLen = 0;
}

QM_INSTANTIATE_WIDGET_SUITE(AcceptancePrintTest);

} // namespace
} // namespace qm::documents
