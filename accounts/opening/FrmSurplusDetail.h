#pragma once

#include "accounts/opening/BalanceGrid.h"
#include "accounts/opening/SurplusDetailStore.h"

#include <QDialog>

#include <memory>

class QAction;
class QLabel;
class QToolBar;
class QTreeWidgetItem;

namespace qm::ui {
class FlexGrid;
}

namespace qm::accounts {

class KeyedTree;

// What tells the per-project and the per-partner balance windows apart.
struct SurplusDetailKind {
    SurplusDetailStore::Kind store;
    const char16_t* caption;
    const char16_t* treeLabel;
    const char16_t* gridLabel;
    const char16_t* rootSuffix;   // after the year text
    int nodePicture;
    BalanceGrid::Heading headings[8];
    bool nameLeftAligned;
};

// The balances of one account split by project or by partner sub-account: a tree of the items,
// one grid row per item (and a quantity row when its account keeps quantities), typed in edit
// mode and stored cell by cell. The opener sets JzMonth, then the account, then the mode, and
// shows it modally.
class FrmSurplusDetail : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Browse, Edit, ReadOnly };

    ~FrmSurplusDetail() override;

    void Form_Load();
    // LblCateCode and LblCateName; the code loads the tree for JzMonth.
    void setAccount(const QString& code, const QString& name);
    void setMode(Mode mode);
    void NodeTree_NodeClick(QTreeWidgetItem* node);
    void DetailGrid_KeyPress(int& keyAscii);
    void DetailGrid_LeaveCell();
    void ToolBar_ButtonClick(int index);
    void ToolBar_ButtonMenuClick(const QString& key);
    void PrintSubBalances();
    QAction* button(int index) const;

    bool InputFalg = false;
    int JzMonth = 1;

    QLabel* LblCateCode = nullptr;
    QLabel* LblCateName = nullptr;
    QLabel* LblTree = nullptr;
    QLabel* LblGrid = nullptr;
    KeyedTree* NodeTree = nullptr;
    ui::FlexGrid* DetailGrid = nullptr;
    QToolBar* ToolBar = nullptr;

protected:
    explicit FrmSurplusDetail(const SurplusDetailKind& kind);

private:
    struct Row {
        QString key;
        bool quantity = false;
    };
    void InitDetailGrid();
    void LblCateCode_Change();
    void addRow(const DetailItem& item, bool quantity);
    void editingSwitch();
    void clearBalances();
    bool inEditMode() const;

    const SurplusDetailKind& m_kind;
    std::unique_ptr<SurplusDetailStore> m_store;
    QVector<Row> m_rows;
};

} // namespace qm::accounts
