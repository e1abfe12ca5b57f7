// The generation window offscreen: marks, the date check, the rights of each definition, and
// voucher entry after a clean run only.

#include "vouchers/autovouchers/AutoVoucherStore.h"
#include "vouchers/autovouchers/FrmCerCreate.h"
#include "vouchers/entry/frmCerInput.h"
#include "vouchers/tests/DeskFixture.h"

#include "core/UCCommand.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "platform/db/Transaction.h"

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

// Runs stored definitions from the generation window and checks the messages, the vouchers written
// and which windows remain. Each test calls define before window(), marks rows with a double click
// or CmdSelect[0], then starts the run with CmdQR[0]. The signed-in user is 张三 with code 001, and
// the users text of a definition is matched against these.
class AutoVoucherRunWindowTest : public testing::DeskWindowTest {
protected:
    void define(AutoVoucherKind kind, const QString& number, const QString& users, const QString& debit, const QString& credit)
    {
        AutoVoucherStore store(db(), kind);
        store.add({number, QStringLiteral("说明") + number, users});
        // The header is added before this transaction opens. The two lines share one write lock
        // and one commit, so the definition gets both together.
        db::Transaction tx(db(), db::Transaction::WriteLock);
        AutoVoucherLine line;
        line.summary = QStringLiteral("结转");
        line.code = QStringLiteral("1001");
        line.side = QStringLiteral("借");
        line.money = debit;
        store.insertLine(number, line);
        // The line object is reused: the summary carries over, while row, code, side and amount
        // are replaced for the credit line.
        line.row = 1;
        line.code = QStringLiteral("5001");
        line.side = QStringLiteral("贷");
        line.money = credit;
        store.insertLine(number, line);
        tx.commit();
    }
    FrmCerCreate& window()
    {
        FrmCerCreate& w = ui::form<FrmCerCreate>();
        ui::show(w);
        return w;
    }
    // Qt destroys objects passed to deleteLater from the event loop, which a test body doesn't
    // return to. Delivering those events here lets the isLoaded checks see closed windows as gone.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_P(AutoVoucherRunWindowTest, ARefusedAndAGeneratedDefinitionOpenVoucherEntry)
{
    // 张三丰 merely contains the user's name, so this definition is refused. The next one lists 张三
    // after a full-width comma and is admitted.
    define(AutoVoucherKind::Routine, QStringLiteral("1"), QStringLiteral("张三丰"), QStringLiteral("10"), QStringLiteral("10"));
    define(AutoVoucherKind::Routine, QStringLiteral("2"), QStringLiteral("李四，张三"), QStringLiteral("20"),
           QStringLiteral("20"));
    define(AutoVoucherKind::PeriodEnd, QStringLiteral("9"), QStringLiteral("张三"), QStringLiteral("30"), QStringLiteral("30"));
    FrmCerCreate& w = window();
    EXPECT_TRUE(w.chJZ->isChecked());
    EXPECT_EQ(w.CerDate->date(), QDate(2024, 3, 15));
    // A header and the two routine definitions; the period-end one appears only after the kind is
    // switched.
    EXPECT_EQ(w.Grid->rows(), 3);
    w.Grid->setRow(1);
    w.Grid_DblClick();
    EXPECT_TRUE(w.marked(1));
    w.OptJZLX[1]->setChecked(true);
    EXPECT_EQ(w.Grid->rows(), 2);
    EXPECT_FALSE(w.marked(1)) << "another kind drops the marks";
    w.OptJZLX[0]->setChecked(true);
    w.CmdSelect[0]->click();
    EXPECT_TRUE(w.marked(1) && w.marked(2));

    // The year differs from the business date of 2024-03-15. The window stays open so that the
    // date can be corrected.
    w.CerDate->setDate(QDate(2023, 3, 20));
    w.CmdQR[0]->click();
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("凭证日期不正确!")});
    EXPECT_TRUE(ui::isLoaded<FrmCerCreate>());
    dialogs->clearShown();

    w.CerDate->setDate(QDate(2024, 3, 20));
    int shownVoucher = -1;
    // Runs once voucher entry is up, notes its voucher and unloads it. Were the window not loaded,
    // shownVoucher would stay -1 and the check below would fail.
    QTimer::singleShot(0, [&shownVoucher] {
        if (frmCerInput* entry = ui::WindowRegistry::instance().loaded<frmCerInput>()) {
            shownVoucher = entry->CerList().current().cerID;
            ui::unload(*entry);
        }
    });
    w.CmdQR[0]->click();
    settle();
    // The leading (2) is the definition and < 1 > the voucher: the refused definition used up no
    // voucher number, and its refusal doesn't keep voucher entry from opening.
    EXPECT_EQ(dialogs->texts(),
              (QStringList{QStringLiteral("[ 说明1 ]<张三>无操作授权!"), QStringLiteral("(2)成功生成 < 1 > 号凭证!")}));
    EXPECT_EQ(shownVoucher, 1);
    EXPECT_FALSE(ui::isLoaded<FrmCerCreate>());
    EXPECT_EQ(count(QStringLiteral("CerGather")), 1);
}

TEST_P(AutoVoucherRunWindowTest, AFailingDefinitionLeavesVoucherEntryClosed)
{
    // Debit 10 against credit 11 doesn't balance. Definition 2 names the user by code and still
    // generates voucher 1, yet one failure is enough to keep voucher entry closed.
    define(AutoVoucherKind::Routine, QStringLiteral("1"), QStringLiteral("张三"), QStringLiteral("10"), QStringLiteral("11"));
    define(AutoVoucherKind::Routine, QStringLiteral("2"), QStringLiteral("001"), QStringLiteral("20"), QStringLiteral("20"));
    FrmCerCreate& w = window();
    w.CmdSelect[0]->click();
    w.CmdQR[0]->click();
    settle();
    EXPECT_EQ(dialogs->texts(),
              (QStringList{QStringLiteral("(1)借贷不平!将不能生成凭证!"), QStringLiteral("(2)成功生成 < 1 > 号凭证!")}));
    EXPECT_FALSE(ui::isLoaded<frmCerInput>());
    EXPECT_FALSE(ui::isLoaded<FrmCerCreate>());
}

TEST_P(AutoVoucherRunWindowTest, AKindWithoutDefinitions)
{
    FrmCerCreate& w = window();
    // With no definitions the grid keeps one blank row under its header. Neither a double click
    // nor selecting all may mark it.
    EXPECT_EQ(w.Grid->rows(), 2);
    w.Grid->setRow(1);
    w.Grid_DblClick();
    w.CmdSelect[0]->click();
    EXPECT_FALSE(w.marked(1));
    EXPECT_FALSE(w.UCCmdJZLX[1]->isEnabled());
    // With nothing marked the run says nothing and simply closes the window.
    w.CmdQR[0]->click();
    settle();
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_FALSE(ui::isLoaded<FrmCerCreate>());
    EXPECT_FALSE(ui::isLoaded<frmCerInput>());
}

QM_INSTANTIATE_ENGINES(AutoVoucherRunWindowTest);

} // namespace
} // namespace qm::vouchers
