#pragma once

#include "common/masters/CodeTreeWindow.h"

namespace qm::documents {

// The bill-type manager (应收(付)票据类型管理): the classes and bill types as a tree, the types of
// the selected node as a list with the columns of its list layout, and a toolbar that adds,
// deletes, edits, refreshes, lays out the list and closes. Adding and editing happen in
// FrmPiaojuLXChild; "edit" on a class opens the entry-basis settings of that class.
class FrmPiaojuLX : public common::CodeTreeWindow {
    Q_OBJECT
public:
    FrmPiaojuLX();
    ~FrmPiaojuLX() override;

    // The class of the node "edit" was last pressed on, for the entry-basis settings.
    QString TreeSelect;

    void RowTree_NodeClick(QTreeWidgetItem* Node) { treeNodeClick(Node); }
    void RowTree_Click() { treeClick(); }
    void rowList_Click() { listClick(); }

    common::KeyedTree* RowTree;
    ui::FlexGrid* rowList;

protected:
    common::CodedEditor& openEditor(const QString& code, const QString& mode) override;
    void afterTreeClick(const QTreeWidgetItem* node) override;
    bool editFromTree(const QTreeWidgetItem* node) override;
    QString fallbackKey(const QString& goneKey) const override;
};

} // namespace qm::documents
