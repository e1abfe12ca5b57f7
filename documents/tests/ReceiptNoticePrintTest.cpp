/*
 * Drives the receipt confirmation, refund and refund confirmation windows through their toolbar
 * keys and compares three results: the recorded sheet pages, the dialog texts and the rows in
 * Receipt. Answers to questions are queued before the key is pressed, because the question comes
 * up while the press is still running. The print and sheet recorders likewise have to exist before
 * the first press whose page is checked. The work date and the user name are globals that the
 * windows print, so the fixture sets them for each test and resets them afterwards.
 */
#include "common/pickers/frmQI.h"
#include "platform/testing/LockedWrites.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "documents/receipts/FrmSJQR.h"
#include "documents/receipts/FrmTuiKuan.h"
#include "documents/receipts/FrmTuiKuanQR.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "documents/tests/ReceiptRows.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/PdfPreview.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

namespace qm::documents {
namespace {

using testing::DocumentWindowsTest;
using testing::insertReceiptRow;
using testing::ReceiptRow;

// The payment notice before a confirmation and the refund notice before a refund is stored.
class ReceiptNoticePrintTest : public DocumentWindowsTest {
protected:
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        office::OfficeSession::shared().ensureStarted();
        // Both globals come back in the printed pages: the date in the third row of the payment
        // notice, the name after 经办人 on the refund notice.
        gWorkDate = QDate(2024, 3, 20);
        gUserName = QStringLiteral("出纳甲");
        // Receipts inserted with payer 1 take their printed name from this row. Its Zjm starts
        // with the two letters that newRefund types into the picker.
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm) VALUES (1, '华东公司', 'HDGS')"));
        addAccounts({QStringLiteral("1122-1"), QStringLiteral("1002")});
    }
    void TearDown() override
    {
        // Globals outlive the fixture, so a value left here would reach whichever test runs next
        // in the process.
        gWorkDate = QDate();
        gUserName.clear();
        DocumentWindowsTest::TearDown();
    }
    // The key must name an existing button, since the result of the lookup is used unchecked.
    static void press(ui::KeyedToolBar* bar, const char* key) { bar->button(QString::fromLatin1(key))->trigger(); }
    // A new refund of 250.50 to 华东公司, its accounts filled, not yet saved.
    FrmTuiKuan& newRefund()
    {
        FrmTuiKuan& w = ui::form<FrmTuiKuan>();
        press(w.TB, "addnew");
        // Registered before the click below, because that click is what opens the picker;
        // registered later, nothing would fill it in.
        whenShown<common::frmQI>([](common::frmQI& picker) {
            QTest::keyClicks(picker.txtFind, "hd");
            picker.cmdOK->click();
        });
        emit w.ucmSDDW->Click();
        w.txtSKKM->setText(QStringLiteral("1122-1"));
        w.txtFKKM->setText(QStringLiteral("1002"));
        // Typed key by key, so the amount passes through the field's own key handling, which
        // setText would bypass.
        QTest::keyClicks(w.txtRMB, "250.5");
        return w;
    }
    // A page is text with one line per sheet row and commas between cells, so index 5 is sheet row
    // 6 and the seventh cell of that line is G6.
    static QStringList rowsOf(const QString& page) { return page.split(u'\n'); }
    int printed(const char* number)
    {
        // The parameter hides the fixture's query helper of the same name, hence the explicit
        // this.
        return this->number(QStringLiteral("SELECT IsPrint FROM Receipt WHERE PJHM = ?"), {QString::fromLatin1(number)});
    }
};

// The notice comes before the question and carries the business date; the amount goes to G6, or
// to H6 for a receipt paid with bills; the flag is written only on Yes.
TEST_P(ReceiptNoticePrintTest, ConfirmationPrintsTheNoticeThenWritesOnYes)
{
    insertReceiptRow(db(), {"0000101", 1, 1, "2024-03-05", "1500.5"});
    // The final 1 is the bills field. It alone moves the amount from the seventh cell (1500.5 in
    // G6 for 0000101) to the eighth (300 in H6 here).
    insertReceiptRow(db(), {"0000102", 1, 1, "2024-03-06", "300", 0, 0, "", 0, 1});
    FrmSJQR& w = ui::form<FrmSJQR>();
    press(w.TB, "Query");
    qm::testing::PrintCapture capture;
    qm::testing::SheetRecorder sheets;
    dialogs.answer(ui::Answer::No, QStringLiteral("是否确认当前收款记录?"));
    press(w.TB, "SKQR");
    ASSERT_EQ(sheets.pages().size(), 1);
    EXPECT_EQ(printed("0000101"), 0) << "No writes nothing; the notice is printed all the same";
    QStringList rows = rowsOf(sheets.pages().at(0));
    ASSERT_GE(rows.size(), 8) << sheets.csv().toStdString();
    EXPECT_EQ(rows.at(2), QStringLiteral("日期：,2024-03-20"));
    EXPECT_EQ(rows.at(5), QStringLiteral("华东公司,,1500.5,,,,1500.5,,0000101"));
    EXPECT_EQ(rows.at(7), QStringLiteral("备注：,,备注"));

    // The No above left 0000101 in the list as row 1, so row 2 is 0000102.
    w.Grid->setRow(2);
    dialogs.answer(ui::Answer::Yes, QStringLiteral("是否确认当前收款记录?"));
    press(w.TB, "SKQR");
    ASSERT_EQ(sheets.pages().size(), 2);
    rows = rowsOf(sheets.pages().at(1));
    ASSERT_GE(rows.size(), 6);
    EXPECT_EQ(rows.at(5), QStringLiteral("华东公司,,300,,,,,300,0000102"));
    EXPECT_EQ(printed("0000102"), 1);
    EXPECT_EQ(column(*w.Grid, 0), QStringList{"0000101"}) << "the confirmed receipt leaves the list";
}

