/*
 * Builds the toolbar and tabs of a register window, routes each key to a virtual step and passes
 * state changes on to EditBrowseFrame. The constructor makes TB and an empty St; the window then
 * builds its pages and calls setPages, which creates m_state, and after that loadFrame, which
 * starts browsing. Nothing that reads or changes the state may run before setPages, as m_state is
 * null until then.
 */
#include "documents/common/EditBrowseWindow.h"

#include "core/DisableCloseButton.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QSize>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace qm::documents {

namespace {

// The order here has no effect on a toolbar, which follows the window's key string; the names must
// match those TB_ButtonClick compares.
constexpr ui::ToolButton kStandardKeys[] = {
    {"addnew", u"增加", nullptr, QStyle::SP_FileDialogNewFolder},   {"delete", u"删除", nullptr, QStyle::SP_TrashIcon},
    {"edit", u"编辑", nullptr, QStyle::SP_FileDialogDetailedView},  {"save", u"保存", nullptr, QStyle::SP_DialogSaveButton},
    {"cancel", u"取消", nullptr, QStyle::SP_DialogCancelButton},    {"print", u"打印", nullptr, QStyle::SP_DialogApplyButton},
    {"query", u"查询", nullptr, QStyle::SP_FileDialogContentsView}, {"close", u"关闭", nullptr, QStyle::SP_DialogCloseButton},
};

// Resolves the key string word by word: "addnew | save" gives three entries, 增加, a separator and
// 保存. A standard key wins over an own key of the same name, and a word found in neither list is
// left out silently.
std::vector<ui::ToolButton> toolBarOf(const char* keys, std::span<const ui::ToolButton> own)
{
    std::vector<ui::ToolButton> buttons;
    const auto named = [](const QByteArray& key) { return [key](const ui::ToolButton& b) { return b.key && key == b.key; }; };
    for (const QByteArray& key : QByteArray(keys).split(' ')) {
        if (key.isEmpty())
            continue;
        if (key == "|") {
            buttons.push_back(ui::separator);
        } else if (const auto* s = std::ranges::find_if(kStandardKeys, named(key)); s != std::end(kStandardKeys)) {
            buttons.push_back(*s);
        } else if (const auto o = std::ranges::find_if(own, named(key)); o != own.end()) {
            buttons.push_back(*o);
        }
    }
    return buttons;
}

} // namespace

EditBrowseWindow::EditBrowseWindow(const Shape& shape) : m_closesByCommandOnly(shape.closesByCommandOnly)
{
    setObjectName(QString::fromLatin1(shape.name));
    setWindowTitle(QString::fromUtf16(shape.title));
    if (!m_closesByCommandOnly)
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const std::vector<ui::ToolButton> buttons = toolBarOf(shape.keys, shape.ownKeys);
    // Every click goes through TB_ButtonClick, so a key needs no connection of its own.
    TB = new ui::KeyedToolBar(this, QStringLiteral("TB"), std::span<const ui::ToolButton>(buttons),
                              [this](const QString& key) { TB_ButtonClick(key); });
    // 取消 goes back to browsing, dropping what was typed, whatever a date box holds.
    if (QAction* cancel = TB->button(QStringLiteral("cancel")))
        ui::DateBox::letThrough(*cancel);
    St = new QTabWidget(this);
    St->setObjectName(QStringLiteral("St"));
}

EditBrowseWindow::~EditBrowseWindow() = default;

void EditBrowseWindow::setPages(QWidget* editPage, QWidget* browsePage, EditBrowseFrame::Design states, QSize size)
{
    // These two must be the first tabs added to St, because EditBrowseFrame addresses them as
    // index 0 and 1.
    St->addTab(editPage, QStringLiteral("编辑"));
    St->addTab(browsePage, QStringLiteral("浏览"));
    // Unless the window says otherwise, 保存 and 取消 act while editing and every other key while
    // browsing.
    if (states.editing.isEmpty())
        states.editing = QStringList{QStringLiteral("save"), QStringLiteral("cancel")};
    // Needs the editing keys settled above. With the toolbar "addnew edit | save cancel close" and
    // the default editing keys, browsing becomes addnew, edit and close; actions without a name
    // are passed over.
    if (states.browsing.isEmpty()) {
        for (const QAction* action : TB->actions()) {
            if (!action->objectName().isEmpty() && !states.editing.contains(action->objectName()))
                states.browsing << action->objectName();
        }
    }
    m_state = std::make_unique<EditBrowseFrame>(*this, *St, *TB, std::move(states));
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(TB);
    layout->addWidget(St, 1);
    resize(size);
}

void EditBrowseWindow::loadFrame()
{
    if (m_closesByCommandOnly)
        core::DisableCloseButton(this);
    browse();
}

// The hook runs before the frame changes, so inside stateChanging editing() and pending() still
// tell the old state; an override must go by its argument.
void EditBrowseWindow::enter(EditBrowseFrame::Pending mark)
{
    stateChanging(mark != EditBrowseFrame::Pending::None);
    m_state->enter(mark);
}

// The names are compared exactly, and whatever is not a standard key goes to otherKey with its
// name.
void EditBrowseWindow::TB_ButtonClick(const QString& key)
{
    if (key == u"addnew")
        addNew();
    else if (key == u"delete")
        removeCurrent();
    else if (key == u"edit")
        editCurrent();
    else if (key == u"save")
        save();
    else if (key == u"cancel")
        cancel();
    else if (key == u"print")
        print();
    else if (key == u"query")
        query();
    else if (key == u"close")
        ui::unload(*this);
    else
        otherKey(key);
}

// QDialog sends Esc here, and its default close event too, so doing nothing keeps a command-only
// window open.
void EditBrowseWindow::reject()
{
    if (!m_closesByCommandOnly)
        QDialog::reject();
}

} // namespace qm::documents
