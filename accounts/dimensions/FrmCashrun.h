#pragma once

#include "accounts/dimensions/CashFlowStore.h"
#include "common/masters/MasterDataEditor.h"

#include <QHash>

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
    void addItemNode(const CashFlowStore::Item& item, const QString& text);
    void addNameNode(const CashFlowStore::Name& name, const QString& text);
    void fillGrid(const NodeRef& ref);
    struct DialogAnswer {
        QString name;
        bool outflow = false;
    };
    // `outflow` none: an item, without the direction row.
    std::optional<DialogAnswer> askDialog(const QString& caption, int code, const QString& name, std::optional<bool> outflow);

    std::unique_ptr<CashFlowStore> m_store;
    // The items and names as the tree shows them, by node key: a delete compares what it names.
    QHash<QString, CashFlowStore::Item> m_shownItems;
    QHash<QString, CashFlowStore::Name> m_shownNames;
};

} // namespace qm::accounts
