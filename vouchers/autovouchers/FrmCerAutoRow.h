#pragma once

#include "vouchers/autovouchers/AutoVoucherStore.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui
namespace qm::core {
class UCCommand;
} // namespace qm::core

namespace qm::vouchers {

// The line editor of automatic-voucher definitions (行编辑): one line's summary, account, side,
// formulas (built with the formula wizard) and dimension items, saved into the definition
// `definitionNumber` of gAutoCerKind; or, when adding, one line for every leaf of an account.
class FrmCerAutoRow : public QDialog {
    Q_OBJECT
public:
    FrmCerAutoRow();

    bool SaveFalg = false;
    void setAddFalg(bool adding);
    bool AddFalg() const { return m_adding; }
    QString definitionNumber;
    // Editing: the line as the definition window read it, which the save writes over.
    AutoVoucherLine lineRead;

    void Form_Load();
    void UCCommand1_Click(int Index);
    void FZGrid_DblClick();
    void Command1_Click(int Index);
    void chToMXList_Click();
    void chFZList_Click();
    // The account as the picker hands it over: its side, quantity boxes and dimension rows.
    void setAccount(const QString& code);
    // A dimension row: name, key (XMHS_ID, DBCK_ID or a field), item name, item ID (kept).
    void addDimensionRow(const QString& name, const QString& key, const QString& item = {}, std::optional<int> id = std::nullopt);

    std::array<QLineEdit*, 6> Text1{};
    std::array<QRadioButton*, 2> OptDir{};
    QCheckBox* chToMXList;
    QCheckBox* chFZList;
    ui::FlexGrid* FZGrid;
    std::array<core::UCCommand*, 5> UCCommand1{};
    std::array<QPushButton*, 2> Command1{};
    QLabel* Label2;

public slots:
    void reject() override;

private:
    void ResetDimensionGrid();
    void pickSummary();
    bool m_adding = true;
};

} // namespace qm::vouchers
