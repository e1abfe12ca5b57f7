#pragma once

#include "common/masters/MasterDataEditor.h"

#include <memory>

class QGroupBox;
class QLineEdit;
class QTreeWidgetItem;

namespace qm::common {
class KeyedTree;
}

namespace qm::accounts {

class ItemTableStore;

// The item-table editor: the items of one auxiliary item table (a dimension, the warehouses, the
// report categories or a grouping) as a tree under the root "K0", added, edited and deleted
// through the property frame. The caller sets FL ("辅助核算" or "统计分组"), Table and TableName,
// calls LoadGrid and shows the window modally.
class FrmFZHSGL : public common::MasterDataEditor {
    Q_OBJECT
public:
    FrmFZHSGL();
    ~FrmFZHSGL() override;

    void LoadGrid();
    QString FL;
    QString Table;
    QString TableName;

    void GridTree_NodeClick(QTreeWidgetItem* Node);

    common::KeyedTree* GridTree;
    QGroupBox* FGrid;
    QLineEdit* TxtPro[3];

protected:
    void beforeButton(const QString& key) override;
    void addClicked() override;
    void deleteClicked() override;
    void editClicked() override;
    bool saveClicked(Pending mark) override;
    void printClicked() override;
    bool canChange() const override { return m_selectedId > 0; }
    void browseEntered() override;

private:
    enum Picture { RootPicture = 1, ItemPicture };

    // The selected node: the root when none was clicked yet.
    QTreeWidgetItem* selectedNode() const;
    void showItem(QTreeWidgetItem* node);
    void addNode(int id, const QString& text, const QString& parentKey);

    std::unique_ptr<ItemTableStore> m_store;
    int m_selectedId = 0;   // 0: the root
    QStringList m_order;    // node keys in the order the items came into the tree
};

} // namespace qm::accounts
