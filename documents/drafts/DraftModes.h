#pragma once

// Browsing and editing in the draft windows: the 编辑 tab open and shown only while editing, the
// 浏览 tab only while browsing, and the toolbar buttons of the mode enabled.

#include <QStringList>

class QTabWidget;

namespace qm::ui {
class KeyedToolBar;
}

namespace qm::documents {

struct DraftModeButtons {
    QStringList browsing;
    QStringList editing;
};

// Tab 0 is 编辑, tab 1 浏览.
void showDraftMode(QTabWidget& tabs, ui::KeyedToolBar& toolBar, const DraftModeButtons& buttons, bool editing);

} // namespace qm::documents
