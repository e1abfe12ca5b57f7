#pragma once

#include "accounts/chart/AccountListLayout.h"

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

namespace qm::accounts {

class ChartStore;
struct ChartSelection;

// The chart of accounts window (会计科目管理): the classes and accounts as a tree, the accounts of
// the selected node as a list with the columns of the list layout, and a toolbar that adds,
// deletes, edits, refreshes, lays out the list, prints and closes. Adding and editing happen in
// FrmCategoryChild. Partner sub-accounts are kept in the partner register and never shown here.
class FrmCategory : public QWidget {
    Q_OBJECT
public:
    FrmCategory();
    ~FrmCategory() override;

    // Where the user last selected: "Tree", "List" or empty for nowhere yet.
    QString EDWhere;

    void Form_Load();
    void TB_ButtonClick(const QString& key);
    void CateTree_NodeClick(QTreeWidgetItem* Node);
    void CateTree_Click();
    void CateList_Click();

    QAction* button(const QString& key) const;

    ui::KeyedToolBar* TB;
    common::KeyedTree* CateTree;
    ui::FlexGrid* CateList;

private:
    enum Picture { TrueMark = 1, FalseMark, SummaryPicture, DetailPicture, ClassPicture, RootPicture };
    struct EditorResult {
        bool saved = false;
        QString code;
        QString name;
        bool detail = false;
        int classId = 0;
    };

    void buildToolbar();
    void LoadCategoryTree();
    void AddSubAccountNodes(const QString& code);
    void BuildListColumns();
    bool DeleteCategory(const QString& code);
    void PrintCategoryList(const QString& mode, const QString& argument);

    void selectionSource(const QString& where);
    bool hasSelection() const;
    ChartSelection selectionOf(const QTreeWidgetItem* node) const;
    EditorResult runEditor(const QString& code, const QString& mode);
    void showRow(int gridRow, const db::RowSet& rows, int record, int firstColumn);
    bool showAccountRow(int gridRow, const QString& code, int firstColumn);
    void selectNode(QTreeWidgetItem* node);
    void setCopyPasteEnabled(bool enabled);

    std::optional<QString> parentForNewAccount();
    void showNewAccount(const EditorResult& added, bool fromList);
    std::optional<QString> selectedAccount(const QString& verb);
    void addAccount();
    void editAccount();
    void deleteAccount();
    void refresh();
    void setUpList();
    void print();

    std::unique_ptr<ChartStore> m_store;
    QVector<ListColumn> m_columns;   // the grid's columns
    QStringList m_fields;            // the Category column of each
};

} // namespace qm::accounts
