/*
 * Drives the asset register list from the classification tree to the grid, and from there to the
 * toolbar keys, the finder and the print sheet. Most tests store cards with addCard, choose a tree
 * node with listed and compare the grid's texts, the messages shown and the rows left in the
 * tables. The grid has its heading in row 0, then the cards with the newest first, and from two
 * cards on a totals row. Row numbers in the tests rest on that layout. Deletion is also tested
 * against writes from a second connection made after the list was filled.
 */
#include "assets/common/AssetCondition.h"
#include "assets/common/ClassificationTree.h"
#include "assets/register/AssetCardStore.h"
#include "assets/register/AssetListGrid.h"
#include "assets/register/AssetListPrint.h"
#include "assets/register/AssetListStore.h"
#include "platform/db/RecordWrite.h"
#include "assets/register/FrmGDZCbzdj.h"
#include "assets/register/FrmGDZCbzdjAdd.h"
#include "assets/register/FrmGDZCfind.h"
#include "assets/tests/AssetsFixture.h"
#include "platform/testing/LockedWrites.h"
#include "platform/testing/ModalSteps.h"
#include "platform/testing/ModalWatchdog.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/UncutTexts.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace qm::assets {
namespace {

using ui::Answer;

class AssetListTest : public testing::AssetsTest {
protected:
    void TearDown() override
    {
        // Windows are unloaded and their pending deletions delivered while the fixture is still
        // up, because no event loop runs here to do it later.
        qm::testing::unloadEveryWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }
    // A card of `category` at `cost`; the number it got.
    QString addCard(int category, const QString& cost, const QString& name = QStringLiteral("车床"))
    {
        // Net value follows cost, and the quantity is a fraction so that its total also shows
        // decimals: three cards give 4.5.
        AssetCard c = sampleCard();
        c.category = category;
        c.name = name;
        c.cost = c.net = core::Money::fromText(cost);
        c.quantity = core::Quantity::fromText(QStringLiteral("1.5"));
        return AssetCardStore(db()).add(c, QStringLiteral("演示")).value;
    }
    void voucher(const QString& number, int id, const QDate& date)
    {
        // Marks the card as vouchered directly in its row, without going through the voucher
        // window.
        qm::testing::locked(db()).execute(
            QStringLiteral("UPDATE GDZCDJB SET PingZhengHao = ?, PingZhengRQ = ? WHERE BianHao = ?"), {id, date, number});
    }
    FrmGDZCbzdj& listed(const QString& key)
    {
        // ui::form hands back the window already open, so a reference kept from an earlier call
        // shows the result of a later one. Some tests call this again just for that effect.
        FrmGDZCbzdj& w = ui::form<FrmGDZCbzdj>();
        w.FenleiTree->setCurrentItem(ClassificationTree::find(*w.FenleiTree, key));
        w.FenleiTree_Click();
        return w;
    }
    static QStringList column(const ui::FlexGrid& grid, int col)
    {
        QStringList out;
        // Starts below the heading but includes the totals row, so expected lists need an entry
        // for it once two cards are listed.
        for (int r = 1; r < grid.rows(); ++r)
            out << grid.textMatrix(r, col);
        return out;
    }
    QStringList children(const QTreeWidget& tree, const QString& key)
    {
        QStringList out;
        // A key that is not in the tree gives an empty list, the same as a branch without
        // children.
        if (QTreeWidgetItem* item = ClassificationTree::find(tree, key))
            for (int i = 0; i < item->childCount(); ++i)
                out << item->child(i)->text(0);
        return out;
    }
    void addCategories()
    {
        addCardCodes();
        // Category 2 gets the same name as category 1 from addCardCodes, on purpose: the tree must
        // keep both.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZClbb (ID, NAME, LookZJFF, JCZL) VALUES (2, '机器设备', '平均年限法', 5), "
                           "(3, '运输工具', '平均年限法', 5)"));
    }
    qm::testing::ScriptedDialogs dialogs;
};

