#pragma once

#include "accounts/opening/SurplusBalanceDialog.h"
#include "accounts/opening/SurplusCombinationStore.h"

namespace qm::accounts {

// 辅助核算余额表: the balances of an account kept by dimensions, one grid row per combination of
// items (and a quantity row under it when the account keeps quantities). Items are chosen by a
// double-click on their name cell, amounts typed in edit mode; every change is stored at once.
// The opener sets JzMonth and the account, calls LoadGrid, sets the mode and shows it modally.
class FrmSurplusFZHS : public SurplusBalanceDialog {
    Q_OBJECT
public:
    FrmSurplusFZHS();
    ~FrmSurplusFZHS() override;

    void LoadGrid();
    void DetailGrid_DblClick();
    void DetailGrid_KeyPress(int& keyAscii) override;
    void DetailGrid_LeaveCell() override;
    void PrintSubBalances() override;
    // The dimension fields joined by ",": the fztype of the rows the window writes.
    QString fzTypeList() const { return m_account.fzTypeList(); }

protected:
    void clearBalances() override;
    // "AddNew" appends a combination; "Delete" and "Sort" have no action.
    void otherButton(const QString& key) override;
    void setOtherButtons(bool editing, bool readOnly) override;

private:
    int dimensionCount() const { return static_cast<int>(m_account.dimensions.size()); }
    int yearOpeningColumn() const { return 2 * dimensionCount() + 2; }
    void InitDetailGrid();
    void FillDetailGrid();
    void addCombination(const CombinationRow* stored);
    int moneyRowOf(int row) const;
    QStringList ids(int moneyRow) const;
    bool complete(int moneyRow) const;
    bool sameAsOtherRow(int moneyRow, int dimension, const QString& id) const;
    void showStored(int moneyRow, const BalanceValues& values);
    void addNew();
    SurplusCombinationStore store() const;

    CombinationAccount m_account;
    QVector<bool> m_quantityRows;   // a quantity row under each money row, by grid row - 1
};

} // namespace qm::accounts
