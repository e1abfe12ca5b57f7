#pragma once

#include "common/masters/CodeTreeWindow.h"

#include <memory>

namespace qm::documents {

class BillTypeStore;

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
    void afterTreeClick(const QTreeWidgetItem* node) override;
    bool editFromTree(const QTreeWidgetItem* node) override;
    QString fallbackKey(const QString& goneKey) const override;

private:
    std::unique_ptr<BillTypeStore> m_store;
};

} // namespace qm::documents
