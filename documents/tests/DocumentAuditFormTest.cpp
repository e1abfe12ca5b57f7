/*
 * Drives the receivable and payable audit windows against a database: documents are written first,
 * a window is opened over them, and the outcome is read from its document control, its button
 * states and the audit columns. Checks shared with other audit forms come from the base fixture;
 * they get a family record of callbacks that write a document, open the window and read what it
 * shows. Documents have to exist before the window opens, because it reads its list on loading and
 * a later one appears after a jump has read the list again. The windows also set process-wide
 * globals, the audit mode and the table names, so tests clear or reset these where they matter.
 */
#include "core/SignInContext.h"
#include "common/entry/AuditListStore.h"
#include "documents/AuditWindows.h"
#include "documents/control/DocumentControlBase.h"
#include "documents/dialogs/FrmPJInputJump.h"
#include "documents/settlement/frmyingFKDJShengHe.h"
#include "documents/settlement/frmyingSKDJShengHe.h"
#include "common/tests/AuditFormChecks.h"
#include "common/tests/AuditMarks.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "platform/testing/EnabledStates.h"
#include "platform/testing/LockedWrites.h"
#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qm::documents {

using common::AuditRow;

namespace {

// The auditor "demo" (演示) audits the makers "M" and "demo"; sales type 1001, receipt type 3001,
// purchase type 2001.
class DocumentAuditFormTest : public common::testing::AuditFormChecks<testing::DocumentWindowsTest> {
protected:
    void SetUp() override
    {
        AuditFormChecks::SetUp();
        gUserName = QStringLiteral("演示");
        gWorkDate = QDate(2024, 3, 15);
        addType(QStringLiteral("1001"), QStringLiteral("销售"));
        addType(QStringLiteral("2001"), QStringLiteral("采购"));
        addType(QStringLiteral("3001"), QStringLiteral("收款"));
        // One row per bill type, so the same list of makers holds for sales, purchase and receipt
        // documents alike.
        for (const char* type : {"1001", "2001", "3001"})
            qm::testing::locked(db()).execute(
                QStringLiteral("INSERT INTO PJlxQX (AccountID, PJlx, LX, RYIDlist) VALUES ('demo', ?, 1, 'M,demo,')"),
                {QString::fromLatin1(type)});
    }
    void TearDown() override
    {
        // Opening an audit window turns this process-wide flag on; left set, it would carry over
        // into the next test.
        gDJAuditMode = false;
        AuditFormChecks::TearDown();
    }

    // The key doubles as the day in March 2024, so it has to be a valid day and documents sort by
    // date as they do by key: key 3 is dated 2024-03-03. A null auditor writes mark 0 and two
    // Nulls; any other writes mark 1, that name and 2024-01-05. The type and number go through
    // Latin-1, while the auditor is read as UTF-8 and may hold Chinese.
    void auditFormDoc(bool sales, int key, const char* type, const char* number, const char* auditor = nullptr)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO %1 (AutoNum, code, BianHao, danjuDate, LoginUser, ShengHe, ShengHeRen, "
                           "ShengHeDate) VALUES (?, ?, ?, ?, 'M[甲]', ?, ?, ?)")
                .arg(sales ? QStringLiteral("jxcXiaoShouMaster") : QStringLiteral("jxcCaiGouMaster")),
            {key, QString::fromLatin1(type), QString::fromLatin1(number), QDate(2024, 3, key), auditor ? 1 : 0,
             auditor ? QVariant(QString::fromUtf8(auditor)) : QVariant(), auditor ? QVariant(QDate(2024, 1, 5)) : QVariant()});
    }
    // "1|demo[演示]|<date>" of a document.
    QString marks(bool sales, int key)
    {
        return common::testing::auditMarks(db(), sales ? QStringLiteral("jxcXiaoShouMaster") : QStringLiteral("jxcCaiGouMaster"),
                                           key);
    }
    static QString shownNumber(DocumentAuditForm& f)
    {
        // Read from the number box on the control and not from the form's current row, so a test
        // sees what the user sees.
        return f.DanJu->findChild<QLineEdit*>(QStringLiteral("LblPiaojuH"))->text();
    }
    // The receivable side over sales type 1001, or the payable side over purchase type 2001.
    common::testing::AuditFamily family(bool sales)
    {
        // The first callback captures the fixture, so the record must not outlive the test that
        // asked for it.
        return {QStringLiteral("单据"),
                sales ? QStringLiteral("jxcXiaoShouMaster") : QStringLiteral("jxcCaiGouMaster"),
                [this, sales](int key, const QString& number, const QString& auditor) {
                    // Named so that the bytes outlive the conversion: the pointer passed on below
                    // points into them. An empty auditor becomes a null pointer, which writes an
                    // unaudited document.
                    const QByteArray by = auditor.toUtf8();
                    auditFormDoc(sales, key, sales ? "1001" : "2001", number.toLatin1().constData(),
                                 auditor.isEmpty() ? nullptr : by.constData());
                },
                [sales]() -> common::AuditListForm& {
                    // Two returns, since a conditional expression has no common type for
                    // references to two sibling forms. The casts in the readers below rely on
                    // these being the forms handed out.
                    if (sales)
                        return ui::form<frmyingSKDJShengHe>();
                    return ui::form<frmyingFKDJShengHe>();
                },
                [](common::AuditListForm& f) { return shownNumber(static_cast<DocumentAuditForm&>(f)); },
                [](common::AuditListForm& f) { return static_cast<DocumentAuditForm&>(f).DanJu->SHR(); },
                QRegularExpression(QStringLiteral("^错误: "))};
    }
};

