#pragma once

#include "common/lists/ListLayout.h"

#include <QWidget>

#include <memory>
#include <optional>

class QAction;
class QTreeWidgetItem;

namespace qm::db {
class RowSet;
}
namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
}
namespace qm::common {
class KeyedTree;
}

namespace qm::documents {

class BillTypeStore;
struct BillTypeSelection;

// The bill-type manager (应收(付)票据类型管理): the classes and bill types as a tree, the types of
// the selected node as a list with the columns of its list layout, and a toolbar that adds,
// deletes, edits, refreshes, lays out the list and closes. Adding and editing happen in
// FrmPiaojuLXChild; "edit" on a class opens the entry-basis settings of that class.
class FrmPiaojuLX : public QWidget {
    Q_OBJECT
public:
    FrmPiaojuLX();
    ~FrmPiaojuLX() override;

    // The class of the node "edit" was last pressed on, for the entry-basis settings.
    QString TreeSelect;
    // Where the user last selected: "Tree", "List" or empty for nowhere yet.
    QString EDWhere;

    void Form_Load();
    void TB_ButtonClick(const QString& key);
    void RowTree_NodeClick(QTreeWidgetItem* Node);
    void RowTree_Click();
    void rowList_Click();

    QAction* button(const QString& key) const;

    ui::KeyedToolBar* TB;
    common::KeyedTree* RowTree;
    ui::FlexGrid* rowList;

private:
    enum Picture { TrueMark = 1, FalseMark, BranchPicture, LeafPicture, ClassPicture, RootPicture };
    struct EditorResult {
        bool saved = false;
        QString code;
        QString name;
        bool detail = false;
        int classId = 0;
    };

    void buildToolbar();
    void LoadTypeTree();
    void AddSubTypeNodes(const QString& code);
    void LoadListColumns();
    bool DeleteBillType(const QString& code);

    void selectionSource(const QString& where);
    bool hasSelection() const;
    BillTypeSelection selectionOf(const QTreeWidgetItem* node) const;
    EditorResult runEditor(const QString& code, const QString& mode, bool lockDetail);
    void showRow(int gridRow, const db::RowSet& rows, int record, int firstColumn);
    bool showTypeRow(int gridRow, const QString& code, int firstColumn);
    void selectNode(QTreeWidgetItem* node);
    void setCopyPasteEnabled(bool enabled);

    void addType();
    void showNewType(const EditorResult& added, bool fromList);
    void editType();
    void deleteType();
    void refresh();
    void setUpList();

    std::unique_ptr<BillTypeStore> m_store;
    QVector<common::ListColumn> m_columns;
    QStringList m_fields;
};

} // namespace qm::documents
