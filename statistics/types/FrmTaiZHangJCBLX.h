#pragma once

#include "common/masters/CodeTreeWindow.h"

namespace qm::statistics {

// The statistical table types (基础报表类型管理): every type as a tree under the year's root, the
// types of the selected node as a list with the columns of its list layout, and a toolbar that
// adds, deletes, edits, refreshes, lays out the list and closes. Adding and editing happen in
// FrmTaiZHangJCBLXChild. Tree nodes show a type's name with its form number.
class FrmTaiZHangJCBLX : public common::CodeTreeWindow {
    Q_OBJECT
public:
    FrmTaiZHangJCBLX();
    ~FrmTaiZHangJCBLX() override;

    void RowTree_NodeClick(QTreeWidgetItem* Node) { treeNodeClick(Node); }
    void RowTree_Click() { treeClick(); }
    void rowList_Click() { listClick(); }

    common::KeyedTree* RowTree;
    ui::FlexGrid* rowList;

protected:
    QVector<common::CodeTreeNode> firstLevel(int classId) override;
    QVector<common::CodeTreeNode> below(const QString& code) override;
    common::CodedEditor& openEditor(const QString& code, const QString& mode) override;
    void afterTreeClick(const QTreeWidgetItem* node) override;
    void afterListing(const QTreeWidgetItem* node) override;
    QString listText(const QString& field, const QVariant& value) const override;
    QString fallbackKey(const QString& goneKey) const override;
};

} // namespace qm::statistics
