#pragma once

// The window shared by the document registers that keep a 编辑 tab and a 浏览 tab (drafts, draft
// notices and management, receipts, refunds): its toolbar of standard keys, the tabs, the browse
// and edit states (EditBrowseFrame) and how it closes. A key's click reaches the window's step of
// that name; the window says only what it does.

#include "documents/common/EditBrowseFrame.h"

#include <QDialog>

#include <memory>
#include <span>

// The widgets the register windows hold in common: date and text boxes, picker buttons and grids.
class QDateEdit;
class QLineEdit;
class QSize;

namespace qm::core {
class UCCommand;
} // namespace qm::core
namespace qm::ui {
class FlexGrid;
struct ToolButton;
} // namespace qm::ui

namespace qm::documents {

class EditBrowseWindow : public QDialog {
    Q_OBJECT
public:
    void TB_ButtonClick(const QString& key);
    bool editing() const { return m_state->editing(); }

    ui::KeyedToolBar* TB = nullptr;
    QTabWidget* St = nullptr;

public slots:
    void reject() override;

protected:
    struct Shape {
        const char* name;
        const char16_t* title;
        // The toolbar in order: standard keys (addnew delete edit save cancel print query close)
        // and the window's own, "|" a separator.
        const char* keys;
        std::span<const ui::ToolButton> ownKeys = {};
        // Only the window's 关闭 closes it: no Close on the title bar, Esc does nothing.
        bool closesByCommandOnly = true;
    };

    explicit EditBrowseWindow(const Shape& shape);
    ~EditBrowseWindow() override;

    // After the window built its pages under St: the 编辑 and 浏览 tabs (further tabs follow),
    // the states (by default 保存 and 取消 while editing, the other keys while browsing) and the
    // first size.
    void setPages(QWidget* editPage, QWidget* browsePage, EditBrowseFrame::Design states, QSize size);
    // The start of every Form_Load: the close rule and the browse state.
    void loadFrame();

    void enter(EditBrowseFrame::Pending mark);
    void browse() { enter(EditBrowseFrame::Pending::None); }
    EditBrowseFrame::Pending pending() const { return m_state->pending(); }

    // The steps of the standard keys; a key the window has not got never reaches its step.
    virtual void addNew() {}
    virtual void removeCurrent() {}
    virtual void editCurrent() {}
    virtual void save() {}
    virtual void cancel() { browse(); }
    virtual void print() {}
    virtual void query() {}
    virtual void otherKey(const QString& /*key*/) {}
    // Before the frame shows a state: what the window changes beside the keys and tabs.
    virtual void stateChanging(bool /*editing*/) {}

private:
    bool m_closesByCommandOnly = true;
    std::unique_ptr<EditBrowseFrame> m_state;
};

} // namespace qm::documents
