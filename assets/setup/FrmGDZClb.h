#pragma once

#include "assets/setup/CategoryStore.h"
#include "common/masters/KeyedTreeEditor.h"

#include <memory>

class QComboBox;

namespace qm::assets {

// The asset categories (固定资产类别): the tree of GDZClbb under the root "K0", each category with
// its default depreciation method and salvage rate, added, edited and deleted through the
// property frame, and printed as a list. Shown modally; LoadGrid fills it.
class FrmGDZClb : public common::KeyedTreeEditor {
    Q_OBJECT
public:
    FrmGDZClb();
    ~FrmGDZClb() override;

    void Form_Load();
    void LoadGrid();

    QComboBox* ZJCombo;

protected:
    void addClicked() override;
    void deleteClicked() override;
    bool saveClicked(Pending mark) override;
    common::StoreResult refuseEdit(int id, const QString& text) override;
    void printClicked() override;
    // The boxes show the category of the node from its defaults text.
    void showItem(QTreeWidgetItem* node) override;

private:
    enum Picture { CategoryPicture = 1, RootPicture = 3 };

    void addCategory(int id, const QString& text, const QString& defaults, const QString& parentKey);

    std::unique_ptr<CategoryStore> m_store;
    AssetCategory m_loaded; // the category being edited as it was read, what the save compares
};

} // namespace qm::assets
