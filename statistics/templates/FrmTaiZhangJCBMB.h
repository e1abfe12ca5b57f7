#pragma once

#include <QWidget>

#include <memory>

class QAction;
class QTreeWidgetItem;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui
namespace qm::common {
class KeyedTree;
} // namespace qm::common

namespace qm::statistics {

class TemplateRowStore;

// The template rows of the fixed and mixed table types (基础表模板): the types that carry them as a
// tree under their groups, the rows of the selected node as a list, and a toolbar that adds,
// deletes, edits, renumbers the rows of the selected type and closes. Adding and editing happen in
// the template row editor, which the window hands the node's text and the last row number.
class FrmTaiZhangJCBMB : public QWidget {
    Q_OBJECT
public:
    enum Picture { TrueMark = 1, FalseMark, Unused, TypePicture, GroupPicture, RootPicture };
    enum Column { IdCol, TypeCol, RowNumberCol, NameCol, MaskCol = 8, Columns = 15 };

    FrmTaiZhangJCBMB();
    ~FrmTaiZhangJCBMB() override;

    void Form_Load();
    void RowTree_NodeClick(QTreeWidgetItem* Node);
    void RowTree_Click();
    void rowList_Click();
    void TB_ButtonClick(const QString& key);
    QAction* button(const QString& key) const;

    ui::KeyedToolBar* TB;
    common::KeyedTree* RowTree;
    ui::FlexGrid* rowList;

private:
    void loadTree();
    void buildHeader();
    QString selectedCode() const;
    void addRow();
    void editRow();
    void deleteRow();
    void renumber();
    void refill();
    // The editor for a type ("Add", its code) or a row ("Edit", its ID): true when it saved.
    bool runEditor(const QString& value, const QString& mode);

    std::unique_ptr<TemplateRowStore> m_store;
};

} // namespace qm::statistics
