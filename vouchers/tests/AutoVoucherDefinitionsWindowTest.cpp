// The definitions window offscreen: definitions added and renamed through the name dialog, the
// two lists in step, lines shown with their items, deleted and moved.

#include "vouchers/autovouchers/AutoVoucherStore.h"
#include "platform/db/RecordWrite.h"
#include "vouchers/autovouchers/FrmCerAuto.h"
#include "vouchers/autovouchers/frmCerAutoName.h"
#include "vouchers/tests/DeskFixture.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"

#include "platform/testing/LockedWrites.h"

#include <functional>

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

class AutoVoucherDefinitionsWindowTest : public testing::DeskWindowTest {
protected:
    void SetUp() override
    {
        DeskWindowTest::SetUp();
        gAutoCerKind = AutoVoucherKind::PeriodEnd;
        gAutoCerCaption = QStringLiteral("月末结转");
        gAutoCerID = QStringLiteral("2");
        addProject(12, QStringLiteral("甲项目"), QStringLiteral("1001")); // the first line of addLines
    }
    AutoVoucherStore store() { return AutoVoucherStore(db(), AutoVoucherKind::PeriodEnd); }
    void addLines(const QString& number, const QStringList& summaries)
    {
        db::Transaction tx(db(), db::Transaction::WriteLock);
        for (int i = 0; i < summaries.size(); ++i) {
            AutoVoucherLine l;
            l.row = i;
            l.summary = summaries[i];
            l.code = QStringLiteral("1001");
            l.side = QStringLiteral("借");
            l.money = QStringLiteral("1");
            l.items = {{QStringLiteral("XMHS_ID"), i == 0 ? 12 : -1}};
            EXPECT_TRUE(store().insertLine(number, l));
        }
        tx.commit();
    }
    // The name dialog answered as the user would: the fields typed, then 确定.
    static void answerName(const QString& number, const QString& description)
    {
        QTimer::singleShot(0, [number, description] {
            frmCerAutoName& d = ui::form<frmCerAutoName>();
            d.Text1[0]->setText(number);
            d.Text1[1]->setText(description);
            d.Command1[0]->click();
        });
    }
    static QStringList column(const ui::FlexGrid* grid, int col)
    {
        QStringList cells;
        for (int r = 1; r < grid->rows(); ++r)
            cells << grid->textMatrix(r, col);
        return cells;
    }
};