TEST_P(DocumentAuditFormTest, StartsOnTheLastListedDocumentOrWithEverythingOff)
{
    {
        SCOPED_TRACE("empty list");
        expectAnEmptyListTurnsEverythingOff(family(true));
        EXPECT_TRUE(gDJAuditMode);
        // Unloaded so that the next block gets a window that reads the documents added there.
        ui::unload<frmyingSKDJShengHe>();
    }
    {
        SCOPED_TRACE("three documents, a receipt among them");
        auditFormDoc(true, 1, "1001", "S1");
        auditFormDoc(true, 2, "1001", "S2");
        auditFormDoc(true, 3, "3001", "R3");
        dialogs.clearShown();
        frmyingSKDJShengHe& f = ui::form<frmyingSKDJShengHe>();
        // Emptied after loading, so the name expected below can come only from the activation
        // event.
        gMasterTable.clear();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&f, &activate);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("应收款单据审核"));
        // On the last row the third and fourth digits are 0; on the first row, as the jump test
        // shows, the first two are; in the middle the string is 11111. The fifth stays 1 in these
        // three positions.
        EXPECT_EQ(moves(f), QStringLiteral("11001"));
        EXPECT_EQ(commands(f), QStringLiteral("1110"));
        EXPECT_EQ(shownNumber(f), QStringLiteral("R3"));
        // The receipt is stored in the sales table, yet it is shown under its own type and not
        // under 1001.
        EXPECT_EQ(f.DanJu->Mbbh(), QStringLiteral("3001"));
        EXPECT_EQ(gMasterTable, QStringLiteral("jxcXiaoShouMaster"));
        EXPECT_EQ(gChildTable, QStringLiteral("jxcXiaoShouChild"));
        // Audit mode on the control: its title marked, its template and date locked.
        EXPECT_EQ(f.DanJu->findChild<QLabel*>(QStringLiteral("LblpzBT"))->text(), QStringLiteral("收款(审核)"));
        EXPECT_TRUE(f.DanJu->findChild<QToolButton*>(QStringLiteral("UComMB"))->isHidden());
        EXPECT_FALSE(f.DanJu->findChild<QDateEdit*>(QStringLiteral("DTPzdrq"))->isEnabled());
        // These two keys must leave the commands as they were and bring up no message.
        press(f, "bc");
        press(f, "cx");
        EXPECT_EQ(commands(f), QStringLiteral("1110"));
        EXPECT_TRUE(dialogs.texts().isEmpty());
    }
}

TEST_P(DocumentAuditFormTest, NavigationFollowsTheButtonTable)
{
    // The documents and the window of the shared check stay in place and are used below, where N2
    // stands in the middle and N3 last.
    expectNavigationFollowsTheButtonTable(family(false));
    frmyingFKDJShengHe& f = ui::form<frmyingFKDJShengHe>();
    f.SetDanJuID(QStringLiteral("N2"), false);
    EXPECT_EQ(shownNumber(f), QStringLiteral("N2"));
    EXPECT_EQ(moves(f), QStringLiteral("11111"));
    // A number that is not in the list puts the window on the last document.
    f.SetDanJuID(QStringLiteral("N9"), false);
    EXPECT_EQ(shownNumber(f), QStringLiteral("N3"));
    EXPECT_EQ(moves(f), QStringLiteral("11001"));
    // Leaves N3 first; otherwise the next expectation would hold even if the call did nothing.
    f.MoveCMD[0]->click();
    f.SetDanJuID(QStringLiteral("0"), false);
    EXPECT_EQ(shownNumber(f), QStringLiteral("N3"));
}

TEST_P(DocumentAuditFormTest, SingleAuditAndCancelWriteTheShownDocument)
{
    expectSingleAuditAndCancelWriteTheShownRecord(family(true));
}

