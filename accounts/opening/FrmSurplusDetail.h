#pragma once

#include "accounts/opening/BalanceGrid.h"
#include "accounts/opening/SurplusBalanceDialog.h"
#include "accounts/opening/SurplusDetailStore.h"

#include <memory>

class QLabel;
class QTreeWidgetItem;

namespace qm::common {
class KeyedTree;
} // namespace qm::common

namespace qm::accounts {

// What tells the per-project and the per-partner balance windows apart.
struct SurplusDetailKind {
    SurplusDetailStore::Kind store;
    const char16_t* caption;
    const char16_t* treeLabel;
    const char16_t* gridLabel;
    const char16_t* rootSuffix; // after the year text
    int nodePicture;
    BalanceGrid::Heading headings[8];
    bool nameLeftAligned;
};

// The balances of one account split by project or by partner sub-account: a tree of the items,
// one grid row per item (and a quantity row when its account keeps quantities), typed in edit
// mode and stored cell by cell. The opener sets JzMonth, then the account, then the mode, and
// shows it modally.
class FrmSurplusDetail : public SurplusBalanceDialog {
    Q_OBJECT
public:
    ~FrmSurplusDetail() override;

    // LblCateCode and LblCateName; the code loads the tree for JzMonth.
    void setAccount(const QString& code, const QString& name);
    void NodeTree_NodeClick(QTreeWidgetItem* node);
    void DetailGrid_KeyPress(int& keyAscii) override;
    void DetailGrid_LeaveCell() override;
    void PrintSubBalances() override;

    QLabel* LblTree = nullptr;
    QLabel* LblGrid = nullptr;
    common::KeyedTree* NodeTree = nullptr;

protected:
    explicit FrmSurplusDetail(const SurplusDetailKind& kind);

    bool mayEdit() override;
    void clearBalances() override;

private:
    struct Row {
        QString key;
        QString name; // as the grid shows it
        bool quantity = false;
    };
    void InitDetailGrid();
    void LblCateCode_Change();
    void addRow(const DetailItem& item, bool quantity);

    const SurplusDetailKind& m_kind;
    std::unique_ptr<SurplusDetailStore> m_store;
    QVector<Row> m_rows;
};

} // namespace qm::accounts