TEST_P(AutoVoucherDefinitionsWindowTest, DefinitionsAndTheirLines)
{
    store().add({QStringLiteral("1"), QStringLiteral("一"), QStringLiteral("张三")});
    store().add({QStringLiteral("2"), QStringLiteral("二"), QStringLiteral("张三")});
    addLines(QStringLiteral("2"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    FrmCerAuto& w = ui::form<FrmCerAuto>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("月末结转"));
    EXPECT_EQ(w.CbTempXH->currentText(), QStringLiteral("2")) << "gAutoCerID is shown first";
    EXPECT_EQ(w.CbTempAsk->currentText(), QStringLiteral("二"));
    EXPECT_EQ(column(w.Grid, FrmCerAuto::ColSummary), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(w.Grid->textMatrix(1, FrmCerAuto::ColProjectName), QStringLiteral("甲项目"));
    EXPECT_EQ(w.Grid->textMatrix(2, FrmCerAuto::ColProjectName), QStringLiteral(" "));

    w.Grid->setRow(3);
    w.cmdMove_Click(1);
    EXPECT_EQ(column(w.Grid, FrmCerAuto::ColRow), (QStringList{"0", "1", "2", "3"}));
    EXPECT_EQ(column(w.Grid, FrmCerAuto::ColSummary), (QStringList{"a", "b", "d", "c"}));
    EXPECT_EQ(w.Grid->row(), 4);
    w.Grid->setRow(1);
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要删除 行 <0> 吗?"));
    w.mnuDelRowch_Click();
    EXPECT_EQ(column(w.Grid, FrmCerAuto::ColSummary), (QStringList{"b", "d", "c"}));

    answerName(QStringLiteral("5"), QStringLiteral("五"));
    w.mnuEditch_Click();
    EXPECT_EQ(w.CbTempXH->currentText(), QStringLiteral("5"));
    EXPECT_EQ(w.CbTempAsk->currentText(), QStringLiteral("五"));
    EXPECT_EQ(store().lines(QStringLiteral("5")).size(), 3);

    answerName(QStringLiteral("1"), QStringLiteral("重复"));
    w.mnuAddCerch_Click();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("序号 < 1 > 已经存在!"));
    answerName(QStringLiteral(" 7 "), QStringLiteral("七"));
    w.mnuAddCerch_Click();
    EXPECT_EQ(w.CbTempXH->currentText(), QStringLiteral("7"));
    EXPECT_EQ(w.lineRows(), 0);
    EXPECT_EQ(store().definition(QStringLiteral("7"))->users, QStringLiteral("张三"));

    w.CbTempAsk->setCurrentIndex(0);
    EXPECT_EQ(w.CbTempXH->currentText(), QStringLiteral("1"));
}

// 编辑凭证 for a definition not found (deleted elsewhere, or none listed) opens the dialog on the
// lists' texts and the dialog's own users; the save then says what is missing or taken and writes
// nothing. One changed elsewhere since the dialog was filled is refused.
TEST_P(AutoVoucherDefinitionsWindowTest, ChangingADefinitionNotFoundOpensTheDialogOnTheLists)
{
    store().add({QStringLiteral("2"), QStringLiteral("二"), QStringLiteral("张三")});
    QStringList filled; // what the dialog showed
    const auto change = [&filled](FrmCerAuto& w, const QString& number, const std::function<void()>& meanwhile = {}) {
        QTimer::singleShot(0, [&filled, number, meanwhile] {
            frmCerAutoName& d = ui::form<frmCerAutoName>();
            filled = {d.Text1[0]->text(), d.Text1[1]->text(), d.Text1[2]->text()};
            d.Text1[0]->setText(number);
            d.Text1[1]->setText(QStringLiteral("说明"));
            if (meanwhile)
                meanwhile();
            d.Command1[0]->click();
        });
        w.mnuEditch_Click();
    };
    FrmCerAuto& w = ui::form<FrmCerAuto>();
    const auto other = otherWorkstation();
    change(w, QStringLiteral("2"),
           [&other] { qm::testing::locked(*other).execute(QStringLiteral("UPDATE AutoCerFather SET LoginUser = '李四'")); });
    EXPECT_EQ(filled, (QStringList{"2", "二", "张三"}));
    EXPECT_EQ(dialogs->texts().last(), db::StaleRecord::defaultMessage());

    qm::testing::locked(*other).execute(QStringLiteral("DELETE FROM AutoCerFather"));
    store().add({QStringLiteral("3"), QStringLiteral("三"), QStringLiteral("张三")});
    const struct {
        const char* number;
        const char* says;
    } cases[] = {{"2", "序号 < 2 > 不存在!"}, {"5", "序号 < 2 > 不存在!"}, {"3", "序号 < 3 > 已存在!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        change(w, QString::fromUtf8(c.number));
        EXPECT_EQ(filled, (QStringList{"2", "二", gUserName}));
        EXPECT_EQ(dialogs->texts().last(), QString::fromUtf8(c.says));
        EXPECT_EQ(store().definitions(), (QVector<AutoVoucherHeader>{{"3", "三", "张三"}}));
        EXPECT_EQ(w.CbTempXH->currentText(), QStringLiteral("2"));
    }
    ui::unload(w);

    gAutoCerKind = AutoVoucherKind::Routine; // a kind without definitions: nothing listed
    FrmCerAuto& none = ui::form<FrmCerAuto>();
    ASSERT_EQ(none.CbTempXH->count(), 0);
    change(none, QStringLiteral("6"));
    EXPECT_EQ(filled, (QStringList{"", "", gUserName}));
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("序号 <  > 不存在!"));
    EXPECT_TRUE(AutoVoucherStore(db(), AutoVoucherKind::Routine).definitions().isEmpty());
}

// A line another workstation deleted after the window showed it: the move is refused with its
// message, and the grid shows the lines as they stand.
TEST_P(AutoVoucherDefinitionsWindowTest, AMoveOfALineGoneElsewhereIsRefused)
{
    store().add({QStringLiteral("2"), QStringLiteral("二"), QStringLiteral("张三")});
    addLines(QStringLiteral("2"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    FrmCerAuto& w = ui::form<FrmCerAuto>();
    qm::testing::locked(*otherWorkstation()).execute(QStringLiteral("DELETE FROM AutoCerChild WHERE RowID = 2"));
    w.Grid->setRow(2);
    w.cmdMove_Click(1);
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("2 模板明细不存在!"));
    EXPECT_EQ(column(w.Grid, FrmCerAuto::ColSummary), (QStringList{"a", "b"}));
    EXPECT_EQ(column(w.Grid, FrmCerAuto::ColRow), (QStringList{"0", "1"}));
}

// The definition as the window read it when it showed it is what its delete compares: a line
// another workstation saved since is not deleted unseen.
TEST_P(AutoVoucherDefinitionsWindowTest, ADefinitionChangedElsewhereSinceItWasShownIsNotDeleted)
{
    store().add({QStringLiteral("2"), QStringLiteral("二"), QStringLiteral("张三")});
    addLines(QStringLiteral("2"), {QStringLiteral("a"), QStringLiteral("b")});
    FrmCerAuto& w = ui::form<FrmCerAuto>();
    qm::testing::locked(*otherWorkstation()).execute(QStringLiteral("UPDATE AutoCerChild SET Summary = 'b改' WHERE RowID = 1"));
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要删除 2 模板吗?"));
    w.mnuDelCerch_Click();
    EXPECT_EQ(dialogs->texts().last(), db::StaleRecord::defaultMessage());
    EXPECT_EQ(store().lines(QStringLiteral("2")).size(), 2);
    EXPECT_EQ(w.CbTempXH->count(), 1);

    w.showDefinitionAt(0); // shown again: what the user now confirms goes
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要删除 2 模板吗?"));
    w.mnuDelCerch_Click();
    EXPECT_FALSE(store().definition(QStringLiteral("2")));
    EXPECT_EQ(w.CbTempXH->count(), 0);
}

// The line numbers of a long definition show whole in their column of 300 twips, which keeps its
// width and heading: "10" to "17" used to show as "…".
TEST_P(AutoVoucherDefinitionsWindowTest, TwoDigitLineNumbersShowWhole)
{
    store().add({QStringLiteral("1"), QStringLiteral("一"), QStringLiteral("张三")});
    QStringList summaries;
    for (int i = 0; i < 18; ++i)
        summaries << QStringLiteral("行%1").arg(i);
    addLines(QStringLiteral("1"), summaries);
    gAutoCerID = QStringLiteral("1");
    FrmCerAuto& w = ui::form<FrmCerAuto>();
    ui::show(w);
    ASSERT_EQ(w.lineRows(), 18);
    EXPECT_EQ(w.Grid->colWidth(FrmCerAuto::ColRow), ui::twips(300));
    EXPECT_EQ(w.Grid->textMatrix(0, FrmCerAuto::ColRow), QStringLiteral("序号"));
    for (int r = 1; r < w.Grid->rows(); ++r)
        EXPECT_EQ(w.Grid->shownText(r, FrmCerAuto::ColRow), w.Grid->textMatrix(r, FrmCerAuto::ColRow)) << r;
}

QM_INSTANTIATE_ENGINES(AutoVoucherDefinitionsWindowTest);

} // namespace
} // namespace qm::vouchers
