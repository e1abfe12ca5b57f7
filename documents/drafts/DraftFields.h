#pragma once

// The two frames of a draft on the 编辑 tab of the registration and management windows: 登记 (the
// registration data) and 汇票查询 (the bank inquiry), filled from a row of the register grid.

#include "documents/drafts/DraftRegisterStore.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QListWidget;

namespace qm::core {
class UCCommand;
} // namespace qm::core
namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::documents {

class DraftFields : public QWidget {
    Q_OBJECT
public:
    explicit DraftFields(QWidget* parent = nullptr);

    // Every date picker on the day.
    void setDates(const QDate& day);
    // The 受理银行 list, afresh.
    void setBanks(const QStringList& banks);
    // The text boxes take the widths of the draft's columns.
    void limitToColumns(db::Connection& connection);
    // The registration data and the inquiry of grid row `row`; the endorser's ID is what stands
    // before the first "-" of its cell.
    void fillFrom(const ui::FlexGrid& grid, int row);
    int endorser() const { return m_endorser; }
    void setEndorser(int id, const QString& name);
    // The inquiry typed; none while 受理银行 is empty.
    std::optional<DraftInquiry> inquiry() const;
    // The amount typed, grouping commas allowed; none while the box holds no amount.
    std::optional<core::Money> amount() const;

    QGroupBox* fraDJ;
    QLineEdit* tPJHM;
    QDateEdit* dtpSDRQ;
    QLineEdit* tCDDW;
    QListWidget* CDDWList; // the acceptors that begin with the text typed; hidden until used
    // The list below 承兑单位 while it holds acceptors; an empty list stays hidden.
    void showAcceptors();
    QDateEdit* dtpCPRQ;
    QLineEdit* tBSR;
    core::UCCommand* ucBSR;
    QDateEdit* dtpDQRQ;
    QLineEdit* tCPYH;
    QLineEdit* tJE;

    QGroupBox* fraCX;
    QComboBox* cbSLYH;
    QDateEdit* dtpSLRQ;
    QDateEdit* dtpHDRQ;
    QCheckBox* cbKF;
    QLineEdit* tJZPZH;

private:
    int m_endorser = 0;
};

// A date picker of the draft windows.
QDateEdit* draftDatePicker(QWidget* parent, const QString& name);
// A text read as a date the way the grids write them; invalid when empty.
QDate draftDateOf(const QString& text);

} // namespace qm::documents
