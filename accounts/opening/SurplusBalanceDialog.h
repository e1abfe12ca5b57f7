#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <initializer_list>

class QAction;
class QHBoxLayout;
class QLabel;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
struct ToolButton;
} // namespace qm::ui

namespace qm::accounts {

// What the balance windows opened from the account window share (the per-project and per-partner
// windows through FrmSurplusDetail, and FrmSurplusFZHS): the account labels, the build month, the
// grid typed in edit mode, and the toolbar keys "Edit" (the 编辑/浏览 switch), "Clear", "Print"
// with its drop-down "Printer" / "Excel", and "Close". The opener sets the mode the account window
// is in before it shows the window.
class SurplusBalanceDialog : public QDialog {
    Q_OBJECT
public:
    // Browse: "Edit" released (编辑); edit: "Edit" pressed (浏览), "Clear", "Print" and "Close"
    // disabled, so the window is left only after browsing again; read-only (books opened): "Edit"
    // and "Clear" disabled.
    enum class Mode { Browse, Edit, ReadOnly };

    void Form_Load();
    void setMode(Mode mode);
    void ToolBar_ButtonClick(const QString& key);
    void ToolBar_ButtonMenuClick(const QString& key);
    QAction* button(const QString& key) const;

    virtual void PrintSubBalances() = 0;
    virtual void DetailGrid_KeyPress(int& keyAscii) = 0;
    // Stores the cell being typed (also when the grid loses the focus or edit mode ends).
    virtual void DetailGrid_LeaveCell() = 0;

    bool InputFalg = false;
    int JzMonth = 1;

    QLabel* LblCateCode = nullptr;
    QLabel* LblCateName = nullptr;
    ui::FlexGrid* DetailGrid = nullptr;
    ui::KeyedToolBar* ToolBar = nullptr;

protected:
    SurplusBalanceDialog() = default;

    // The toolbar with a window's buttons ("Edit" toggles, "Print" drops its menu down), the
    // account labels and the grid with its typing and storing; `accountRow` lays the labels out.
    void buildFrame(std::initializer_list<ui::ToolButton> buttons);
    QHBoxLayout* accountRow() const;
    bool inEditMode() const;
    // A window going away stores nothing more: the grid's last focus-out comes after the
    // window's own part is gone. Called first in each window's destructor.
    void stopStoring();

    // Whether "Edit" may be pressed now; a window refusing says why.
    virtual bool mayEdit() { return true; }
    virtual void clearBalances() = 0;
    // The window's own keys beside the shared ones, and their states in a mode.
    virtual void otherButton(const QString& /*key*/) {}
    virtual void setOtherButtons(bool /*editing*/, bool /*readOnly*/) {}

private:
    void editingSwitch();

    QPointer<QObject> m_focusWatch;
};

} // namespace qm::accounts