TEST_P(AssetListTest, TreeVariantsKeepEveryRowByItsId)
{
    QTreeWidget tree;
    // Built before any codes exist. Branches filled from code tables are then left out, while the
    // fixed ones remain.
    ClassificationTree::build(tree, TreeCodes::read(db()), TreeVariant::Register);
    EXPECT_EQ(children(tree, QStringLiteral("分类")),
              (QStringList{QStringLiteral("全部记录"), QStringLiteral("使用情况"), QStringLiteral("折旧方式")}));

    addCategories();
    ClassificationTree::build(tree, TreeCodes::read(db()), TreeVariant::Register);
    EXPECT_EQ(children(tree, QStringLiteral("分类")),
              (QStringList{QStringLiteral("全部记录"), QStringLiteral("类别"), QStringLiteral("项目"), QStringLiteral("增加方式"),
                           QStringLiteral("使用情况"), QStringLiteral("折旧方式")}));
    // Two leaves carry the same text, so a lookup by name could reach only one of them. The key is
    // the branch name with the ID, as in 类别#2.
    EXPECT_EQ(children(tree, QStringLiteral("类别")).count(QStringLiteral("机器设备")), 2);
    EXPECT_EQ(children(tree, QStringLiteral("折旧方式")).size(), 5);
    const TreeChoice second = ClassificationTree::choice(ClassificationTree::find(tree, QStringLiteral("类别#2")));
    EXPECT_EQ(second.kind, TreeChoice::Value);
    // The alias only qualifies the column. The ID is bound as a parameter and stays the same with
    // or without it.
    EXPECT_EQ(second.condition(QStringLiteral("d")).sql, QStringLiteral("d.LeiBieID = ?"));
    EXPECT_EQ(second.condition().params, QVariantList{2});
    EXPECT_EQ(ClassificationTree::choice(ClassificationTree::find(tree, QStringLiteral("类别"))).kind, TreeChoice::Branch);
    EXPECT_EQ(ClassificationTree::choice(ClassificationTree::find(tree, QStringLiteral("全部记录"))).kind, TreeChoice::All);
    EXPECT_EQ(ClassificationTree::choice(nullptr).kind, TreeChoice::None);

    // This variant has no branch for the ways of acquiring and leaves out 不计提折旧, which brings the
    // methods from five down to four.
    ClassificationTree::build(tree, TreeCodes::read(db()), TreeVariant::Depreciation);
    EXPECT_EQ(ClassificationTree::find(tree, QStringLiteral("增加方式")), nullptr);
    EXPECT_EQ(children(tree, QStringLiteral("折旧方式")),
              (QStringList{QStringLiteral("平均年限法"), QStringLiteral("工作量法"), QStringLiteral("双倍余额递减法"),
                           QStringLiteral("年数总和法")}));
    ClassificationTree::build(tree, TreeCodes::read(db()), TreeVariant::Movement);
    EXPECT_NE(ClassificationTree::find(tree, QStringLiteral("增加方式")), nullptr);
    EXPECT_EQ(children(tree, QStringLiteral("折旧方式")).first(), QStringLiteral("不计提折旧"));
}

TEST_P(AssetListTest, LeavesListTheirCardsWithExactTotalsFromTwoCardsOn)
{
    addCategories();
    addCard(2, QStringLiteral("0"));
    addCard(3, QStringLiteral("0"), QStringLiteral("卡车"));
    addCard(3, QStringLiteral("0"), QStringLiteral("货车"));
    const QString disposed = addCard(3, QStringLiteral("5"));
    // The flag alone takes the card out of the tree's lists; the row itself stays in the table.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCDJB SET GDZCSUB = 1 WHERE BianHao = ?"), {disposed});

    FrmGDZCbzdj& w = listed(QStringLiteral("类别#1"));
    // A leaf without cards leaves just the heading.
    EXPECT_EQ(w.MSGrid->rows(), 1);
    listed(QStringLiteral("类别#2"));
    // A single card gets no totals row, so there are two rows and not three.
    ASSERT_EQ(w.MSGrid->rows(), 2);
    EXPECT_EQ(w.MSGrid->textMatrix(1, AssetListGrid::Category), QStringLiteral("机器设备"));
    // A cost of zero is shown as an empty cell in a card's row.
    EXPECT_EQ(w.MSGrid->textMatrix(1, AssetListGrid::Cost), QString());
    EXPECT_EQ(w.MSGrid->textMatrix(1, 8), QStringLiteral("一车间"));
    EXPECT_EQ(w.MSGrid->textMatrix(1, 11), QStringLiteral("购入"));
    EXPECT_EQ(w.MSGrid->textMatrix(1, 14), QStringLiteral("使用中"));
    EXPECT_EQ(w.MSGrid->cols(), 27);

    listed(QStringLiteral("类别#3"));
    EXPECT_EQ(w.MSGrid->textMatrix(3, AssetListGrid::Number), QStringLiteral("合计"));
    EXPECT_EQ(column(*w.MSGrid, AssetListGrid::Name), (QStringList{QStringLiteral("货车"), QStringLiteral("卡车"), QString()}))
        << "disposed cards stay out, the totals row closes the list";
}

