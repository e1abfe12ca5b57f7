#pragma once

#include "documents/common/DocumentNumber.h"
#include "documents/control/DocumentHost.h"
#include "documents/settlement/DocumentListNavigator.h"
#include "documents/settlement/SettlementDocumentStore.h"
#include "documents/settlement/SettlementEntrySettings.h"

#include <QDialog>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

class QAction;
class QLabel;
class QPushButton;

namespace qm::ui {
class KeyedToolBar;
}

namespace qm::documents {

class DocumentControlBase;

// The entry form of one kind of settlement document (receipts, payments, sales or purchase
// bills): the month's documents of the control's template that the user may change, walked with
// five buttons, and the toolbar that adds, edits, saves, deletes and prints them. The form is
// the control's host: each template the control takes rebuilds the list. Every command acts on
// the document shown, whose key the form keeps; the list only positions the navigation.
class SettlementEntryForm : public QDialog, public DocumentHost {
    Q_OBJECT
public:
    ~SettlementEntryForm() override;

    void Form_Load();
    DocumentControlBase& control() const { return *m_control; }
    const SettlementEntrySettings& settings() const { return m_settings; }

    // Opens at a document or in add mode: the list's document numbered `BianhaoID`, the last one
    // for an empty or zero id, or a new document when `AutoADD`.
    void SetDanJuID(const QString& BianhaoID, bool AutoADD);
    void RefreshDJ(const QString& Mbbh) override;
    // Saves the control's document: "ADD" as a new one, "Edit" over the one shown.
    bool DanjuSave(const QString& SaveBZ);
    // The number pattern of `BHfds` for `DJdate`: the one rule of every numbered document.
    static QString BHfd(const QDate& DJdate, NumberSigns& BHfds) { return DocumentNumber::BHfd(DJdate, BHfds); }
    void MoveCMD_Click(int Index);
    void ToolBar_ButtonClick(const QString& key);
    // Alt with a letter in the control: the toolbar command of that key, when its button is
    // visible and enabled.
    void control_CommandRequest(QString& FUNC_str);

    // The document shown: its list row (or, after a jump the list could not follow, its stored
    // header); nothing when none is shown.
    const std::optional<SettlementListRow>& shown() const { return m_shown; }
    const QVector<SettlementListRow>& listed() const { return m_rows; }
    const QString& lastBianHao() const { return mLastBianHao; }

    ui::KeyedToolBar* ToolBar;
    std::array<QPushButton*, DocumentListNavigator::kButtons> MoveCMD{};
    std::array<QLabel*, 2> Label1{};   // 模板编号, 模板名称

protected:
    explicit SettlementEntryForm(const SettlementEntrySettings& settings);
    void Form_Activate();
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Esc does not close the form: only 关闭 does.
    void reject() override {}

private:
    // Commands (SettlementEntryCommands.cpp).
    void addNew();
    void editShown();
    void saveNew();
    void saveEdited();
    void cancelEntry();
    void deleteShown();
    void printShown();
    void showFailedSave(const std::exception& failure);
    // Layout and states (SettlementEntryForm.cpp).
    void buildToolBar();
    QAction* button(const char* key) const;
    QAction* saveButton() const { return m_saveButton; }
    void setShown(QAction* action, bool on);
    void setEntryState(const char* saveKey);
    void setBrowseStateAfterSave();
    void setListButtons();
    void applyNavigation();
    SettlementContext context() const;
    // On the account set's connection of the moment: a form left loaded outlives a switch of sets.
    SettlementDocumentStore store() const;
    void reloadRows();
    int rowOfNumber(const QString& number) const;
    int rowOfKey(int autoNum) const;
    void showRow(std::optional<int> row);
    // The control shows the stored document `autoNum`; what it read is what an edit or a delete
    // expects.
    void display(int autoNum);
    void jump();
    // The list's state of the stored document: locked when audited by another than its maker.
    static bool locked(const SettlementListRow& row);

    const SettlementEntrySettings& m_settings;
    DocumentControlBase* m_control = nullptr;
    DocumentListNavigator m_nav;
    QVector<SettlementListRow> m_rows;
    std::optional<SettlementListRow> m_shown;
    db::ReadStamp m_shownAsRead;
    QString mLastBianHao;
    QAction* m_saveButton = nullptr;
};

// The four forms, one default instance each.
class frmshiSKinput : public SettlementEntryForm {
    Q_OBJECT
public:
    frmshiSKinput() : SettlementEntryForm(SettlementEntrySettings::receipt()) {}
};

class frmshiFKinput : public SettlementEntryForm {
    Q_OBJECT
public:
    frmshiFKinput() : SettlementEntryForm(SettlementEntrySettings::payment()) {}
};

class frmyinSKinput : public SettlementEntryForm {
    Q_OBJECT
public:
    frmyinSKinput() : SettlementEntryForm(SettlementEntrySettings::salesBill()) {}
};

class frmyinFKinput : public SettlementEntryForm {
    Q_OBJECT
public:
    frmyinFKinput() : SettlementEntryForm(SettlementEntrySettings::purchaseBill()) {}
};

} // namespace qm::documents
