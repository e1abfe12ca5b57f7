#pragma once

// The window the entry forms of documents and of statistical sheets share: the toolbar of their
// commands (打印 to 关闭, by key), above the control a row of the two template labels and the five
// navigation buttons, the button states of browsing and of entering, the Alt keys of the control
// and what the form does when it is loaded and activated. EntryListForm adds the list and the
// commands; a family says what sets it apart in an EntryFormKind.

#include "common/entry/DocumentListNavigator.h"
#include "common/entry/DocumentNumber.h"

#include <QDialog>
#include <QSize>
#include <QString>

#include <array>

class QAction;
class QLabel;
class QPushButton;

namespace qm::ui {
class KeyedToolBar;
} // namespace qm::ui

namespace qm::common {

struct EntryFormKind {
    const char* className; // the window's objectName
    QString caption;
    QString noun;        // 单据 or 报表: what the commands' messages call a record
    QString masterTable; // gMasterTable and gChildTable while the form is active
    QString childTable;
    QString controlName; // the control's objectName
    QSize size;
    bool templateButton; // 模板: shown (and never enabled) or hidden
    bool rowCommands;    // 插行 and 删行: shown while a record is entered, or hidden and inert
};

class EntryFormWindow : public QDialog {
    Q_OBJECT
public:
    ~EntryFormWindow() override;

    void Form_Load();
    virtual void ToolBar_ButtonClick(const QString& key) = 0;
    virtual void MoveCMD_Click(int Index) = 0;
    // Alt with a letter in the control: the toolbar command of that key, when its button is
    // visible and enabled.
    void control_CommandRequest(QString& FUNC_str);
    // The number pattern of `BHfds` for `DJdate`: the one rule of every numbered record.
    static QString BHfd(const QDate& DJdate, NumberSigns& BHfds) { return DocumentNumber::BHfd(DJdate, BHfds); }
    // The number of the record saved last, on which a rebuilt list stands.
    const QString& lastBianHao() const { return mLastBianHao; }
    const EntryFormKind& entryKind() const { return m_kind; }

    ui::KeyedToolBar* ToolBar = nullptr;
    std::array<QPushButton*, DocumentListNavigator::kButtons> MoveCMD{};
    std::array<QLabel*, 2> Label1{}; // 模板编号, 模板名称

protected:
    explicit EntryFormWindow(EntryFormKind kind);
    // Lays the form out over `control`, which the family makes once this base is built.
    void layOut(QWidget* control);
    void Form_Activate();
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Esc does not close the form: only 关闭 does.
    void reject() override {}
    // The control out of audit mode: a loaded entry form enters records.
    virtual void leaveAuditMode() = 0;

    QAction* button(const char* key) const;
    // While a record is added or edited: only the save (under `saveKey`), 取消 and the row
    // commands answer, and the navigation is off.
    void setEntryState(const char* saveKey);
    // After a save or a cancel: every browse command and every navigation button on.
    void setBrowseStateAfterSave();
    // After the list was read: the entry commands hidden, 删除 and 编辑 for a list that has rows.
    void setListState();
    void setListButtons();
    void applyNavigation();
    void warn(const QString& text) const;

    DocumentListNavigator m_nav;
    QString mLastBianHao;

private:
    void buildToolBar();
    void setShown(QAction* action, bool on);
    void setEntryCommands(bool on);

    const EntryFormKind m_kind;
    QAction* m_saveButton = nullptr;
};

} // namespace qm::common
