#include "documents/common/EditBrowseFrame.h"

#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QTabWidget>

#include <utility>

namespace qm::documents {

namespace {

constexpr int kEditTab = 0;
constexpr int kBrowseTab = 1;

} // namespace

EditBrowseFrame::EditBrowseFrame(QWidget& window, QTabWidget& tabs, ui::KeyedToolBar& toolBar, Design design)
    : m_window(&window), m_tabs(&tabs), m_toolBar(&toolBar), m_design(std::move(design))
{
}

void EditBrowseFrame::browse()
{
    m_pending = Pending::None;
    show(false);
}

void EditBrowseFrame::enter(Pending mark)
{
    m_pending = mark;
    show(mark != Pending::None);
}

void EditBrowseFrame::show(bool editing)
{
    // The tab of the state is made current before the other is locked, so the current tab never
    // passes through a locked one.
    m_tabs->setTabEnabled(kEditTab, true);
    m_tabs->setTabEnabled(kBrowseTab, true);
    m_tabs->setCurrentIndex(editing ? kEditTab : kBrowseTab);
    m_tabs->setTabEnabled(editing ? kBrowseTab : kEditTab, false);
    for (const int tab : std::as_const(m_design.lockedTabs))
        m_tabs->setTabEnabled(tab, false);
    // Keys are found by their names as they stand now: a window may rename a key between states.
    for (QAction* action : m_toolBar->actions()) {
        const QString key = action->objectName();
        if (m_design.browsing.contains(key))
            action->setEnabled(!editing);
        else if (m_design.editing.contains(key))
            action->setEnabled(editing);
    }
    if (m_design.askBeforeClosingEdits)
        ui::setUnsavedWork(*m_window, editing);
}

} // namespace qm::documents
