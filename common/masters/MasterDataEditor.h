#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <initializer_list>

class QAction;
class QFormLayout;
class QGroupBox;
class QLineEdit;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
struct ToolButton;
} // namespace qm::ui

namespace qm::common {

// The frame shared by the master-data editors (item tables, projects, cash-flow items, partners):
// the standard keyed toolbar, and the browse / add / edit states.
//
// In browse the list controls are enabled and the property frame is read-only; 增加 and 编辑
// enter the add or edit state and set the pending mark, which 保存 acts on; 保存 returns to browse
// when the window says the save is done, 取消 always does. The window supplies the actions; the
// frame keeps the buttons and controls in line with the state.
class MasterDataEditor : public QWidget {
    Q_OBJECT
public:
    // The keys of the standard toolbar: 增加 删除 编辑 | 保存 取消 | 打印 | 关闭.
    static constexpr QLatin1String Add{"add"};
    static constexpr QLatin1String Delete{"delete"};
    static constexpr QLatin1String Edit{"edit"};
    static constexpr QLatin1String Save{"save"};
    static constexpr QLatin1String Cancel{"cancel"};
    static constexpr QLatin1String Print{"print"};
    static constexpr QLatin1String Close{"close"};
    enum class Pending { None, Add, Edit };

    // The keys a window's own toolbar gives the seven actions.
    struct ToolKeys {
        QString add = Add;
        QString del = Delete;
        QString edit = Edit;
        QString save = Save;
        QString cancel = Cancel;
        QString print = Print;
        QString close = Close;
    };

    QAction* button(const QString& key) const;
    // A button's click: the window's step before every button, then its action.
    void ToolBar_ButtonClick(const QString& key);

    Pending pending() const { return m_pending; }
    bool editing() const { return m_pending != Pending::None; }

    ui::KeyedToolBar* ToolBar = nullptr;

protected:
    explicit MasterDataEditor(QWidget* parent = nullptr);

    void buildToolBar();
    // A toolbar of the window's own, its buttons acting by `keys`.
    void buildToolBar(std::initializer_list<ui::ToolButton> buttons, const ToolKeys& keys);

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
    virtual void beforeButton(const QString& /*key*/) {}
    virtual void addClicked() {}
    virtual void deleteClicked() {}
    virtual void editClicked() {}
    virtual bool saveClicked(Pending mark) = 0;
    virtual void cancelClicked() {}
    virtual void printClicked() {}
    virtual void closeClicked();

    // Browse state of the buttons that follow the selection; the others follow the state alone.
    virtual bool canAdd() const { return true; }
    virtual bool canChange() const { return false; } // 删除 and 编辑
    virtual bool canPrint() const { return true; }
    // Whether 关闭 stays enabled while adding or editing.
    virtual bool canCloseWhile(Pending /*mark*/) const { return false; }
    // After returning to browse: the boxes show the selection again.
    virtual void browseEntered() {}

    void showEvent(QShowEvent* event) override;

    // The editors' messages: a warning, and a deletion question with No the default.
    static void warn(const QString& text);
    static bool confirm(const QString& question);
    // The property frame "属性" (FGrid) with `count` boxes TxtPro0... made in `boxes`; the caller
    // lays out the boxes in the form it answers.
    QFormLayout* propertyFrame(QGroupBox*& frame, QLineEdit** boxes, int count);
    // The toolbar above the list (or tree) beside the property frame, each half the width.
    void layOutBeside(QWidget* list, QWidget* frame);
    // A list grid with one fixed header row and no fixed column: the headers and widths in pixels.
    static ui::FlexGrid* listGrid(QWidget* parent, const QString& name, const QStringList& heads, const QList<int>& widths);

private:
    void setEnabledAt(const QString& key, bool on);

    QList<QPointer<QWidget>> m_browseControls;
    QPointer<QWidget> m_editFrame;
    QPointer<QWidget> m_keyBox;
    Pending m_pending = Pending::None;
    ToolKeys m_keys;
};

} // namespace qm::common
