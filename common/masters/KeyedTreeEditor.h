#pragma once

// The master-data editor of a numbered tree (item tables, asset categories): the tree of the
// items under the root "K0", each node keyed "K" + its number, beside the property frame whose
// first boxes are 编号 and 名称. It keeps the selection, shows the selected item when browsing,
// refuses an edit the store refuses, and prints the items in the order the tree got them.

#include "common/lists/StoreResult.h"
#include "common/masters/MasterDataEditor.h"

#include <QIcon>
#include <QStringList>
#include <QVector>

class QTreeWidgetItem;

namespace qm::common {

class KeyedTree;

class KeyedTreeEditor : public MasterDataEditor {
    Q_OBJECT
public:
    void GridTree_NodeClick(QTreeWidgetItem* Node);

    KeyedTree* GridTree = nullptr;
    QGroupBox* FGrid = nullptr;
    QLineEdit* TxtPro[3] = {};

protected:
    KeyedTreeEditor();

    // Builds the tree with `pictures` and the frame with the rows 编号 and 名称; the caller adds
    // the third box's row (and any more) to the form answered, then calls finishLayout.
    QFormLayout* buildTreeAndFrame(const QVector<QIcon>& pictures);
    void finishLayout();

    static int idOf(const QTreeWidgetItem* node);
    static QString keyOf(int id);
    // The selected node: the root when none was clicked yet.
    QTreeWidgetItem* selectedNode() const;
    int selectedId() const { return m_selectedId; } // 0: the root

    // A load: empties the boxes and the tree and puts the root; then the items come by addNode,
    // parents first; endLoad opens the root and returns to browse on it.
    void beginLoad(const QString& rootText, int rootPicture);
    QTreeWidgetItem* addNode(int id, const QString& text, int picture, const QString& parentKey);
    void endLoad();

    // Takes the selected node out of the tree after its row was deleted.
    void removeSelected();
    // The items in the order the tree got them: the loaded ones (each followed by its subtree),
    // then those added since; deleted ones are left out.
    void printTree(const QString& title);

    // 编辑 on the selected item when the store lets it change.
    void editClicked() override;
    // Why the store refuses to let the item be edited; done, the boxes loaded, when it may.
    virtual StoreResult refuseEdit(int id, const QString& text) = 0;
    bool canChange() const override { return m_selectedId > 0; }
    void browseEntered() override { showItem(selectedNode()); }
    // The boxes show the item of the node; the root leaves them as they are.
    virtual void showItem(QTreeWidgetItem* node) = 0;

private:
    int m_selectedId = 0; // 0: the root
    QStringList m_order;  // node keys in the order the items came into the tree
};

} // namespace qm::common
