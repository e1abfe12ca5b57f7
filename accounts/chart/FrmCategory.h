#pragma once

#include "common/masters/CodeTreeWindow.h"

namespace qm::accounts {

// The chart of accounts window (会计科目管理): the classes and accounts as a tree, the accounts of
// the selected node as a list with the columns of the list layout, and a toolbar that adds,
// deletes, edits, refreshes, lays out the list, prints and closes. Adding and editing happen in
// FrmCategoryChild. Partner sub-accounts are kept in the partner register and never shown here.
class FrmCategory : public common::CodeTreeWindow {
    Q_OBJECT
public:
    FrmCategory();
    ~FrmCategory() override;

    void CateTree_NodeClick(QTreeWidgetItem* Node) { treeNodeClick(Node); }
    void CateTree_Click() { treeClick(); }
    void CateList_Click() { listClick(); }

    common::KeyedTree* CateTree;
    ui::FlexGrid* CateList;

protected:
    void otherKey(const QString& key) override;

private:
    void print();
    // mode "All", "Class" (argument: the class ID) or "Cate" (argument: the account whose branch
    // is printed).
    void PrintCategoryList(const QString& mode, const QString& argument);
};

} // namespace qm::accounts