TEST_P(AssetListTest, TotalsAreExactMoneySums)
{
    addCategories();
    // 0.10 + 0.20 + 1234567.05 must give exactly 1234567.35. Such cents have no exact binary form,
    // so a sum kept in floating point could drift.
    for (const char* cost : {"0.10", "0.20", "1234567.05"})
        addCard(1, QString::fromLatin1(cost));
    FrmGDZCbzdj& w = listed(QStringLiteral("全部记录"));
    ASSERT_EQ(w.MSGrid->rows(), 5);
    EXPECT_EQ(w.MSGrid->textMatrix(4, AssetListGrid::Number), QStringLiteral("合计"));
    EXPECT_EQ(w.MSGrid->textMatrix(4, AssetListGrid::Cost), QStringLiteral("1234567.35"));
    EXPECT_EQ(w.MSGrid->textMatrix(4, AssetListGrid::Quantity), QStringLiteral("4.5"));
    // In the totals row a zero is written out as 0.00, unlike in the rows of the cards.
    EXPECT_EQ(w.MSGrid->textMatrix(4, AssetListGrid::Accumulated), QStringLiteral("0.00"));
    EXPECT_EQ(w.MSGrid->textMatrix(1, AssetListGrid::Cost), QStringLiteral("1234567.05"));
}

TEST_P(AssetListTest, EveryCardKeyRefusesTheHeadingAndTheTotalsRow)
{
    addCategories();
    addCard(1, QStringLiteral("100"));
    addCard(1, QStringLiteral("200"));
    FrmGDZCbzdj& w = listed(QStringLiteral("全部记录"));
    // With two cards listed, row 0 is the heading and row 3 the totals. Neither has a card behind
    // it, although both have text in the number column, and the messages quote that text.
    for (int row : {0, 3}) {
        w.MSGrid->setRow(row);
        const QString n = w.MSGrid->textMatrix(row, 0);
        // Emptied for each row so that the texts of the first pass do not mix with those of the
        // second.
        dialogs.clearShown();
        for (const char* key : {"edit", "sub", "bd", "del", "mingxi", "pl"})
            w.ToolBar_ButtonClick(QString::fromLatin1(key));
        // Six keys give five messages, in the order pressed: one of the last two keys stays silent
        // on such a row.
        EXPECT_EQ(dialogs.texts(), (QStringList{u'[' + n + QStringLiteral("] 号记录不可修改: 未选择记录或已做凭证。"),
                                                u'[' + n + QStringLiteral("] 号记录不可减少: 未选择有效的已记帐记录。"),
                                                u'[' + n + QStringLiteral("] 号记录不可变动: 未选择记录或固定资产增加凭证。"),
                                                u'[' + n + QStringLiteral("] 号记录不可删除: 未选择记录或已做固定资产增加凭证"),
                                                QStringLiteral("请选择一条有效记录。")}))
            << row;
    }
}

// The list shows what its own editor added as soon as the editor is closed, without a new choice
// in the tree.
TEST_P(AssetListTest, TheListShowsTheCardsItsEditorAdded)
{
    addCategories();
    addCard(1, QStringLiteral("100"));
    FrmGDZCbzdj& w = listed(ClassificationTree::kAllRecords);
    ASSERT_EQ(column(*w.MSGrid, AssetListGrid::Number), QStringList{QStringLiteral("00000001")});
    qm::testing::ModalWatchdog watchdog;
    qm::testing::ModalSteps steps;
    QString added;
    // The editor is modal, so the toolbar call below does not return until it closes. The step is
    // registered beforehand and runs while the editor is open: it stores a card through the store
    // and then presses the button that closes the window.
    steps.whenShown<FrmGDZCbzdjAdd>([&](FrmGDZCbzdjAdd& editor) {
        added = AssetCardStore(db()).add(sampleCard(), QStringLiteral("演示")).value;
        editor.Command1_Click(0);
    });
    w.ToolBar_ButtonClick(QStringLiteral("add"));
    // Makes sure the step really ran; otherwise the comparison below would fail for a misleading
    // reason.
    ASSERT_EQ(steps.missed(), 0);
    // With the second card the totals row appears as well.
    EXPECT_EQ(column(*w.MSGrid, AssetListGrid::Number), (QStringList{added, QStringLiteral("00000001"), AssetListGrid::kTotal}));
}

