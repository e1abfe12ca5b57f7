/*
 * Works the category and change-method windows through their toolbar and click handlers and checks
 * the boxes, the enabled buttons, the messages and the rows written. Rows are put in the tables
 * first, then the window is loaded and shown, and edits run from add or edit to save.
 * ScriptedDialogs supplies the answers to questions and records the texts, while ChangedWhileAsked
 * takes its place where a row has to change during the question. Windows are unloaded before the
 * fixture they work on is taken down.
 */
#include "assets/AssetWindows.h"
#include "platform/testing/LockedWrites.h"
#include "assets/setup/ChangeMethodStore.h"
#include "assets/setup/FrmGDZCbdfs.h"
#include "assets/setup/FrmGDZClb.h"
#include "assets/tests/AssetsFixture.h"
#include "common/widgets/KeyedTree.h"
#include "platform/db/RecordWrite.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace qm::assets {
namespace {

using common::MasterDataEditor;
using ui::Answer;

// The two setup windows on a set with a few categories and change methods; every message
// scripted.
class SetupWindowsTest : public testing::AssetsTest {
protected:
    void TearDown() override
    {
        // The order matters: unload the windows, then carry out their deferred deletes by hand, as
        // no event loop is running to do it, and only then take down the base fixture. Otherwise a
        // window could outlive what it works on.
        qm::testing::unloadEveryWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }

    FrmGDZClb& categories()
    {
        // Inserted before the window is loaded so that its tree shows them. 3 has the child 12, 12
        // has no defaults, 5 is locked, and the largest number 12 makes 13 the next one.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZClbb (ID, NAME, PreItem, lock, LookZJFF, JCZL) VALUES "
                           "(1, '房屋', NULL, 0, '平均年限法', 5), (3, '设备', NULL, 0, '工作量法', 2.5), "
                           "(12, '车辆', 3, 0, NULL, NULL), (5, '锁定', NULL, 1, '平均年限法', 4)"));
        FrmGDZClb& w = ui::form<FrmGDZClb>();
        ui::show(w);
        return w;
    }
    // Nodes are keyed by K and the id, K0 being the root. The click handler is called directly,
    // without a mouse event.
    static void click(FrmGDZClb& w, int id) { w.GridTree_NodeClick(w.GridTree->node(QStringLiteral("K%1").arg(id))); }
    // 增加 删除 编辑 保存 取消 打印 关闭, enabled or not.
    static QString states(const MasterDataEditor& w, const QStringList& keys)
    {
        QString out;
        for (const QString& key : keys)
            out += w.button(key)->isEnabled() ? u'1' : u'0';
        return out;
    }
    static QString categoryStates(const FrmGDZClb& w)
    {
        // Fixes the order of the digits for the category window: 1000011 means add, print and
        // close are on.
        return states(w, {"add", "delete", "edit", "save", "cancel", "print", "close"});
    }

    // A member of the fixture, so it outlives TearDown and still receives messages raised while
    // the windows unload.
    qm::testing::ScriptedDialogs dialogs;
};

