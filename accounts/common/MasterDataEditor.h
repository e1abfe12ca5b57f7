#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QAction;
class QToolBar;

namespace qm::ui {
class FlexGrid;
}

namespace qm::accounts {

// The frame shared by the master-data editors (item tables, projects, cash-flow items, partners):
// a toolbar whose buttons are told by position, and the browse / add / edit states.
//
// In browse the list controls are enabled and the property frame is read-only; 增加 and 编辑
// enter the add or edit state and set the pending mark, which 保存 acts on; 保存 returns to browse
// when the window says the save is done, 取消 always does. The window supplies the actions; the
// frame keeps the buttons and controls in line with the state.
class MasterDataEditor : public QWidget {
    Q_OBJECT
public:
    // The positions of the standard toolbar; 4, 7 and 9 are separators.
    enum Position { Add = 1, Delete = 2, Edit = 3, Save = 5, Cancel = 6, Print = 8, Close = 10 };
    enum class Pending { None, Add, Edit };

    // The button at a position from 1 (separators count); nullptr for a separator or beyond.
    QAction* button(int position) const;
    // Presses the button at a position: the window's step before every button, then its action.
    void ToolBar_ButtonClick(int position);

    Pending pending() const { return m_pending; }
    bool editing() const { return m_pending != Pending::None; }

    QToolBar* ToolBar = nullptr;

protected:
    explicit MasterDataEditor(QWidget* parent = nullptr);

    // The captions of the toolbar by position, an empty caption a separator; the standard ten
    // unless a window names its own.
    void buildToolBar(const QStringList& captions = standardCaptions());
    static QStringList standardCaptions();

    // The controls enabled only while browsing (lists, trees, tabs), the frame enabled only while
    // adding or editing, and the box in that frame that is never typed (the number).
    void setBrowseControls(const QList<QWidget*>& controls);
    void setEditFrame(QWidget* frame, QWidget* keyBox = nullptr);

    // Enters the add or edit state with that pending mark, or returns to browse.
    void enterEdit(Pending mark);
    void enterBrowse();
    // Sets the buttons and controls of the current state again (after the selection moved).
    void applyState();

    // What the window does. The save answers whether the window returns to browse.
    virtual void beforeButton(int /*position*/) {}
    virtual void addClicked() {}
    virtual void deleteClicked() {}
    virtual void editClicked() {}
    virtual bool saveClicked(Pending mark) = 0;
    virtual void cancelClicked() {}
    virtual void printClicked() {}
    virtual void closeClicked();
    // A button of another position of a window's own toolbar.
    virtual void otherClicked(int /*position*/) {}

    // Browse state of the buttons that follow the selection; the others follow the state alone.
    virtual bool canAdd() const { return true; }
    virtual bool canChange() const { return false; }   // 删除 and 编辑
    virtual bool canPrint() const { return true; }
    // After returning to browse: the boxes show the selection again.
    virtual void browseEntered() {}

    void showEvent(QShowEvent* event) override;

    // The editors' messages: a warning, and a deletion question with No the default.
    static void warn(const QString& text);
    static bool confirm(const QString& question);
    // A list grid with one fixed header row and no fixed column: the headers and widths in pixels.
    static ui::FlexGrid* listGrid(QWidget* parent, const QString& name, const QStringList& heads, const QList<int>& widths);

private:
    void setEnabledAt(int position, bool on);

    QList<QAction*> m_buttons;   // by position - 1, nullptr for separators
    QList<QPointer<QWidget>> m_browseControls;
    QPointer<QWidget> m_editFrame;
    QPointer<QWidget> m_keyBox;
    Pending m_pending = Pending::None;
};

} // namespace qm::accounts
