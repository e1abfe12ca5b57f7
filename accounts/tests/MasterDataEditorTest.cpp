#include "accounts/common/MasterDataEditor.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBar>

#include <gtest/gtest.h>

using qm::accounts::MasterDataEditor;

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
        enterBrowse();
    }

    QListWidget* list;
    QWidget* frame;
    QLineEdit* number;
    QLineEdit* name;
    bool selected = false;
    QStringList log;

protected:
    void beforeButton(int position) override { log << QStringLiteral("before %1").arg(position); }
    void addClicked() override { enterEdit(Pending::Add); }
    void editClicked() override { enterEdit(Pending::Edit); }
    bool saveClicked(Pending mark) override
    {
        log << (mark == Pending::Add ? QStringLiteral("save add") : QStringLiteral("save edit"));
        return !name->text().isEmpty();
    }
    void closeClicked() override { log << QStringLiteral("close"); }
    bool canChange() const override { return selected; }
    void browseEntered() override { log << QStringLiteral("browse"); }
};

QString states(const SampleEditor& e)
{
    QString out;
    for (int p : {1, 2, 3, 5, 6, 8, 10})
        out += e.button(p)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

} // namespace

TEST(MasterDataEditorTest, ToolbarByPositionWithSeparators)
{
    SampleEditor e;
    EXPECT_EQ(e.ToolBar->objectName(), QStringLiteral("ToolBar"));
    EXPECT_EQ(e.button(1)->text(), QStringLiteral("增加"));
    EXPECT_EQ(e.button(4), nullptr);
    EXPECT_EQ(e.button(8)->text(), QStringLiteral("打印"));
    EXPECT_EQ(e.button(10)->text(), QStringLiteral("关闭"));
    EXPECT_EQ(e.button(11), nullptr);
}

TEST(MasterDataEditorTest, BrowseAddEditStatesAndThePendingMark)
{
    SampleEditor e;
    // Browse with nothing selected: 增加, 打印, 关闭.
    EXPECT_EQ(states(e), QStringLiteral("1000011"));
    EXPECT_TRUE(e.list->isEnabled());
    EXPECT_FALSE(e.frame->isEnabled());

    e.selected = true;
    e.button(1)->trigger();
    EXPECT_EQ(e.pending(), MasterDataEditor::Pending::Add);
    EXPECT_EQ(states(e), QStringLiteral("0001100"));
    EXPECT_FALSE(e.list->isEnabled());
    EXPECT_TRUE(e.frame->isEnabled());
    EXPECT_FALSE(e.number->isEnabled()) << "the number is never typed";

    // A refused save keeps the add state and its mark.
    e.button(5)->trigger();
    EXPECT_EQ(e.pending(), MasterDataEditor::Pending::Add);
    EXPECT_EQ(states(e), QStringLiteral("0001100"));

    e.name->setText(QStringLiteral("甲"));
    e.button(5)->trigger();
    EXPECT_EQ(e.pending(), MasterDataEditor::Pending::None);
    EXPECT_EQ(states(e), QStringLiteral("1110011")) << "browse with an item selected";

    // 编辑 then 取消: back to browse without a save.
    e.button(3)->trigger();
    EXPECT_EQ(e.pending(), MasterDataEditor::Pending::Edit);
    e.button(6)->trigger();
    EXPECT_FALSE(e.editing());
    EXPECT_TRUE(e.list->isEnabled());

    EXPECT_EQ(e.log, (QStringList{"browse", "before 1", "before 5", "save add", "before 5", "save add", "browse",
                                  "before 3", "before 6", "browse"}));
}

TEST(MasterDataEditorTest, EveryButtonRunsTheStepBeforeItsAction)
{
    SampleEditor e;
    e.log.clear();
    e.ToolBar_ButtonClick(MasterDataEditor::Close);
    e.ToolBar_ButtonClick(MasterDataEditor::Save);   // not editing: the save does nothing
    EXPECT_EQ(e.log, (QStringList{"before 10", "close", "before 5"}));
}
