#pragma once

#include "accounts/opening/SurplusCombinationStore.h"

#include <QDialog>

#include <memory>

class QAction;
class QLabel;
class QToolBar;

namespace qm::ui {
class FlexGrid;
}

namespace qm::accounts {

// 辅助核算余额表: the balances of an account kept by dimensions, one grid row per combination of
// items (and a quantity row under it when the account keeps quantities). Items are chosen by a
// double-click on their name cell, amounts typed in edit mode; every change is stored at once.
// The opener sets JzMonth and the account, calls LoadGrid, sets the mode and shows it modally.
class FrmSurplusFZHS : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Browse, Edit, ReadOnly };

    FrmSurplusFZHS();
    ~FrmSurplusFZHS() override;

    void Form_Load();
    void LoadGrid();
    void setMode(Mode mode);
    void DetailGrid_DblClick();
    void DetailGrid_KeyPress(int& keyAscii);
    void DetailGrid_LeaveCell();
    void ToolBar_ButtonClick(const QString& key);
    void ToolBar_ButtonMenuClick(const QString& key);
    void PrintSubBalances();
    QAction* button(const QString& key) const;
    // The dimension fields joined by ",": the fztype of the rows the window writes.
    QString fzTypeList() const { return m_account.fzTypeList(); }

    bool InputFalg = false;
    int JzMonth = 1;

    QLabel* LblCateCode = nullptr;
    QLabel* LblCateName = nullptr;
    ui::FlexGrid* DetailGrid = nullptr;
    QToolBar* ToolBar = nullptr;

private:
    int dimensionCount() const { return static_cast<int>(m_account.dimensions.size()); }
    int yearOpeningColumn() const { return 2 * dimensionCount() + 2; }
    void InitDetailGrid();
    void FillDetailGrid();
    void addCombination(const CombinationRow* stored);
    int moneyRowOf(int row) const;
    QStringList ids(int moneyRow) const;
    bool complete(int moneyRow) const;
    bool inEditMode() const;
    bool sameAsOtherRow(int moneyRow, int dimension, const QString& id) const;
    // Where the amounts of a money row are stored: the row it was loaded from or last stored
    // under, else the window's field list and the row's items.
    CombinationKey keyOf(int moneyRow) const;
    bool storedUnderOtherFields(int moneyRow) const;
    void showStored(int moneyRow, const BalanceValues& values);
    void editingSwitch();
    void addNew();
    void deleteCombination();
    void clearBalances();
    SurplusCombinationStore store() const;

    CombinationAccount m_account;
    // By grid row - 1: whether it is the quantity row under a money row, and for a money row the
    // stored row its amounts live in, once it has one.
    QVector<bool> m_quantityRows;
    QVector<std::optional<CombinationKey>> m_storedKeys;
};

} // namespace qm::accounts