TEST_P(SetupWindowsTest, CategoriesAddEditAndDeleteThroughTheTree)
{
    FrmGDZClb& w = categories();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("固定资产类别"));
    common::KeyedTree& tree = *w.GridTree;
    EXPECT_EQ(tree.node("K0")->text(0), QStringLiteral("2024年固定资产类别"));
    EXPECT_EQ(tree.node("K12")->parent(), tree.node("K3"));
    // Five methods to choose from; the save further down picks the last, index 4.
    EXPECT_EQ(w.ZJCombo->count(), 5);
    EXPECT_EQ(categoryStates(w), QStringLiteral("1000011")) << "the root: no delete, no edit";

    click(w, 3);
    EXPECT_EQ(categoryStates(w), QStringLiteral("1110011"));
    EXPECT_EQ(w.TxtPro[1]->text(), QStringLiteral("设备"));
    EXPECT_EQ(w.TxtPro[2]->text(), QStringLiteral("2.5"));
    EXPECT_EQ(w.ZJCombo->currentText(), QStringLiteral("工作量法"));

    // 增加 under 设备 proposes the table's largest number plus 1 and keeps the defaults shown.
    w.ToolBar_ButtonClick(MasterDataEditor::Add);
    // The largest number in the table is 12, so 13 is proposed, although there are only four rows.
    EXPECT_EQ(w.TxtPro[0]->text(), QStringLiteral("13"));
    EXPECT_EQ(w.TxtPro[1]->text(), QString());
    EXPECT_EQ(w.TxtPro[2]->text(), QStringLiteral("2.5"));
    EXPECT_EQ(categoryStates(w), QStringLiteral("0001100"));
    // With the tree disabled the parent cannot change under an entry being typed, and the number
    // cannot be edited either.
    EXPECT_FALSE(w.GridTree->isEnabled());
    EXPECT_FALSE(w.TxtPro[0]->isEnabled());
    // Blanks alone count as no name. The refusal leaves the window in editing, so the same entry
    // is corrected and saved below.
    w.TxtPro[1]->setText(QStringLiteral("   "));
    w.ToolBar_ButtonClick(MasterDataEditor::Save);
    EXPECT_TRUE(w.editing());
    // Blanks around the name and the per cent sign are accepted in the boxes and gone from what is
    // stored.
    w.TxtPro[1]->setText(QStringLiteral(" 机床 "));
    w.TxtPro[2]->setText(QStringLiteral("12.5%"));
    w.ToolBar_ButtonClick(MasterDataEditor::Save);
    EXPECT_FALSE(w.editing());
    // Stops the test when the node is missing, because the next lines go through its pointer.
    ASSERT_NE(tree.node("K13"), nullptr);
    EXPECT_EQ(tree.node("K13")->parent(), tree.node("K3"));
    EXPECT_EQ(tree.node("K13")->text(0), QStringLiteral("机床"));
    EXPECT_EQ(value(QStringLiteral("SELECT JCZL FROM GDZClbb WHERE ID = 13")).toDouble(), 12.5);
    EXPECT_EQ(value(QStringLiteral("SELECT PreItem FROM GDZClbb WHERE ID = 13")).toInt(), 3);
    EXPECT_EQ(w.TxtPro[1]->text(), QStringLiteral("设备")) << "the parent stays selected and shown";

    // Edit 车辆, whose row has no defaults: no method chosen is refused.
    click(w, 12);
    // NULL defaults show as no selection and an empty box, not as the first method or a 0.
    EXPECT_EQ(w.ZJCombo->currentIndex(), -1);
    EXPECT_EQ(w.TxtPro[2]->text(), QString());
    w.ToolBar_ButtonClick(MasterDataEditor::Edit);
    w.TxtPro[1]->setText(QStringLiteral("运输车辆"));
    // The new name is good but no method is chosen, so the save is refused and editing goes on.
    w.ToolBar_ButtonClick(MasterDataEditor::Save);
    EXPECT_TRUE(w.editing());
    w.ZJCombo->setCurrentIndex(4);
    w.ToolBar_ButtonClick(MasterDataEditor::Save);
    EXPECT_FALSE(w.editing());
    EXPECT_EQ(tree.node("K12")->text(0), QStringLiteral("运输车辆"));
    EXPECT_EQ(value(QStringLiteral("SELECT LookZJFF FROM GDZClbb WHERE ID = 12")).toString(), QStringLiteral("年数总和法"));
    EXPECT_EQ(value(QStringLiteral("SELECT JCZL FROM GDZClbb WHERE ID = 12")).toDouble(), 0.0);

    // From the root: a top-level category.
    w.GridTree_NodeClick(tree.node("K0"));
    // 13 has been saved by now, so this one becomes 14, and the root as parent is stored as NULL.
    w.ToolBar_ButtonClick(MasterDataEditor::Add);
    w.TxtPro[1]->setText(QStringLiteral("土地"));
    w.ToolBar_ButtonClick(MasterDataEditor::Save);
    EXPECT_TRUE(value(QStringLiteral("SELECT PreItem FROM GDZClbb WHERE ID = 14")).isNull());

    // Deleting asks first; children and a locked category are refused after the question.
    dialogs.answer(Answer::Yes, QStringLiteral("您真的要删除 [设备] 吗？"))
        .answer(Answer::Yes)
        .answer(Answer::No)
        .answer(Answer::Yes);
    // The answers are used up in order: Yes for 设备, Yes for 锁定, then No and Yes for 机床. The two
    // refusals in between are plain messages and take none of them.
    click(w, 3);
    w.ToolBar_ButtonClick(MasterDataEditor::Delete);
    click(w, 5);
    w.ToolBar_ButtonClick(MasterDataEditor::Delete);
    click(w, 13);
    w.ToolBar_ButtonClick(MasterDataEditor::Delete);
    EXPECT_NE(tree.node("K13"), nullptr) << "No keeps it";
    w.ToolBar_ButtonClick(MasterDataEditor::Delete);
    EXPECT_EQ(tree.node("K13"), nullptr);
    // With its category gone the window offers the same buttons as on the root.
    EXPECT_EQ(categoryStates(w), QStringLiteral("1000011"));
    EXPECT_EQ(w.TxtPro[1]->text(), QStringLiteral("机床")) << "the boxes keep the deleted category";
    // The first two texts come from the refused saves further up and are compared separately
    // below.
    EXPECT_EQ(dialogs.texts().mid(2),
              (QStringList{"您真的要删除 [设备] 吗？", "存在子结点,不能删除,请先删除其子结点后,再删除本结点!",
                           "您真的要删除 [锁定] 吗？", "项目 [锁定] 已经被使用！", "您真的要删除 [机床] 吗？",
                           "您真的要删除 [机床] 吗？"}));
    // One for the name of blanks, one for the missing method, in the order of the two refused
    // saves.
    EXPECT_EQ(dialogs.texts().mid(0, 2), (QStringList{"名称不能为空!", "折旧方法未选择!"}));
}