// Numbers past eight digits still list the newest card first.
TEST_P(AssetListTest, TheNewestCardLeadsByNumberNotByText)
{
    addCategories();
    const QString first = addCard(1, QStringLiteral("100"));
    // The number links the card with its two share tables, so all three are changed together.
    for (const char* table : {"GDZCDJB", "GDZCsybm", "GDZChskm"})
        qm::testing::locked(db()).execute(
            QStringLiteral("UPDATE %1 SET BianHao = '99999999' WHERE BianHao = ?").arg(QString::fromLatin1(table)), {first});
    // The next number is 99999999 + 1, which has nine digits. Compared as text "100000000" sorts
    // below "99999999", and the newest card would then come last.
    const QString next = addCard(1, QStringLiteral("200"));
    ASSERT_EQ(next, QStringLiteral("100000000"));
    const QVector<AssetListRow> rows = AssetListStore(db()).load({});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].number, next);
    EXPECT_EQ(rows[1].number, QStringLiteral("99999999"));
}

// What the system writes into the list shows whole: amounts, numbers, dates and the names of
// codes and users; what the clerk typed keeps its column's width.
TEST_P(AssetListTest, TheSystemsOwnTextsShowWhole)
{
    addCategories();
    // A long name for a way of acquiring, to widen both the grid column and the tree leaf that
    // show it.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCbddm SET Name = '在建工程完工转入' WHERE ID = 11"));
    const QString number = addCard(3, QStringLiteral("1234567890.12"));
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE GDZCDJB SET ZheJiuFF = 4, DengJiYuan = '演示用户', JiZhangYuan = '演示用户', "
                       "LeiJiZJ = 1234567.89, RZYiTiZJQJS = 120, PingZhengHao = 12345, "
                       "PingZhengRQ = ? WHERE BianHao = ?"),
        {QDate(2024, 12, 31), number});
    // The second card brings in the totals row, whose cost 2222222212.11 must fit its column too.
    addCard(2, QStringLiteral("987654321.99"));
    FrmGDZCbzdj& w = listed(ClassificationTree::kAllRecords);
    ASSERT_EQ(w.MSGrid->rows(), 4);
    // Columns 2 to 5, 7, 10 and 23 are missing from the list because they hold what the clerk
    // typed and may be cut.
    EXPECT_EQ(qm::testing::cutTexts(*w.MSGrid, {0, 1, 6, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 26}),
              QStringList());
    // The tree's names too, "双倍余额递减法" and "在建工程完工转入" among them.
    w.show();
    const QTreeWidget& tree = *w.FenleiTree;
    QStringList cut;
    // The room an item has is compared with the width it asks for. An item in a collapsed branch
    // has an empty rectangle and would count as cut, so this also needs the branches to be open.
    // The const_cast is there for the iterator's signature; nothing is changed through it.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it)
        if (tree.visualItemRect(*it).width() < tree.sizeHintForIndex(tree.indexFromItem(*it)).width())
            cut << (*it)->text(0);
    EXPECT_EQ(cut, QStringList());
}

TEST_P(AssetListTest, DisposalAndChangeNeedAVoucherAndNoVoucheredDisposal)
{
    addCategories();
    const QString plain = addCard(1, QStringLiteral("100"));
    const QString gone = addCard(1, QStringLiteral("200"));
    voucher(gone, 7, QDate(2024, 5, 1));
    // Only the disposal row is written and the flag on the card is left alone, so the card is
    // still listed and the refusals must come from looking up the disposal.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO GDZCjianshao (BianHao, JianShaoRQ, JianShaoFF, CaoZuoYuan, PingZhengHao) "
                       "VALUES (?, ?, 41, '演示', 9)"),
        {gone, QDate(2024, 5, 2)});
    FrmGDZCbzdj& w = listed(QStringLiteral("全部记录"));
    w.MSGrid->setRow(1); // the newest card first
    ASSERT_EQ(w.MSGrid->textMatrix(1, 0), gone);
    w.ToolBar_ButtonClick(QStringLiteral("sub"));
    w.ToolBar_ButtonClick(QStringLiteral("bd"));
    // For this card the deletion is refused because of its own increase voucher 7, while the other
    // two keys name the disposal.
    w.ToolBar_ButtonClick(QStringLiteral("del"));
    w.MSGrid->setRow(2);
    w.ToolBar_ButtonClick(QStringLiteral("sub"));
    w.ToolBar_ButtonClick(QStringLiteral("bd"));
    // The hint is added for a real card that lacks its voucher. The heading and totals rows get
    // the same refusals without it.
    const QString hint = QStringLiteral("\n\n此卡片还没有固定资产增加凭证：请先在“固定资产凭证”窗口为它生成增加凭证。");
    EXPECT_EQ(dialogs.texts(),
              (QStringList{u'[' + gone + QStringLiteral("] 号记录不可减少: 记录已做过减少操作。"),
                           u'[' + gone + QStringLiteral("] 号记录不可变动: 记录已做过减少操作。"),
                           u'[' + gone + QStringLiteral("] 号记录不可删除: 未选择记录或已做固定资产增加凭证"),
                           u'[' + plain + QStringLiteral("] 号记录不可减少: 未选择有效的已记帐记录。") + hint,
                           u'[' + plain + QStringLiteral("] 号记录不可变动: 未选择记录或固定资产增加凭证。") + hint}))
        << "a card without its increase voucher is told what is missing";
    EXPECT_TRUE(AssetListStore(db()).notDisposed(plain));
    // A blank number counts as not disposed, since no disposal can be found for it.
    EXPECT_TRUE(AssetListStore(db()).notDisposed(QStringLiteral("  ")));
}

