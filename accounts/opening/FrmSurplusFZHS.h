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
    // "AddNew" appends a combination, "Delete" removes the current one; "Sort" has no action.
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
    QStringList names(int moneyRow) const; // the items' names as the row shows them
    bool complete(int moneyRow) const;
    bool sameAsOtherRow(int moneyRow, int dimension, const QString& id) const;
    // Where the amounts of a money row are stored: the row it was loaded from or last stored
    // under, else the window's field list and the row's items.
    CombinationKey keyOf(int moneyRow) const;
    bool storedUnderOtherFields(int moneyRow) const;
    void showStored(int moneyRow, const BalanceValues& values);
    void addNew();
    void deleteCombination();
    SurplusCombinationStore store() const;

    CombinationAccount m_account;
    // By grid row - 1: whether it is the quantity row under a money row, and for a money row the
    // stored row its amounts live in, once it has one, as the grid shows it: a delete takes it
    // only while it holds what is shown.
    QVector<bool> m_quantityRows;
    QVector<std::optional<ShownCombination>> m_shown;
};

} // namespace qm::accounts