// A notice whose preview cannot be shown says where its file is and asks nothing about a paper
// nobody saw: the refund is not stored.
TEST_P(ReceiptNoticePrintTest, ARefundWhosePreviewCannotBeShownAsksNothingAndStoresNothing)
{
    // Stands in as the preview handler for the life of the object: it notes the file it was given,
    // reports failure, and puts the previous handler back on destruction.
    struct Unshowable : ui::PreviewHandler {
        Unshowable() : previous(ui::setPreviewHandler(this)) {}
        ~Unshowable() override { ui::setPreviewHandler(previous); }
        bool show(const ui::PreviewRequest& request, QWidget*) override
        {
            files << request.pdfFile;
            return false;
        }
        ui::PreviewHandler* previous;
        QStringList files;
    } unshowable;
    FrmTuiKuan& w = newRefund();
    press(w.TB, "save");
    ASSERT_EQ(unshowable.files.size(), 1);
    // Being the last text shown, the error was followed by no further question.
    EXPECT_EQ(dialogs.texts().last(),
              QStringLiteral("错误: 1004 - 预览无法显示，打印文件在：") + QDir::toNativeSeparators(unshowable.files[0]));
    EXPECT_FALSE(dialogs.texts().contains(QStringLiteral("是否打印成功？")));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM Receipt")), 0);
    // The message points the user to the file, so it is still on disk and the test has to delete
    // it.
    QFile::remove(unshowable.files[0]);
    // The refund was never stored, so unloading the window asks about unsaved content; the answer
    // must be waiting by then.
    dialogs.answer(ui::Answer::Yes, QStringLiteral("尚未保存的内容"));
    ui::unload<FrmTuiKuan>();
}

// The refund notice before the question, without number or date; No stores nothing and a second
// save prints again; Yes stores the refund, which the refund confirmation then lists.
TEST_P(ReceiptNoticePrintTest, RefundNoticeThenTheRefundIsStoredAndListedForConfirmation)
{
    FrmTuiKuan& w = newRefund();
    w.txtBZ->setText(QStringLiteral("多收退回"));
    qm::testing::PrintCapture capture;
    qm::testing::SheetRecorder sheets;
    dialogs.answer(ui::Answer::No, QStringLiteral("是否打印成功？"));
    press(w.TB, "save");
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM Receipt")), 0);
    dialogs.answer(ui::Answer::Yes, QStringLiteral("是否打印成功？"));
    press(w.TB, "save");
    ASSERT_EQ(sheets.pages().size(), 2) << "each save prints";
    const QStringList rows = rowsOf(sheets.pages().at(1));
    ASSERT_GE(rows.size(), 9) << sheets.csv().toStdString();
    // Sheet row 7 holds the payer in A, the amount in F and the remark in I.
    EXPECT_EQ(rows.at(6), QStringLiteral("华东公司,,,,,250.5,,,多收退回"));
    EXPECT_TRUE(rows.at(8).endsWith(QStringLiteral("经办人：,出纳甲"))) << rows.at(8).toStdString();
    // Searches both recorded pages for the start of TK24030001, the number the refund receives
    // once it is stored.
    EXPECT_FALSE(sheets.csv().contains(QStringLiteral("TK2403")));
    EXPECT_EQ(column(*w.Grid, 0), QStringList{"TK24030001"});
    EXPECT_EQ(w.St->currentIndex(), 1);
    // No answer is queued for this unload, unlike the one after a refund that was not stored.
    ui::unload<FrmTuiKuan>();

    FrmTuiKuanQR& confirm = ui::form<FrmTuiKuanQR>();
    press(confirm.TB, "Query");
    ASSERT_EQ(column(*confirm.Grid, 0), QStringList{"TK24030001"});
    dialogs.answer(ui::Answer::Yes, QStringLiteral("是否确认当前收款记录?"));
    press(confirm.TB, "SKQR");
    EXPECT_EQ(printed("TK24030001"), 1);
    // The recorder is still active here, so a page printed by this window would raise the count to
    // 3.
    EXPECT_EQ(sheets.pages().size(), 2) << "a refund's confirmation prints nothing";
}

// TEST_P bodies run only through an instantiation that names their fixture.
QM_INSTANTIATE_WIDGET_SUITE(ReceiptNoticePrintTest);

} // namespace
} // namespace qm::documents
