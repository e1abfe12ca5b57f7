#pragma once

#include "common/masters/CodeTreeWindow.h"

#include <memory>

namespace qm::accounts {

class ChartStore;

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
    void openData() override;
    QVector<common::CodeTreeClass> classes() override;
    QVector<common::CodeTreeNode> firstLevel(int classId) override;
    QVector<common::CodeTreeNode> below(const QString& code) override;
    db::RowSet listRows(const common::CodeTreeSelection& selection, const QStringList& fields) override;
    db::RowSet listRow(const QString& code, const QStringList& fields) override;
    common::StoreResult removeCode(const QString& code, const std::function<bool(const QString&)>& ask) override;
    bool takesChildren(const QString& parentCode, bool fromList) override;
    bool stillThere(const QString& code) override;
    common::CodedEditor& openEditor(const QString& code, const QString& mode) override;
    void runListLayout() override;
    void otherKey(const QString& key) override;

private:
    void print();
    // mode "All", "Class" (argument: the class ID) or "Cate" (argument: the account whose branch
    // is printed).
    void PrintCategoryList(const QString& mode, const QString& argument);

    std::unique_ptr<ChartStore> m_store;
};

} // namespace qm::accounts
