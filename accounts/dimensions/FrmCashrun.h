#pragma once

#include "common/masters/MasterDataEditor.h"

#include <memory>
#include <optional>

class QLabel;
class QTreeWidgetItem;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::common {
class KeyedTree;
} // namespace qm::common

namespace qm::accounts {

class CashFlowStore;
class FrmCashRunChild;

// The cash-flow items and names (现金流量定义): the items under the root, the names under their
// item, the names of the clicked node in the grid, and 增加 / 删除 / 编辑 through FrmCashRunChild.
class FrmCashrun : public common::MasterDataEditor {
    Q_OBJECT
public:
    FrmCashrun();
    ~FrmCashrun() override;

    void Form_Load();
    void CashrunTree_NodeClick(QTreeWidgetItem* Node);

    // The key of a name node: the item and the name, told apart by a separator.
    static QString nameKey(int itemId, int nameId);

    QLabel* Label1;
    QLabel* Label2;
    common::KeyedTree* CashrunTree;
    ui::FlexGrid* CashrunGrid;

protected:
    void addClicked() override;
    void deleteClicked() override;
    void editClicked() override;
    bool saveClicked(Pending) override { return true; }
    bool canAdd() const override;
    bool canChange() const override;

private:
    enum Picture { RootPicture = 1, ItemPicture, OutflowPicture, InflowPicture };
    enum class Kind { None, Root, Item, Name };
    struct NodeRef {
        Kind kind = Kind::None;
        int itemId = 0;
        int nameId = 0;
    };

    NodeRef refOf(const QTreeWidgetItem* node) const;
    NodeRef selected() const;
    void addNameNode(int itemId, int nameId, const QString& text, bool outflow);
    void fillGrid(const NodeRef& ref);
    struct DialogAnswer {
        QString name;
        bool outflow = false;
    };
    // `outflow` none: an item, without the direction row.
    std::optional<DialogAnswer> askDialog(const QString& caption, int code, const QString& name, std::optional<bool> outflow);

    std::unique_ptr<CashFlowStore> m_store;
};

} // namespace qm::accounts
