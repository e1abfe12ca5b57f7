#pragma once

#include "common/masters/MasterDataEditor.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QTreeWidgetItem;

namespace qm::common {
class KeyedTree;
}

namespace qm::assets {

class CategoryStore;

// The asset categories (固定资产类别): the tree of GDZClbb under the root "K0", each category with
// its default depreciation method and salvage rate, added, edited and deleted through the
// property frame, and printed as a list. Shown modally; LoadGrid fills it.
class FrmGDZClb : public common::MasterDataEditor {
    Q_OBJECT
public:
    FrmGDZClb();
    ~FrmGDZClb() override;

    void Form_Load();
    void LoadGrid();
    void GridTree_NodeClick(QTreeWidgetItem* Node);

    common::KeyedTree* GridTree;
    QGroupBox* FGrid;
    QLineEdit* TxtPro[3];
    QComboBox* ZJCombo;

protected:
    void addClicked() override;
    void deleteClicked() override;
    void editClicked() override;
    bool saveClicked(Pending mark) override;
    void printClicked() override;
    bool canChange() const override { return m_selectedId > 0; }
    void browseEntered() override;

private:
    enum Picture { CategoryPicture = 1, RootPicture = 3 };

    QTreeWidgetItem* selectedNode() const;
    void showCategory(QTreeWidgetItem* node);
    void addNode(int id, const QString& text, const QString& defaults, const QString& parentKey);

    std::unique_ptr<CategoryStore> m_store;
    int m_selectedId = 0;   // 0: the root
    QStringList m_order;    // node keys in the order the categories came into the tree
};

} // namespace qm::assets