TEST_P(DocumentAuditFormTest, AJumpToADocumentSavedAfterLoadingStandsOnIt)
{
    auditFormDoc(true, 1, "1001", "S1");
    auditFormDoc(true, 2, "1001", "S2");
    frmyingSKDJShengHe& f = ui::form<frmyingSKDJShengHe>();
    // Saved after the window loaded, dated before the others: the first row once the list is read again.
    auditFormDoc(true, 3, "1001", "S0-new");
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE jxcXiaoShouMaster SET danjuDate = '2024-02-01 00:00:00' WHERE AutoNum = 3"));
    // Registered before the click, which is what brings the jump window up.
    whenShown<FrmPJInputJump>([](FrmPJInputJump& j) {
        EXPECT_EQ(j.windowTitle(), QStringLiteral("应收单据审核查询跳转"));
        const int index = j.PJ_XZ->findText(QStringLiteral("S0-new"));
        // A failed ASSERT inside the lambda leaves the lambda and not the test.
        ASSERT_GE(index, 0);
        j.PJ_XZ->setCurrentIndex(index);
        j.PJ_XZ_Click(index);
        j.Command1[0]->click();
    });
    f.MoveCMD[4]->click();
    EXPECT_EQ(shownNumber(f), QStringLiteral("S0-new"));
    EXPECT_EQ(f.rows().size(), 3);
    EXPECT_EQ(f.currentRow()->autoNum, 3);
    EXPECT_EQ(moves(f), QStringLiteral("00111"));
    // The mark must go to the document shown, key 3, and not to one that held its place in the
    // earlier list; S2 therefore stays unmarked.
    press(f, "sh");
    EXPECT_EQ(marks(true, 3), QStringLiteral("1|demo[演示]|") + today());
    EXPECT_EQ(marks(true, 2), QStringLiteral("0|null|null"));
}

TEST_P(DocumentAuditFormTest, BatchAuditShowsTheLastDocumentWithItsNewMark)
{
    expectTheBatchAuditShowsTheLastRecordWithItsNewMark(family(false));
}

TEST_P(DocumentAuditFormTest, BatchCancelAsksAndReportsAndClearsTheDates)
{
    expectTheBatchCancelAsksReportsAndClearsTheDates(family(true));
}

TEST_P(DocumentAuditFormTest, ABatchSaysHowManyDocumentsAnotherUserChangedMeanwhile)
{
    expectABatchSaysHowManyRecordsAnotherUserChangedMeanwhile(family(false));
}

TEST_P(DocumentAuditFormTest, AFailedBatchWritesNothingAndReportsNoCompletion)
{
    expectAFailedBatchWritesNothingAndReportsNoCompletion(family(true));
}

// An activation (each one takes the Close command away) left the modal showing at once, the
// window gone before the user saw it.
TEST_P(DocumentAuditFormTest, TheWindowStaysUpThroughItsActivation)
{
    auditFormDoc(true, 1, "1001", "S1");
    bool closedByButton = false;
    whenShown<frmyingSKDJShengHe>([&](frmyingSKDJShengHe& f) {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&f, &activate);
        // The delayed call asks for the form afresh instead of using f, which would dangle if the
        // activation had closed the window. In that case it returns early, the flag stays false
        // and the test fails.
        QTimer::singleShot(20, [&] {
            if (!ui::isLoaded<frmyingSKDJShengHe>() || !ui::form<frmyingSKDJShengHe>().isVisible())
                return;
            closedByButton = true;
            ui::form<frmyingSKDJShengHe>().button(QStringLiteral("gb"))->trigger();
        });
    });
    openSalesDocumentAudit();
    EXPECT_TRUE(closedByButton);
    EXPECT_EQ(gMasterTable, QStringLiteral("jxcXiaoShouMaster"));
}

TEST_P(DocumentAuditFormTest, TheOpenersShowEachSideModallyAndUnloadIt)
{
    // Both documents may use key 1, since each side has its own table.
    auditFormDoc(true, 1, "1001", "S1");
    auditFormDoc(false, 1, "2001", "P1");
    whenShown<frmyingSKDJShengHe>([](frmyingSKDJShengHe& f) {
        EXPECT_EQ(f.side(), core::DocumentSide::Sales);
        EXPECT_EQ(f.currentRow()->number, QStringLiteral("S1"));
        // Ends the modal showing; the opener does not return before that, and the check for
        // unloading comes after it.
        f.button(QStringLiteral("gb"))->trigger();
    });
    openSalesDocumentAudit();
    EXPECT_FALSE(ui::isLoaded<frmyingSKDJShengHe>());
    whenShown<frmyingFKDJShengHe>([](frmyingFKDJShengHe& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("应付款单据审核"));
        EXPECT_EQ(f.currentRow()->number, QStringLiteral("P1"));
        f.button(QStringLiteral("gb"))->trigger();
    });
    openPurchaseDocumentAudit();
    EXPECT_FALSE(ui::isLoaded<frmyingFKDJShengHe>());
}

QM_INSTANTIATE_ENGINES(DocumentAuditFormTest);

} // namespace
} // namespace qm::documents
