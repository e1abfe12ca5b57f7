/*
 * Drives the draft query window through its own click handlers and checks the text of the sheet it
 * prints. Each test starts from three drafts of 100, 200.5 and 300 received on one day. One test
 * prints a hand-picked list, the other a balance statement, and both check chosen lines of the
 * recorded page as comma-separated cells.
 */
#include "core/SignInContext.h"
#include "platform/testing/LockedWrites.h"
#include "documents/drafts/DraftRegisterStore.h"
#include "documents/drafts/FrmHPTJ.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm::documents {
namespace {

using testing::DocumentWindowsTest;

const QDate kPrintDay(2024, 3, 10);

class DraftPrintTest : public DocumentWindowsTest {
protected:
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        // The user and the working day are globals, so they are set before a test creates the
        // form.
        gUserName = QStringLiteral("张三");
        gWorkDate = kPrintDay;
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO IDWldw (ID, Name) VALUES (1, '华北钢厂')"));
        for (const char* amount : {"100", "200.5", "300"}) {
            DraftEntry e;
            e.number = QStringLiteral("HP-") + QString::fromUtf8(amount);
            e.acceptor = QStringLiteral("工行承兑");
            e.received = e.issued = kPrintDay;
            e.due = kPrintDay.addDays(40);
            e.endorser = 1;
            e.issuingBank = QStringLiteral("工商银行");
            e.amount = core::Money::fromText(QString::fromUtf8(amount));
            m_serials << QString::number(DraftRegisterStore(db()).insert(e, gUserName, kPrintDay).value);
        }
    }

    // Serials as text in insertion order: index 0 is the draft of 100, index 2 the one of 300.
    QStringList m_serials;
    QTemporaryDir m_pdfFolder;
};

TEST_P(DraftPrintTest, ListedDraftsPrintInTheResultsOrderWithTheirTotal)
{
    FrmHPTJ& w = ui::form<FrmHPTJ>();
    w.show();
    w.cmdMX_Click(0);
    // Row 3 is picked before row 1, yet the page must list the first serial first: printing
    // follows the grid, not the order of the clicks. The total is 100 + 300 = 400.
    for (int row : {3, 1}) {
        w.Grid->setRow(row);
        w.Grid_DblClick();
    }
    qm::testing::PrintCapture capture;
    qm::testing::SheetRecorder sheets;
    // Printing to a file chosen in the printer setup: no printer of this machine is needed.
    ui::setProgramPrinter(ui::PrinterChoice{{}, m_pdfFolder.filePath(QStringLiteral("收解明细表.pdf"))});
    w.cmdTJ_Click(0);
    ASSERT_EQ(sheets.pages().size(), 1);
    const QStringList lines = sheets.pages().first().split(u'\n');
    ASSERT_GE(lines.size(), 6);
    EXPECT_TRUE(lines.at(1).contains(QStringLiteral("总金额：400"))) << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(4).startsWith(m_serials.at(0) + QStringLiteral(",工行承兑,华北钢厂,工商银行,HP-100,")))
        << lines.at(4).toStdString();
    EXPECT_TRUE(lines.at(5).startsWith(m_serials.at(2) + u',')) << lines.at(5).toStdString();
    EXPECT_FALSE(sheets.pages().first().contains(QStringLiteral("HP-200.5")));
}

TEST_P(DraftPrintTest, BalanceStatementPrintsTheFiguresShown)
{
    FrmHPTJ& w = ui::form<FrmHPTJ>();
    w.show();
    w.ST->setCurrentIndex(1);
    w.cmdTJ_Click(1); // the conditions are shown: nothing to print
    w.dtpRQS->setDate(QDate(2024, 3, 5));
    w.dtpRQE->setDate(QDate(2024, 3, 31));
    w.cmdJCB_Click(0);
    // All three drafts were received on 10 March, inside the range: 100 + 200.5 + 300 = 600.5.
    EXPECT_EQ(w.dgJCB->textMatrix(1, 1), QStringLiteral("600.5"));
    EXPECT_EQ(w.dgJCB->textMatrix(1, 2), QString());
    qm::testing::PrintCapture capture;
    qm::testing::SheetRecorder sheets;
    w.cmdTJ_Click(1);
    ASSERT_EQ(sheets.pages().size(), 1);
    const QStringList lines = sheets.pages().first().split(u'\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_TRUE(lines.at(1).contains(QStringLiteral("填报日期:2024年3月5日 至 2024年3月31日"))) << lines.at(1).toStdString();
    // An empty figure prints as an empty cell. The sum appears as received in the period, as the
    // running total and as due within one month, since 19 April is 19 days after the end date.
    EXPECT_TRUE(lines.at(4).startsWith(QStringLiteral(",600.5,,,,600.5,,,600.5"))) << lines.at(4).toStdString();
}

QM_INSTANTIATE_WIDGET_SUITE(DraftPrintTest);

} // namespace
} // namespace qm::documents
