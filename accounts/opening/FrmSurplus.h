#pragma once

#include "accounts/opening/OpeningBalanceStore.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidgetItem;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::common {
class KeyedTree;
} // namespace qm::common

namespace qm::accounts {

class FrmSurplusDetail;

// The account opening-balance window (年初建账科目余额表): the account tree, the accounts under
// the clicked node with their own opening balances for the build month, typing of the plain
// detail accounts' balances into the list, and the toolbar's clearing, roll-up with trial
// balance and direction change.
class FrmSurplus : public QWidget {
    Q_OBJECT
public:
    // A row of the list below the header: whose account it is, how its balance is entered, and
    // whether it is the quantity row under the account's money row.
    struct GridRow {
        QString code;
        QString name;
        SurplusRowKind kind = SurplusRowKind::Detail;
        bool quantity = false;
    };

    FrmSurplus();
    ~FrmSurplus() override;

    void Form_Load();
    void JzCombo_Click();
    void CateTree_NodeClick(QTreeWidgetItem* node);
    void CateFwCMD_Click();
    void CateList_KeyPress(int& keyAscii);
    void CateList_LeaveCell();
    void CateList_RowColChange();
    void CateList_DblClick();
    void ToolBar_ButtonClick(const QString& key);
    void ToolBar_ButtonMenuClick(const QString& key);

    std::optional<int> buildMonth() const;
    // The row of the list at grid row `row` (1 and more).
    const GridRow& gridRow(int row) const { return m_rows.at(row - 1); }
    // The legend colour that shows a kind of row.
    QColor colourOf(SurplusRowKind kind) const;
    QAction* button(const QString& key) const;

    common::KeyedTree* CateTree = nullptr;
    ui::FlexGrid* CateList = nullptr;
    ui::KeyedToolBar* ToolBar = nullptr;
    QComboBox* JzCombo = nullptr;
    QLabel* Text1 = nullptr;
    std::array<QRadioButton*, 2> OptCateFW{};
    QCheckBox* ChkZero = nullptr;
    QPushButton* CateFwCMD = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* DetailColor = nullptr;
    QLabel* NotDetColor = nullptr;
    QLabel* ItemColor = nullptr;
    QLabel* FZColor = nullptr;
    QLabel* WldwColor = nullptr;
    bool EditFlag = false;

private:
    QWidget* buildToolBar();
    QWidget* buildOptions();
    QWidget* buildLegend();
    QLabel* legendBox(const char* name, const QColor& colour, const char* textName, const char16_t* text, QWidget* parent);
    void LoadCateTree();
    void AddSubAccountNodes(const QString& code);
    void SetupCateList();
    std::optional<SurplusSelection> selectionOf(QTreeWidgetItem* node) const;
    void addAccountRows(const SurplusAccount& account, int month);
    bool addRow(const SurplusAccount& account, bool quantity, const std::optional<BalanceValues>& own, int month);
    void paintRow(int row);
    bool editable() const;
    bool inEditMode() const;
    void editingSwitch();
    void clearAll();
    void rollUp();
    void changeDirection();
    void reload();
    void openDetail(FrmSurplusDetail& window, const GridRow& row, int month);
    void openCombinations(const GridRow& row, int month);
    static void showAndUnload(QWidget& window);

    std::unique_ptr<OpeningBalanceStore> m_store;
    QVector<GridRow> m_rows;
    int m_gridMonth = 0; // the build month the list was laid out for
};

} // namespace qm::accounts
