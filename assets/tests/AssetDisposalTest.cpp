/*
 * Takes cards out of use through the disposal window and through its store, and checks what is
 * written, asked and refused. The dispose helper fills in date and reason, queues the answers and
 * presses save; the tests then read the row in GDZCjianshao directly. A disposal may be redone
 * after a second question as long as it has no voucher, and is final once it has one. The store is
 * also called alone, to place another workstation's write between the question and the save.
 */
#include "assets/register/AssetCardStore.h"
#include "platform/testing/LockedWrites.h"
#include "assets/register/AssetDisposalStore.h"
#include "assets/register/AssetShareListsView.h"
#include "assets/register/CodePickers.h"
#include "assets/register/FrmGDZCbzdjSub.h"
#include "assets/tests/AssetsFixture.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/WindowRegistry.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace qm::assets {
namespace {

using ui::Answer;

class AssetDisposalTest : public testing::AssetsTest {
protected:
    void SetUp() override
    {
        AssetsTest::SetUp();
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCbddm (ID, Name, LeiBie) VALUES (41, '出售', 'jianshao'), (42, '报废', 'jianshao')"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO BMHS_ID (ID, Name) VALUES (3, '销售部')"));
        // Twelve cards are needed so that the last one is numbered 00000012. The tests can then
        // enter the short form "12" and see it find the padded number.
        for (int i = 1; i <= 12; ++i) {
            AssetCard c;
            c.name = QStringLiteral("设备%1").arg(i);
            c.cost = core::Money::fromText(QStringLiteral("1000"));
            c.departments = {{3, QStringLiteral("销售部"), ShareNumber::full()}};
            AssetCardStore(db()).add(c, QStringLiteral("演示"));
        }
    }
    void TearDown() override
    {
        qm::testing::unloadEveryWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }
    FrmGDZCbzdjSub& window(const QString& number)
    {
        FrmGDZCbzdjSub& w = ui::form<FrmGDZCbzdjSub>();
        w.openFor(number);
        return w;
    }
    // `redo`: the answer to the redo question, when one is expected.
    void dispose(FrmGDZCbzdjSub& w, const QDate& date, int method, std::optional<Answer> redo = std::nullopt,
                 const QString& question = {})
    {
        // The answers are queued before the click because the questions come up while
        // Command1_Click is still running. The first question names 00000012, so this helper
        // serves that card only.
        w.DTPjsrq->setDate(date);
        CodePickers::setCode(*w.Text1_14, QString::number(method), QStringLiteral("方式"));
        dialogs.answer(Answer::Yes, QStringLiteral("您真的要减少编号为 [00000012] 的固定资产记录吗？"));
        if (redo)
            dialogs.answer(*redo, question);
        w.Command1_Click(2);
    }
    QVariant column(const QString& name)
    {
        // The column name is pasted into the statement, since a name cannot be bound as a
        // parameter; callers pass literals.
        return value(QStringLiteral("SELECT %1 FROM GDZCjianshao WHERE BianHao = '00000012'").arg(name));
    }

    qm::testing::ScriptedDialogs dialogs;
};

TEST_P(AssetDisposalTest, FirstSaveThenRedoYesAndNo)
{
    FrmGDZCbzdjSub& w = window(QStringLiteral("12"));
    EXPECT_EQ(w.Allocation->BMList->model()->rowCount(), 1) << "the number finds the card's shares";
    EXPECT_TRUE(w.Text1_14->text().isEmpty());
    // No answer is queued here: a missing reason is refused before the confirmation is asked.
    w.Command1_Click(2);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("减少原因未输，请更正。")});
    dispose(w, QDate(2024, 6, 30), 41);
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("编号为：00000012 的 减少 记录已保存！"));
    EXPECT_EQ(column(QStringLiteral("JianShaoFF")).toInt(), 41);
    EXPECT_TRUE(column(QStringLiteral("PingZhengHao")).isNull());

    // The question quotes the stored date 2024-06-30, not the new one in the window.
    dispose(w, QDate(2024, 7, 1), 42, Answer::No, QStringLiteral("00000012 编号已在2024-06-30做过减少操作, 您确认重做吗？"));
    EXPECT_EQ(column(QStringLiteral("JianShaoFF")).toInt(), 41) << "No keeps the row";

    dispose(w, QDate(2024, 7, 1), 42, Answer::Yes);
    EXPECT_EQ(column(QStringLiteral("JianShaoFF")).toInt(), 42);
    // A redo replaces the row, so the card still has a single disposal.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCjianshao")), 1);

    // Opened again, the window shows the stored disposal.
    w.openFor(QStringLiteral("00000001"));
    EXPECT_TRUE(w.Text1_14->text().isEmpty());
    // Going through card 00000001 first proves that the fields were emptied and then read from the
    // database again, not just left standing.
    w.openFor(QStringLiteral("12"));
    EXPECT_EQ(w.Text1_14->text(), QStringLiteral("报废")) << "the number finds the disposal";
    EXPECT_EQ(w.DTPjsrq->date(), QDate(2024, 7, 1));
}

TEST_P(AssetDisposalTest, AVoucheredDisposalIsFinal)
{
    AssetDisposalStore store(db());
    // The last argument is the disposal the caller was shown, here none. The number is saved as
    // "12" and found as "00000012", so the store pads it.
    ASSERT_TRUE(store.save(QStringLiteral("12"), QDate(2024, 6, 30), 41, QStringLiteral("演示"), std::nullopt));
    const std::optional<AssetDisposal> asked = store.find(QStringLiteral("00000012"));
    ASSERT_TRUE(asked);
    // Another workstation makes the disposal voucher while the clerk answers the redo question.
    auto other = site().connect(accountName());
    // This write goes through a second connection, so the copy in `asked` still has no voucher
    // while the row has number 5.
    qm::testing::locked(*other).execute(
        QStringLiteral("UPDATE GDZCjianshao SET PingZhengHao = 5, PingZhengRQ = ? WHERE BianHao = '00000012'"),
        {QDate(2024, 6, 30)});
    // The save must judge by the row as it is now. Going by `asked` alone, it would overwrite a
    // disposal that is already in the books.
    const common::StoreResult refused =
        store.save(QStringLiteral("00000012"), QDate(2024, 7, 1), 42, QStringLiteral("演示"), asked);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.message, QStringLiteral("00000012 编号已在2024-06-30做过减少操作且已做凭证,请检查！"));
    EXPECT_EQ(column(QStringLiteral("JianShaoFF")).toInt(), 41);

    FrmGDZCbzdjSub& w = window(QStringLiteral("00000012"));
    // No redo answer is passed: after the confirmation the refusal follows at once, without the
    // redo question.
    dispose(w, QDate(2024, 7, 1), 42);
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("00000012 编号已在2024-06-30做过减少操作且已做凭证,请检查！"));
    EXPECT_EQ(column(QStringLiteral("JianShaoFF")).toInt(), 41);
}

TEST_P(AssetDisposalTest, AFailedLoadDisablesTheSave)
{
    FrmGDZCbzdjSub& w = window(QStringLiteral("12"));
    EXPECT_TRUE(w.Command1[2]->isEnabled());
    // There is no card 99. The window still held card 12 a moment ago, so leaving the button
    // enabled would allow a save after a load that found nothing.
    w.openFor(QStringLiteral("99"));
    EXPECT_FALSE(w.Command1[2]->isEnabled());
}

QM_INSTANTIATE_ENGINES(AssetDisposalTest);

} // namespace
} // namespace qm::assets