TEST_P(AssetListTest, DeleteTakesCardAndSharesInOneGoAndKeepsTheOldTotals)
{
    addCategories();
    const QString first = addCard(1, QStringLiteral("100"));
    const QString second = addCard(1, QStringLiteral("200"));
    // Checked beforehand, because a count of zero after the deletion would prove nothing if the
    // card never had shares.
    ASSERT_GT(count(QStringLiteral("SELECT COUNT(*) FROM GDZCsybm WHERE BianHao = ?"), {second}), 0);
    FrmGDZCbzdj& w = listed(QStringLiteral("全部记录"));
    w.MSGrid->setRow(1);
    dialogs.answer(Answer::No, QStringLiteral("您真的要删除编号 [") + second + QStringLiteral("] 的固定资产记录吗？"));
    w.ToolBar_ButtonClick(QStringLiteral("del"));
    // After No the heading, both cards and the totals are still there.
    EXPECT_EQ(w.MSGrid->rows(), 4);
    dialogs.answer(Answer::Yes);
    w.ToolBar_ButtonClick(QStringLiteral("del"));
    EXPECT_EQ(column(*w.MSGrid, AssetListGrid::Number), (QStringList{first, QStringLiteral("合计")}));
    // The row is taken out of the grid without adding up again, so the totals still show 100 + 200
    // although one card is left.
    EXPECT_EQ(w.MSGrid->textMatrix(2, AssetListGrid::Cost), QStringLiteral("300.00"));
    for (const char* table : {"GDZCDJB", "GDZCsybm", "GDZChskm"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BianHao = ?").arg(QString::fromLatin1(table)), {second}), 0)
            << table;
    // The shares of the other card must survive, which guards the condition on the number in each
    // of the deletions.
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM GDZCsybm WHERE BianHao = ?"), {first}), 0);
}

TEST_P(AssetListTest, DeleteRefusesACardWithHistoryOrAVoucherMadeMeanwhile)
{
    addCategories();
    struct Case {
        const char* table;
        const char* insert;
    };
    // Each of the four statements adds one kind of history to a fresh card. A single row in any of
    // these tables is enough to block the deletion.
    const Case cases[] = {
        {"GDZCzhejiu",
         "INSERT INTO GDZCzhejiu (BianHao, ZheJiuRQ, ZheJiuJE, LJZJ, JZ, CaoZuoYuan) VALUES (?, '2024-04-30', 1, 1, 1, 'x')"},
        {"GDZCgzl", "INSERT INTO GDZCgzl (BianHao, RiQi, GongZuoLiang) VALUES (?, '2024-04-30', 3)"},
        {"GDZCbiandong",
         "INSERT INTO GDZCbiandong (BianHao, BianDongRQ, BianDongFF, CaoZuoYuan) VALUES (?, '2024-04-30', 31, 'x')"},
        {"GDZCjianshao",
         "INSERT INTO GDZCjianshao (BianHao, JianShaoRQ, JianShaoFF, CaoZuoYuan) VALUES (?, '2024-04-30', 41, 'x')"},
    };
    for (const Case& c : cases) {
        const QString number = addCard(1, QStringLiteral("100"));
        qm::testing::locked(db()).execute(QString::fromLatin1(c.insert), {number});
        // remove takes the row as it was listed, not just a number, so the card is loaded first as
        // the window would do it.
        const common::StoreResult refused =
            AssetListStore(db()).remove(AssetListStore(db()).load({QStringLiteral("BianHao = ?"), {number}}).value(0));
        EXPECT_FALSE(refused) << c.table;
        EXPECT_EQ(refused.message, AssetListStore::historyRefusal(number)) << c.table;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GDZCDJB WHERE BianHao = ?"), {number}), 1) << c.table;
        // Card and shares must both still be there: a refusal may not leave half of the deletion
        // done.
        EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM GDZCsybm WHERE BianHao = ?"), {number}), 0) << c.table;
    }

    // Listed without a voucher; another workstation makes one before the delete.
    const QString number = addCard(1, QStringLiteral("100"));
    FrmGDZCbzdj& w = listed(QStringLiteral("全部记录"));
    w.MSGrid->setRow(1);
    ASSERT_EQ(w.MSGrid->textMatrix(1, 0), number);
    auto other = site().connect(accountName());
    // Written after the list was filled. The grid still shows the card without a voucher, so the
    // question is asked, and only the check made at the deletion itself can notice number 5.
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE GDZCDJB SET PingZhengHao = 5 WHERE BianHao = ?"), {number});
    dialogs.answer(Answer::Yes);
    w.ToolBar->button(QStringLiteral("del"))->trigger(); // run guarded, as a click is
    EXPECT_EQ(dialogs.texts().last(), AssetListStore::voucherRefusal(number));
    EXPECT_EQ(dialogs.messages().back().icon, ui::Icon::Exclamation) << "a refusal under the lock warns";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GDZCDJB WHERE BianHao = ?"), {number}), 1);
    EXPECT_EQ(w.MSGrid->textMatrix(1, 0), number);
}

// The list's row is what the question names: a card changed, or deleted and its number given to
// a new card, after the list showed it is not deleted.
TEST_P(AssetListTest, DeleteRefusesACardThatIsNoLongerTheOneListed)
{
    addCategories();
    const QString number = addCard(1, QStringLiteral("100"));
    FrmGDZCbzdj& w = listed(QStringLiteral("全部记录"));
    w.MSGrid->setRow(1);
    ASSERT_EQ(w.MSGrid->textMatrix(1, 0), number);
    auto other = site().connect(accountName());
    // Only the name differs and there is still no voucher or history, so nothing but the
    // comparison with the listed row can stop this deletion.
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE GDZCDJB SET Name = '新卡片' WHERE BianHao = ?"), {number});
    dialogs.answer(Answer::Yes);
    w.ToolBar->button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(dialogs.texts().last(), db::StaleRecord::defaultMessage());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GDZCDJB WHERE BianHao = ?"), {number}), 1);
    EXPECT_EQ(w.MSGrid->textMatrix(1, 0), number) << "the row stays listed";
}

TEST_P(AssetListTest, DoubleClickSortsFromTheThirdRowOnTotalsIncluded)
{
    addCategories();
    // Newest first, these cards list as 200, 100, 300 and then the total 600, which is the order
    // the checks below start from.
    addCard(1, QStringLiteral("300"), QStringLiteral("乙"));
    addCard(1, QStringLiteral("100"), QStringLiteral("甲"));
    addCard(1, QStringLiteral("200"), QStringLiteral("丙"));
    FrmGDZCbzdj& w = listed(QStringLiteral("全部记录"));
    const QStringList unsorted = column(*w.MSGrid, AssetListGrid::Cost);
    // A double click on either of the first two rows must leave the order alone.
    for (int row : {1, 2}) {
        w.MSGrid->setRow(row);
        w.MSGrid->setCol(AssetListGrid::Cost);
        w.MSGrid_DblClick();
        EXPECT_EQ(column(*w.MSGrid, AssetListGrid::Cost), unsorted) << row;
    }
    // Rows 3 and 4 selected: only they sort, the totals row's empty name before 乙.
    w.MSGrid->setRow(4);
    w.MSGrid->setCol(AssetListGrid::Name);
    w.MSGrid->setRowSel(3);
    w.MSGrid_DblClick();
    EXPECT_EQ(column(*w.MSGrid, AssetListGrid::Cost),
              (QStringList{unsorted.at(0), unsorted.at(1), unsorted.at(3), unsorted.at(2)}));
    // With a single row selected the whole list is sorted, including the rows above it. The totals
    // row is treated like a card's row and ends up last only because 600 is the largest amount.
    w.MSGrid->setRow(3);
    w.MSGrid->setRowSel(3);
    w.MSGrid->setCol(AssetListGrid::Cost);
    w.MSGrid_DblClick();
    EXPECT_EQ(column(*w.MSGrid, AssetListGrid::Cost), (QStringList{QStringLiteral("100.00"), QStringLiteral("200.00"),
                                                                   QStringLiteral("300.00"), QStringLiteral("600.00")}));
}

TEST_P(AssetListTest, FinderGroupsFindTheirCardsDisposedOnesIncluded)
{
    addCategories();
    const QString a = addCard(1, QStringLiteral("100"));
    const QString b = addCard(3, QStringLiteral("200"));
    const QString c = addCard(3, QStringLiteral("300"));
    // The time of 16:00 on the last day of May tests the upper end of a range: a comparison with
    // midnight of 31 May would miss this card.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE GDZCDJB SET GDZCSUB = 1, DengJiRQ = '2024-05-31 16:00:00' WHERE BianHao = ?"), {c});
    // The state depends on the first open date, set to 1 March below: a voucher of 10 February
    // lies before it and counts as posted, one of 10 May does not.
    voucher(a, 1, QDate(2024, 2, 10)); // posted: before D
    voucher(b, 2, QDate(2024, 5, 10)); // made, month open

    FrmGDZCfind& f = ui::form<FrmGDZCfind>();
    EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("资产类别"));
    EXPECT_EQ(f.Combo3->currentText(), QStringLiteral("登记日期"));
    EXPECT_EQ(f.DTPbegin->date(), QDate(2024, 5, 1));
    EXPECT_EQ(f.DTPend->date(), QDate(2024, 5, 15));
    // The lists of a group stay disabled until its check box is ticked.
    EXPECT_FALSE(f.Combo1->isEnabled());
    EXPECT_FALSE(f.Combo1->isEditable());
    // Confirming with nothing ticked leaves no condition, which must be told apart from a
    // condition that finds nothing.
    f.Command1_Click(0);
    EXPECT_FALSE(f.tiaojian.has_value());

    AssetCondition d;
    d.firstOpen = QDate(2024, 3, 1);
    // The numbers come back in the order of the list, so the expected values name the newest card
    // first.
    const auto found = [&](const AssetCondition& cond) {
        QStringList out;
        for (const AssetListRow& r : AssetListStore(db()).load(cond.sql()))
            out << r.number;
        return out;
    };
    struct Case {
        std::optional<AssetCondition::Property> property;
        std::optional<AssetCondition::Range> dates;
        std::optional<AssetCondition::Voucher> voucher;
        QStringList expected;
    };
    const QDate mayFirst(2024, 5, 1), mayLast(2024, 5, 31);
    // Both ends of a range belong to it: 10 February to 10 February finds the card of that day. A
    // range with its ends swapped finds nothing. In the last case both parts must hold, so of the
    // two cards in category 3 only the unvouchered one remains.
    const Case cases[] = {
        {AssetCondition::Property{QStringLiteral("LeiBieID"), 3}, {}, {}, {c, b}},
        {AssetCondition::Property{QStringLiteral("GDZCSUB"), 1}, {}, {}, {c}},
        {AssetCondition::Property{QStringLiteral("GDZCSUB"), 0}, {}, {}, {b, a}},
        {{}, AssetCondition::Range{QStringLiteral("DengJiRQ"), mayFirst, mayLast}, {}, {c}},
        {{}, AssetCondition::Range{QStringLiteral("DengJiRQ"), mayLast, mayFirst}, {}, {}},
        {{}, AssetCondition::Range{QStringLiteral("PingZhengRQ"), QDate(2024, 2, 10), QDate(2024, 2, 10)}, {}, {a}},
        {{}, {}, AssetCondition::Voucher::Unmade, {c}},
        {{}, {}, AssetCondition::Voucher::MadeOpen, {b}},
        {{}, {}, AssetCondition::Voucher::Posted, {a}},
        {AssetCondition::Property{QStringLiteral("LeiBieID"), 3}, {}, AssetCondition::Voucher::Unmade, {c}},
    };
    for (const Case& k : cases) {
        // Starts from a copy of `d`, so each case keeps the first open date but none of the
        // settings of the case before.
        AssetCondition cond = d;
        cond.property = k.property;
        cond.dates = k.dates;
        cond.voucher = k.voucher;
        EXPECT_EQ(found(cond), k.expected) << cond.sql().sql.toStdString();
    }

    // The window composes the same: category 运输工具 and the posted state.
    f.Check1[0]->setChecked(true);
    // Ticking a box in code does not count as a click, so the handler that enables the group is
    // called directly.
    f.Check1_Click(0);
    EXPECT_TRUE(f.Combo2->isEnabled());
    f.Combo2->setCurrentIndex(f.Combo2->findText(QStringLiteral("运输工具")));
    f.Check1[2]->setChecked(true);
    f.Check1_Click(2);
    f.Option1[2]->setChecked(true);
    f.Command1_Click(0);
    ASSERT_TRUE(f.tiaojian.has_value());
    EXPECT_EQ(f.tiaojian->property->code, 3);
    EXPECT_EQ(f.tiaojian->voucher, AssetCondition::Voucher::Posted);
    // Entry 5 asks about disposal. Its handler fills the second list anew, and the entry chosen
    // there must carry the code 1.
    f.Combo1->setCurrentIndex(5);
    f.Combo1_Click();
    EXPECT_EQ(f.Combo2->currentText(), QStringLiteral("做过减少处理"));
    EXPECT_EQ(f.Combo2->currentData().toInt(), 1);
}

TEST_P(AssetListTest, ProgressShowsForMoreThanAHundredCards)
{
    FrmGDZCbzdj& w = ui::form<FrmGDZCbzdj>();
    // The limit is strict: 100 cards pass without progress, 101 show it.
    for (int n : {100, 101}) {
        QVector<int> seen;
        // The handler refers to `seen`, which lives for one round, so it is disconnected before
        // the round ends.
        const auto connection =
            QObject::connect(w.ProgressBar1, &QProgressBar::valueChanged, w.ProgressBar1, [&seen](int v) { seen << v; });
        AssetListGrid::reset(*w.MSGrid);
        w.showRows(QVector<AssetListRow>(n));
        QObject::disconnect(connection);
        // The heading and the totals row come on top of the cards.
        EXPECT_EQ(w.MSGrid->rows(), n + 2);
        EXPECT_EQ(seen.isEmpty(), n == 100) << n;
        // For an empty list the index is -1, and value() then returns the default -1 instead of
        // failing. With 101 cards the last value reported must be 101.
        EXPECT_EQ(seen.value(seen.size() - 1, -1), n == 100 ? -1 : n);
        EXPECT_FALSE(w.ProgressBar1->isVisible());
    }
}

TEST_P(AssetListTest, PrintTakesTheGridAsItStands)
{
    addCategories();
    const QString old = addCard(1, QStringLiteral("100"), QStringLiteral("旧车床"));
    // Registered in the same month as the other card but a year earlier, so just the year decides
    // what the second column of the sheet shows.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE GDZCDJB SET DengJiRQ = '2023-05-03', RZYiTiZJQJS = 4, LeiJiZJ = 12.5 WHERE BianHao = ?"), {old});
    const QString fresh = addCard(1, QStringLiteral("200"), QStringLiteral("新车床"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCDJB SET DengJiRQ = '2024-05-03' WHERE BianHao = ?"), {fresh});
    FrmGDZCbzdj& w = listed(QStringLiteral("全部记录"));
    const core::ListSheet list = AssetListPrint::listSheet(*w.MSGrid, QDate(2024, 5, 15), QStringLiteral("演示公司"));
    EXPECT_EQ(list.sheetName, QStringLiteral("固定资产明细表"));
    EXPECT_EQ(list.firstRow, 5);
    ASSERT_EQ(list.lines.size(), 3);
    // Registered in the year of the print date, so the name is repeated in the second column.
    // Accumulated depreciation and periods are still zero and stay blank.
    EXPECT_EQ(list.lines[0], (core::ListLine{QStringLiteral("新车床"), QStringLiteral("新车床"), QStringLiteral("200.00"),
                                             QString(), QString()}));
    EXPECT_EQ(list.lines[1],
              (core::ListLine{QStringLiteral("旧车床"), QString(), QStringLiteral("100.00"), QStringLiteral("12.50"), 4}));
    // The totals line has amounts but no name and no number of periods.
    EXPECT_EQ(list.lines[2],
              (core::ListLine{QString(), QString(), QStringLiteral("300.00"), QStringLiteral("12.50"), QString()}));

    // Nothing listed: nothing to print, nothing to export.
    AssetListGrid::reset(*w.MSGrid);
    // Both keys must answer with their own message. No file is queued for the export, since it has
    // to stop before asking for one.
    dialogs.clearShown();
    w.ToolBar_ButtonClick(QStringLiteral("print"));
    w.ToolBar_ButtonClick(QStringLiteral("dc"));
    EXPECT_EQ(dialogs.texts(), (QStringList{QStringLiteral("没有可打印的记录。"), QStringLiteral("请选择要导出的记录")}));
}

QM_INSTANTIATE_ENGINES(AssetListTest);

} // namespace
} // namespace qm::assets