TEST_P(SetupWindowsTest, CategoriesLockedOrTakenMeanwhile)
{
    FrmGDZClb& w = categories();
    click(w, 5);
    // The lock stops a new child as well as an edit, with the same text both times, and neither
    // puts the window into editing.
    w.ToolBar_ButtonClick(MasterDataEditor::Add);
    w.ToolBar_ButtonClick(MasterDataEditor::Edit);
    EXPECT_FALSE(w.editing());
    EXPECT_EQ(dialogs.texts(), (QStringList{"此项目 锁定 已经被锁定！", "此项目 锁定 已经被锁定！"}));
    // Empties the record of texts, so the comparisons below see only the boxes that follow.
    dialogs.clearShown();

    // Another workstation takes the proposed number between 增加 and 保存.
    click(w, 1);
    w.ToolBar_ButtonClick(MasterDataEditor::Add);
    // The number is only proposed and no row holds it yet, so another connection can still take
    // it.
    EXPECT_EQ(w.TxtPro[0]->text(), QStringLiteral("13"));
    auto other = site().connect(accountName());
    qm::testing::locked(*other).execute(QStringLiteral("INSERT INTO GDZClbb (ID, NAME) VALUES (13, '别人的')"));
    w.TxtPro[1]->setText(QStringLiteral("我的"));
    w.ToolBar_ButtonClick(MasterDataEditor::Save);
    // Unlike a missing name, which keeps the entry open, a taken number ends the editing, since
    // the entry cannot be saved under it.
    EXPECT_FALSE(w.editing()) << "back to browsing";
    EXPECT_EQ(dialogs.texts(), QStringList{"此编号13 已经存在，请取消重试！"});
    // The tree does not pick up the row written by the other workstation, though the table has it.
    EXPECT_EQ(w.GridTree->node("K13"), nullptr);
    EXPECT_EQ(value(QStringLiteral("SELECT NAME FROM GDZClbb WHERE ID = 13")).toString(), QStringLiteral("别人的"));

    // A card filed under 房屋 keeps it.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, LeiBieID) VALUES ('00000001', '办公楼', 1)"));
    dialogs.clearShown();
    // 房屋 is still the selected category, so the delete concerns it: the question gets Yes and the
    // refusal follows.
    dialogs.answer(Answer::Yes);
    w.ToolBar_ButtonClick(MasterDataEditor::Delete);
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("项目 [房屋] 已经被使用！"));
    EXPECT_NE(w.GridTree->node("K1"), nullptr);
}

