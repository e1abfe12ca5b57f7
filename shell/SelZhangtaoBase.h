#pragma once

#include "shell/AccountSetStore.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class QDateEdit;
class QLabel;
class QPushButton;

namespace qm::db {
class Connection;
} // namespace qm::db
namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::shell {

// What tells the three account-set dialogs apart.
struct SetDialogKind {
    enum class Use {
        StartUp,      // the set the program works on: gConn and the sign-in context
        Switch,       // another set to switch to: a connection of its own; the switch commits it
        PreviousYear, // a second set to read: gConnWN and the previous-year values
    };
    Use use;
    const char* objectName;
    const char* caption;
    const char* dateLabel;
};

// The set and date that the switch dialog accepted, for the switch to put into the context once
// the set is open.
struct SetChoice {
    QString set;
    QString connectionString;
    CompanyInfo company;
    QDate workDate;
};

// The account-set dialog and its two variants: the sets that the user's rights rows allow (all
// but the current one), the check of the highlighted set through Brenvio with its book-opening
// date, the business (or end) date within that set's book year, and on "确定" the chosen set.
class SelZhangtaoBase : public QDialog {
    Q_OBJECT
public:
    QString seledZt;
    QString connStr;
    bool OK = false;

    // Loads the list and, unless that already ended the dialog, shows it modally.
    int showModal();

    void Form_Load();
    void GridZt_Click();
    void btnSure_Click();
    void btnCancel_Click();

    // The accepted set of the switch dialog.
    const SetChoice& choice() const { return m_choice; }

    ui::FlexGrid* GridZt;
    ui::FlexGrid* GridQX;
    QDateEdit* DtpLogin;
    QLabel* dateLabel;    // Label1(0)
    QLabel* currentLabel; // Label1(1)
    QPushButton* btnSure;
    QPushButton* btnCancel;

protected:
    SelZhangtaoBase(const SetDialogKind& kind, QWidget* parent);
    ~SelZhangtaoBase() override;
    void reject() override;

private:
    void buildWindow();
    bool LoadSetList();
    void CheckSelectedSet();
    QString askLink();
    bool openOn(const QString& connectionString);
    db::Connection* connection() const;
    void clearDateGrid();
    void showOpening(const std::optional<QDate>& opening, bool presetDate);
    void accepted(const QString& connectionString);
    void end(bool ok);

    SetDialogKind m_kind;
    std::unique_ptr<db::Connection> m_own; // gConnQH of the switch dialog
    bool m_ended = false;
    SetChoice m_choice;
    // Brenvio's answers for the highlighted set; they reach the sign-in context only at start-up.
    QString m_name;
    QStringList m_rights;
    QString m_supervisor;
};

} // namespace qm::shell
