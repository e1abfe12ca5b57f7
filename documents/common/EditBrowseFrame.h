#pragma once

// The browse and edit states of the document windows that keep a 编辑 tab and a 浏览 tab (the
// draft register, management and notices; receipts and refunds): the mark 保存 acts on (a new
// record or the one chosen), the tab of the state shown with the other locked, and the toolbar
// keys of the state enabled. The windows say what they do; the frame keeps the controls in line.

#include <QList>
#include <QPointer>
#include <QStringList>

class QTabWidget;
class QWidget;

namespace qm::ui {
class KeyedToolBar;
} // namespace qm::ui

namespace qm::documents {

class EditBrowseFrame {
public:
    enum class Pending { None, Add, Edit };

    struct Design {
        QStringList browsing;  // toolbar keys enabled while browsing and disabled while editing
        QStringList editing;   // toolbar keys enabled while editing and disabled while browsing
        QList<int> lockedTabs; // tabs besides 编辑 (0) and 浏览 (1) that each state locks
        // While editing, closing the window asks before the typing is dropped.
        bool askBeforeClosingEdits = false;
    };

    EditBrowseFrame(QWidget& window, QTabWidget& tabs, ui::KeyedToolBar& toolBar, Design design);

    void browse();
    void enter(Pending mark);

    Pending pending() const { return m_pending; }
    bool editing() const { return m_pending != Pending::None; }

private:
    void show(bool editing);

    QPointer<QWidget> m_window;
    QPointer<QTabWidget> m_tabs;
    QPointer<ui::KeyedToolBar> m_toolBar;
    Design m_design;
    Pending m_pending = Pending::None;
};

} // namespace qm::documents