TEST_P(SetupWindowsTest, ChangeMethodsByKindInOneNumberRange)
{
    // The store fills the table before the window opens: two increase methods for its list, and
    // one decrease method that counts for the numbering alone.
    ChangeMethodStore store(db());
    store.add(1, QStringLiteral("zengjia"), QStringLiteral("购入"), QStringLiteral("1002"), QStringLiteral("购入资产"));
    store.add(2, QStringLiteral("zengjia"), QStringLiteral("捐赠"), {}, {});
    store.add(3, QStringLiteral("jianshao"), QStringLiteral("报废"), {}, {});
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCbddm SET Lock = 1 WHERE ID = 2"));
    FrmGDZCbdfs& w = ui::form<FrmGDZCbdfs>();
    ui::show(w);
    const QStringList keys{"add", "del", "edit", "save", "cancel", "zengjia", "xiangmu", "close"};
    // Tells visible from enabled. Add, delete and edit give way to save and cancel during editing,
    // so the two sets are never shown together in the states checked here.
    auto shown = [&w] {
        QString out;
        for (const char* key : {"add", "del", "edit", "save", "cancel"})
            out += w.button(QLatin1String(key))->isVisible() ? u'1' : u'0';
        return out;
    };
    EXPECT_EQ(w.kind(), QStringLiteral("zengjia"));
    EXPECT_TRUE(w.button("zengjia")->isChecked());
    ASSERT_EQ(w.List1->count(), 2);
    // In the order of the keys: add, the two kinds and close are on; delete and edit wait for a
    // selection.
    EXPECT_EQ(states(w, keys), QStringLiteral("10000111")) << "nothing selected";
    EXPECT_EQ(shown(), QStringLiteral("11100"));

    // A mouse click shows the method as the keyboard does (the row is current before it is selected).
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, w.List1->visualItemRect(w.List1->item(1)).center());
    EXPECT_EQ(w.TxtPro[1]->text(), QStringLiteral("捐赠"));
    EXPECT_EQ(states(w, keys), QStringLiteral("11100111")) << "编辑 and 删除 on after a click";

    // Moves the current row without a mouse event and has to end in the same buttons as the click
    // above.
    w.List1->setCurrentRow(0);
    EXPECT_EQ(w.TxtPro[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(w.TxtPro[2]->text(), QStringLiteral("1002"));
    EXPECT_EQ(w.TxtPro[3]->text(), QStringLiteral("购入资产"));
    EXPECT_EQ(states(w, keys), QStringLiteral("11100111"));

    // Projects take the next number of the whole table; 保存 adds the line unselected.
    w.ToolBar_ButtonClick(QStringLiteral("xiangmu"));
    // No project exists yet, so the list is empty whatever the increase methods are.
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_EQ(w.TxtPro[0]->text(), QString()) << "switching the kind empties the boxes";
    w.ToolBar_ButtonClick(QStringLiteral("add"));
    // 3 is the largest number over the kinds together, and it belongs to a decrease method.
    EXPECT_EQ(w.TxtPro[0]->text(), QStringLiteral("4"));
    EXPECT_EQ(shown(), QStringLiteral("00011"));
    EXPECT_EQ(states(w, keys), QStringLiteral("00011000")) << "kinds and 关闭 wait while editing";
    EXPECT_FALSE(w.List1->isEnabled());
    EXPECT_FALSE(w.TxtPro[2]->isEnabled()) << "only the picker fills the account";
    w.TxtPro[1]->setText(QStringLiteral("  "));
    w.ToolBar_ButtonClick(QStringLiteral("save"));
    EXPECT_TRUE(w.editing());
    w.TxtPro[1]->setText(QStringLiteral(" 一号工程 "));
    w.ToolBar_ButtonClick(QStringLiteral("save"));
    EXPECT_FALSE(w.editing());
    ASSERT_EQ(w.List1->count(), 1);
    EXPECT_EQ(w.List1->item(0)->text(), QStringLiteral("一号工程"));
    // With no current line, nothing is selected for edit or delete right after the save.
    EXPECT_EQ(w.List1->currentRow(), -1);
    EXPECT_EQ(shown(), QStringLiteral("11100"));
    EXPECT_EQ(value(QStringLiteral("SELECT LeiBie FROM GDZCbddm WHERE ID = 4")).toString(), QStringLiteral("xiangmu"));
    EXPECT_TRUE(value(QStringLiteral("SELECT dyCate FROM GDZCbddm WHERE ID = 4")).isNull());

    // The locked entry and the one in use stay.
    w.ToolBar_ButtonClick(QStringLiteral("zengjia"));
    // Card 00000001 now uses method 1, while method 2 has been locked since the start.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, ZhenJiaFS) VALUES ('00000001', '车', 1)"));
    // One Yes for each of the two deletes below. The refused edit asks nothing and needs no
    // answer.
    dialogs.answer(Answer::Yes).answer(Answer::Yes);
    w.List1->setCurrentRow(1);
    w.ToolBar_ButtonClick(QStringLiteral("edit"));
    EXPECT_FALSE(w.editing());
    w.ToolBar_ButtonClick(QStringLiteral("del"));
    w.List1->setCurrentRow(0);
    w.ToolBar_ButtonClick(QStringLiteral("del"));
    EXPECT_EQ(w.List1->count(), 2);
    // Skips the message about the blank name. The lock is worded without brackets for the edit and
    // with brackets for the delete.
    EXPECT_EQ(dialogs.texts().mid(1),
              (QStringList{"此项目 捐赠 已经被锁定！", "您真的要删除 [捐赠] 吗？", "此项目 [捐赠] 已经被锁定！",
                           "您真的要删除 [购入] 吗？", "项目 [购入] 已经被使用！"}));

    // An edit saves the new name and summary; the line shows them.
    w.ToolBar_ButtonClick(QStringLiteral("edit"));
    // Method 1 is still current after its refused delete. Being in use stops the delete but not a
    // change of its name or summary.
    w.TxtPro[1]->setText(QStringLiteral("外购"));
    w.TxtPro[3]->clear();
    w.ToolBar_ButtonClick(QStringLiteral("save"));
    EXPECT_EQ(w.List1->item(0)->text(), QStringLiteral("外购"));
    EXPECT_EQ(w.TxtPro[1]->text(), QStringLiteral("外购"));
    // The cleared summary becomes NULL, while the account, which was not touched, keeps its value.
    EXPECT_TRUE(value(QStringLiteral("SELECT CerZY FROM GDZCbddm WHERE ID = 1")).isNull());
    EXPECT_EQ(value(QStringLiteral("SELECT dyCate FROM GDZCbddm WHERE ID = 1")).toString(), QStringLiteral("1002"));

    // An entry deleted meanwhile by another workstation.
    store.add(5, QStringLiteral("zengjia"), QStringLiteral("调入"), {}, {});
    // Choosing the kind again reloads the list, which now has a third line, row 2, for the new
    // method.
    w.ToolBar_ButtonClick(QStringLiteral("zengjia"));
    w.List1->setCurrentRow(2);
    // Deleted from the table alone; the list still shows the line, so edit has to look at the
    // table again before it starts.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM GDZCbddm WHERE ID = 5"));
    dialogs.clearShown();
    w.ToolBar_ButtonClick(QStringLiteral("edit"));
    EXPECT_EQ(dialogs.texts(), QStringList{"此项目已经不存在，请退出以便刷新数据！"});
}

// Answers the delete question Yes, another workstation's change landing while it is open; notes
// every box.
class ChangedWhileAsked final : public ui::MessageHandler {
public:
    // Installing the handler returns the one it replaces, which is kept for the destructor.
    // m_change is declared before m_previous and so is already set when this handler goes live.
    explicit ChangedWhileAsked(std::function<void()> change)
        : m_change(std::move(change)), m_previous(ui::setMessageHandler(this))
    {
    }
    // Puts the replaced handler back, so an instance has to end before the one it replaced, which
    // the blocks in the test below see to.
    ~ChangedWhileAsked() override { ui::setMessageHandler(m_previous); }
    // A copy would never have been installed, yet its destructor would restore the handler all the
    // same.
    ChangedWhileAsked(const ChangedWhileAsked&) = delete;
    ChangedWhileAsked& operator=(const ChangedWhileAsked&) = delete;
    // Notes the box first, then tells a question from a plain message by its buttons. The change
    // runs only for a question and before the answer is returned, so the delete goes on with a row
    // that has already moved.
    ui::Answer show(const ui::MessageRequest& request, QWidget*) override
    {
        shown.push_back(request);
        if (request.buttons != ui::Buttons::YesNo)
            return ui::Answer::Ok;
        m_change();
        return ui::Answer::Yes;
    }
    // In the order shown, so the question comes before the warning that follows it.
    std::vector<ui::MessageRequest> shown;

private:
    std::function<void()> m_change;
    // Not owned, merely kept to be put back.
    ui::MessageHandler* m_previous;
};

// A category or change method changed by another workstation while its delete's question is open
// is not deleted: the window warns that it moved and keeps it.
TEST_P(SetupWindowsTest, ADeleteOfAnEntryChangedWhileAskedIsRefused)
{
    auto other = site().connect(accountName());
    // Returns nothing because ASSERT_EQ leaves the function with a plain return; it does so before
    // the two entries are read.
    const auto refusedAfterTheQuestion = [](const ChangedWhileAsked& boxes, const char* question) {
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[0].text, QString::fromUtf8(question));
        EXPECT_EQ(boxes.shown[1].text, db::StaleRecord::defaultMessage());
        EXPECT_EQ(boxes.shown[1].icon, ui::Icon::Exclamation);
    };
    FrmGDZClb& tree = categories();
    click(tree, 1);
    {
        // The change touches only the rate and the row stays, so the refusal rests on what the row
        // holds and not on whether it exists. The block ends the handler before the next window is
        // opened.
        ChangedWhileAsked boxes(
            [&] { qm::testing::locked(*other).execute(QStringLiteral("UPDATE GDZClbb SET JCZL = 3 WHERE ID = 1")); });
        tree.ToolBar_ButtonClick(MasterDataEditor::Delete);
        refusedAfterTheQuestion(boxes, "您真的要删除 [房屋] 吗？");
    }
    EXPECT_NE(tree.GridTree->node("K1"), nullptr);
    // The row is there with the rate of the other workstation: neither deleted nor written back.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZClbb WHERE ID = 1 AND JCZL = 3")), 1);

    // Added before the list window loads, so that it is the single line and row 0.
    ChangeMethodStore(db()).add(20, QStringLiteral("zengjia"), QStringLiteral("购入"), {}, {});
    FrmGDZCbdfs& list = ui::form<FrmGDZCbdfs>();
    ui::show(list);
    list.List1->setCurrentRow(0);
    {
        // The same check for the list window, this time with the account changed during the
        // question.
        ChangedWhileAsked boxes(
            [&] { qm::testing::locked(*other).execute(QStringLiteral("UPDATE GDZCbddm SET dyCate = '1001' WHERE ID = 20")); });
        list.ToolBar_ButtonClick(QStringLiteral("del"));
        refusedAfterTheQuestion(boxes, "您真的要删除 [购入] 吗？");
    }
    // The line stays in the list and the row keeps the account set by the other workstation.
    EXPECT_EQ(list.List1->count(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCbddm WHERE ID = 20 AND dyCate = '1001'")), 1);
}

// The list bar opens each window modally and unloads it once it is closed with 关闭.
TEST_P(SetupWindowsTest, TheListBarOpensBothWindowsModally)
{
    bool categoriesShown = false;
    // The opening call below returns only when the window is closed, so the check is queued first
    // and runs in the event loop of the modal window. It also closes the window; otherwise the
    // call would not return.
    QTimer::singleShot(0, [&categoriesShown] {
        FrmGDZClb* w = ui::WindowRegistry::instance().loaded<FrmGDZClb>();
        categoriesShown = w && w->isVisible() && w->isModal();
        // If the window was not loaded the flag stays false, and the expectation below fails
        // without a null pointer being used.
        if (w)
            w->ToolBar_ButtonClick(MasterDataEditor::Close);
    });
    openAssetCategories();
    EXPECT_TRUE(categoriesShown);
    EXPECT_FALSE(ui::isLoaded<FrmGDZClb>());

    // Copied out while the window is open, because the window is unloaded by the time the value is
    // checked. It stays empty when no window was found.
    QString kind;
    QTimer::singleShot(0, [&kind] {
        FrmGDZCbdfs* w = ui::WindowRegistry::instance().loaded<FrmGDZCbdfs>();
        if (!w)
            return;
        kind = w->kind();
        w->ToolBar_ButtonClick(QStringLiteral("close"));
    });
    openChangeMethods();
    EXPECT_EQ(kind, QStringLiteral("zengjia")) << "each opening starts on the increase methods";
    EXPECT_FALSE(ui::isLoaded<FrmGDZCbdfs>());
}

// Gives the suite its engines, without which the TEST_P bodies above would not run.
QM_INSTANTIATE_ENGINES(SetupWindowsTest);

} // namespace
} // namespace qm::assets
