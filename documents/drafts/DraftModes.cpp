/*
 * Switches a draft window between its two tabs and enables the toolbar buttons listed for the
 * chosen mode.
 */
#include "documents/drafts/DraftModes.h"

#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QTabWidget>

namespace qm::documents {

void showDraftMode(QTabWidget& tabs, ui::KeyedToolBar& toolBar, const DraftModeButtons& buttons, bool editing)
{
    // Both open first, so that the tab disabled last is not the current one.
    tabs.setTabEnabled(0, true);
    tabs.setTabEnabled(1, true);
    tabs.setCurrentIndex(editing ? 0 : 1);
    tabs.setTabEnabled(editing ? 1 : 0, false);
    for (QAction* action : toolBar.actions()) {
        // Actions without a name keep their state.
        if (!action->objectName().isEmpty())
            action->setEnabled((editing ? buttons.editing : buttons.browsing).contains(action->objectName()));
    }
}

} // namespace qm::documents
