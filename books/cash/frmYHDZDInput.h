#pragma once

// "企业未达账录入": a bank account's outstanding statement items, typed in, corrected (never their
// date) and deleted, and the balance reconciliation statement previewed from them, the balance
// typed in QC and the outstanding voucher lines.

#include "books/cash/ReconciliationStore.h"
#include "core/Money.h"

#include <QDialog>

#include <optional>

class QDateEdit;
class QLineEdit;
class QTabWidget;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::books {

class frmYHDZDInput : public QDialog {
    Q_OBJECT
public:
    enum class EntryMode { Add, Edit };

    frmYHDZDInput();

    void Form_Load();
    void CateCode(const QString& code);
    void TB_ButtonClick(const QString& key);
    void TB_ButtonMenuClick(const QString& key);

    bool editing() const { return m_editing; }

    ui::KeyedToolBar* TB;
    QTabWidget* ST;
    QDateEdit* dtpRQ;
    QLineEdit* tYHPH;
    QLineEdit* mDebit;
    QLineEdit* mCredit;
    QLineEdit* QC;
    ui::FlexGrid* Grid;

public slots:
    void reject() override;

private:
    void build();
    QWidget* buildEditPage();
    void BuildInputGridHeader();
    void enterState(bool edit);
    void addNew();
    void editCurrent();
    void save();
    std::optional<core::Money> typedAmount(QLineEdit& box);
    bool refused(const QString& text);
    void deleteCurrent();
    void printStatement();

    QString m_code;
    EntryMode m_mode = EntryMode::Add;
    StatementItem m_read; // the item being corrected, as its row showed it when the edit began
    bool m_editing = false;
};

} // namespace qm::books
