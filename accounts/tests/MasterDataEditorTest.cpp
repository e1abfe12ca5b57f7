/*
 * Drives the shared add, edit, save and cancel cycle of the master data editors through a minimal
 * subclass. A toolbar press first reaches beforeButton and then the hook of its action; the hooks
 * move the editor between browse and edit, which switches the buttons, the list and the frame.
 * SampleEditor writes each hook it overrides for this to a log, so the tests compare the order of
 * calls as well as the visible state.
 */
#include "common/masters/MasterDataEditor.h"

#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

using qm::common::MasterDataEditor;

namespace {

// The smallest editor: a list, a frame with a number and a name box; a save with an empty name
// stays in its state.
class SampleEditor : public MasterDataEditor {
public:
    SampleEditor()
    {
        buildToolBar();
        list = new QListWidget(this);
        frame = new QWidget(this);
        number = new QLineEdit(frame);
        name = new QLineEdit(frame);
        setBrowseControls({list});
        setEditFrame(frame, number);
        // Entering browse comes last because it works on the toolbar, list and frame set up above.
        // It already calls browseEntered(), so the log of a new editor starts with "browse". The
        // call reaches the overrides here because the base part is complete and log is initialized
        // before this body runs.
        enterBrowse();
    }

    QListWidget* list;
    QWidget* frame;
    QLineEdit* number;
    QLineEdit* name;
    bool selected = false;
    QStringList log;

protected:
    void beforeButton(const QString& key) override { log << QStringLiteral("before ") + key; }
    void addClicked() override { enterEdit(Pending::Add); }
    void editClicked() override { enterEdit(Pending::Edit); }
    // The attempt is logged before the name is checked, so a refused save shows in the log too.
    // Returning false keeps the editor in its edit state with its pending mark.
    bool saveClicked(Pending mark) override
    {
        log << (mark == Pending::Add ? QStringLiteral("save add") : QStringLiteral("save edit"));
        return !name->text().isEmpty();
    }
    void closeClicked() override { log << QStringLiteral("close"); }
    // Decides whether 删除 and 编辑 are enabled in browse: the states are 1000011 without a selection
    // and 1110011 with one.
    bool canChange() const override { return selected; }
    void browseEntered() override { log << QStringLiteral("browse"); }
};

// One digit for each button, in the order add, delete, edit, save, cancel, print, close. While
// editing, "0001100" means that only save and cancel are enabled.
QString states(const SampleEditor& e)
{
    QString out;
    for (const QLatin1String key :
         {MasterDataEditor::Add, MasterDataEditor::Delete, MasterDataEditor::Edit, MasterDataEditor::Save,
          MasterDataEditor::Cancel, MasterDataEditor::Print, MasterDataEditor::Close})
        out += e.button(key)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

} // namespace

TEST(MasterDataEditorTest, ToolbarWithSeparators)
{
    SampleEditor e;
    EXPECT_EQ(e.ToolBar->objectName(), QStringLiteral("ToolBar"));
    QStringList buttons;
    for (const QAction* a : e.ToolBar->actions())
        buttons << (a->isSeparator() ? QStringLiteral("|") : a->objectName() + u':' + a->text());
    EXPECT_EQ(buttons.join(u' '), QStringLiteral("add:增加 delete:删除 edit:编辑 | save:保存 cancel:取消 | print:打印 | "
                                                 "close:关闭"));
}

TEST(MasterDataEditorTest, BrowseAddEditStatesAndThePendingMark)
{
    SampleEditor e;
    // Browse with nothing selected: 增加, 打印, 关闭.
    EXPECT_EQ(states(e), QStringLiteral("1000011"));
    EXPECT_TRUE(e.list->isEnabled());
    EXPECT_FALSE(e.frame->isEnabled());

    // Setting the field alone tells the editor nothing; its effect is checked after the save has
    // brought browse back.
    e.selected = true;
    e.button(MasterDataEditor::Add)->trigger();
    EXPECT_EQ(e.pending(), MasterDataEditor::Pending::Add);
    EXPECT_EQ(states(e), QStringLiteral("0001100"));
    EXPECT_FALSE(e.list->isEnabled());
    EXPECT_TRUE(e.frame->isEnabled());
    EXPECT_FALSE(e.number->isEnabled()) << "the number is never typed";

    // A refused save keeps the add state and its mark.
    e.button(MasterDataEditor::Save)->trigger();
    EXPECT_EQ(e.pending(), MasterDataEditor::Pending::Add);
    EXPECT_EQ(states(e), QStringLiteral("0001100"));

    e.name->setText(QStringLiteral("甲"));
    e.button(MasterDataEditor::Save)->trigger();
    EXPECT_EQ(e.pending(), MasterDataEditor::Pending::None);
    EXPECT_EQ(states(e), QStringLiteral("1110011")) << "browse with an item selected";

    // 编辑 then 取消: back to browse without a save.
    e.button(MasterDataEditor::Edit)->trigger();
    EXPECT_EQ(e.pending(), MasterDataEditor::Pending::Edit);
    e.button(MasterDataEditor::Cancel)->trigger();
    EXPECT_FALSE(e.editing());
    EXPECT_TRUE(e.list->isEnabled());

    // The first "browse" comes from the constructor. The refused save leaves "before save" and
    // "save add" with no "browse" after them, the accepted one ends in "browse", and cancel goes
    // back without a save entry.
    EXPECT_EQ(e.log, (QStringList{"browse", "before add", "before save", "save add", "before save", "save add", "browse",
                                  "before edit", "before cancel", "browse"}));
}

TEST(MasterDataEditorTest, EveryButtonRunsTheStepBeforeItsAction)
{
    SampleEditor e;
    // Drops the "browse" entry that the constructor logged.
    e.log.clear();
    // The handler is called directly, so Save is reached even though its button is disabled in
    // browse.
    e.ToolBar_ButtonClick(MasterDataEditor::Close);
    e.ToolBar_ButtonClick(MasterDataEditor::Save); // not editing: the save does nothing
    EXPECT_EQ(e.log, (QStringList{"before close", "close", "before save"}));
}
