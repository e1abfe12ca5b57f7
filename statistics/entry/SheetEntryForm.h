#pragma once

#include "documents/common/DocumentNumber.h"
#include "documents/settlement/DocumentListNavigator.h"
#include "statistics/entry/SheetEntrySetting.h"
#include "statistics/entry/SheetStore.h"
#include "statistics/sheet/SheetHost.h"

#include <QDialog>
#include <QString>
#include <QVector>

#include <array>
#include <exception>
#include <optional>

class QAction;
class QLabel;
class QPushButton;

namespace qm::ui {
class KeyedToolBar;
}

namespace qm::statistics {

class SheetControlBase;

// The entry form of the statistical sheets of one layout: the sheets of the control's table type
// from January to the business month, walked with five buttons, and the toolbar that adds, edits,
// saves, deletes and closes. The form is its control's host: each type the control binds rebuilds
// the list. Every command acts on the sheet shown, whose key the form keeps; the list only
// positions the navigation.
class SheetEntryForm : public QDialog, public SheetHost {
    Q_OBJECT
public:
    ~SheetEntryForm() override;

    void Form_Load();
    SheetControlBase& control() const { return *m_control; }
    const SheetEntrySetting& setting() const { return m_setting; }

    // With `startNew` the command 增加; otherwise the listed sheet whose key is `key`, the last one
    // for a key of value 0 or a key not listed.
    void SetBaoBaoID(const QString& key, bool startNew);
    void RefreshBB(const QString& Mbbh) override;
    // Saves the control's sheet: "ADD" as a new one, "Edit" over the one shown.
    bool BaoBiaoSave(const QString& SaveBZ);
    static QString BHfd(const QDate& DJdate, documents::NumberSigns& BHfds)
    {
        return documents::DocumentNumber::BHfd(DJdate, BHfds);
    }
    void MoveCMD_Click(int Index);
    void ToolBar_ButtonClick(const QString& key);
    // Alt with a letter in the control: the toolbar command of that key, when its button is
    // visible and enabled.
    void control_CommandRequest(QString& FUNC_str);

    // The sheet shown: its list row (or, after a jump the list could not follow, its stored
    // header); nothing when none is shown.
    const std::optional<SheetListRow>& shown() const { return m_shown; }
    const QVector<SheetListRow>& listed() const { return m_rows; }
    const QString& lastBianHao() const { return mLastBianHao; }

    ui::KeyedToolBar* ToolBar = nullptr;
    std::array<QPushButton*, documents::DocumentListNavigator::kButtons> MoveCMD{};
    std::array<QLabel*, 2> Label1{};   // 模板编号, 模板名称

protected:
    explicit SheetEntryForm(const SheetEntrySetting& setting);
    void Form_Activate();
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Esc does not close the form: only 关闭 does.
    void reject() override {}

private:
    // Commands (SheetEntryCommands.cpp).
    void addNew();
    void editShown();
    void saveNew();
    void saveEdited();
    void cancelEntry();
    void deleteShown();
    // The stored header of the sheet shown, read again; nothing when it is gone.
    std::optional<SheetListRow> storedShown();
    // Layout and states (SheetEntryForm.cpp).
    void buildToolBar();
    QAction* button(const char* key) const;
    void setShown(QAction* action, bool on);
    void setRowCommands(bool on);
    void setEntryState(const char* saveKey);
    void setBrowseStateAfterSave();
    void setListButtons();
    void applyNavigation();
    // On the account set's connection of the moment: a form left loaded outlives a switch of sets.
    SheetStore store() const;
    void reloadRows(const QString& code);
    int rowOfNumber(const QString& number) const;
    int rowOfKey(int key) const;
    void showRow(std::optional<int> row);
    // The control shows the stored sheet `key`; what it read is what an edit or a delete expects.
    void display(int key);
    void jump();

    const SheetEntrySetting& m_setting;
    SheetControlBase* m_control = nullptr;
    documents::DocumentListNavigator m_nav;
    QVector<SheetListRow> m_rows;
    std::optional<SheetListRow> m_shown;
    db::ReadStamp m_shownAsRead;
    QString mLastBianHao;
    QAction* m_saveButton = nullptr;
};

// The three forms, one default instance each.
class frmsldgHHBinput : public SheetEntryForm {
    Q_OBJECT
public:
    frmsldgHHBinput() : SheetEntryForm(SheetEntrySetting::mixed()) {}
};

class frmsldgZYBinput : public SheetEntryForm {
    Q_OBJECT
public:
    frmsldgZYBinput() : SheetEntryForm(SheetEntrySetting::free()) {}
};

class frmsldgGDBinput : public SheetEntryForm {
    Q_OBJECT
public:
    frmsldgGDBinput() : SheetEntryForm(SheetEntrySetting::fixed()) {}
};

} // namespace qm::statistics
