#pragma once

#include "accounts/dimensions/ItemTableStore.h"
#include "common/masters/KeyedTreeEditor.h"

#include <memory>

namespace qm::accounts {

// The item-table editor: the items of one auxiliary item table (a dimension, the warehouses, the
// report categories or a grouping) as a tree under the root "K0", added, edited and deleted
// through the property frame. The caller sets FL ("辅助核算" or "统计分组"), Table and TableName,
// calls LoadGrid and shows the window modally.
class FrmFZHSGL : public common::KeyedTreeEditor {
    Q_OBJECT
public:
    FrmFZHSGL();
    ~FrmFZHSGL() override;

    void LoadGrid();
    QString FL;
    QString Table;
    QString TableName;

protected:
    common::StoreResult refuseEdit(int id, const QString& text) override;
    void beforeButton(const QString& key) override;
    void addClicked() override;
    void deleteClicked() override;
    bool saveClicked(Pending mark) override;
    void printClicked() override;
    void showItem(QTreeWidgetItem* node) override;

private:
    enum Picture { RootPicture = 1, ItemPicture };

    std::unique_ptr<ItemTableStore> m_store;
    // The item the boxes show for an edit as it was read when the edit began: what the save compares.
    ItemTableStore::Item m_loaded;
};

} // namespace qm::accounts
