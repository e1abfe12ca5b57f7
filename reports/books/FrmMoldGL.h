#pragma once

// The register of template books (报表模板管理): the books on disk and their templates in a tree
// beside a grid, a new book made or an existing one registered with its sheets, a template added
// to a book as a new sheet, and templates removed from the register (their sheets stay).

#include "reports/books/MoldStore.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeView;
class QTreeWidgetItem;
class QFileSystemModel;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui
namespace qm::common {
class KeyedTree;
} // namespace qm::common

namespace qm::reports {

class FrmMoldGL : public QDialog {
    Q_OBJECT
public:
    FrmMoldGL();
    ~FrmMoldGL() override;

    void Form_Load();
    void reject() override;
    void LoadMoldTree(int index);
    void moldTree_NodeClick(QTreeWidgetItem* node);
    void ToolBar_ButtonClick(const QString& key);
    // 确认 (0) and 取消 (1) of the new-book page.
    void Command1_Click(int index);
    void Dir1_Change();
    void File1_Click();
    void Text1_Change();

    ui::KeyedToolBar* ToolBar;
    common::KeyedTree* moldTree;
    QTabWidget* SSTab1;
    ui::FlexGrid* moldGrid;
    QTreeView* Dir1;
    QListWidget* File1;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QPushButton* Command1_0;
    QPushButton* Command1_1;

private:
    void FillMoldGrid(const QVector<MoldRow>& rows);
    void addBook();
    void addTemplate(QTreeWidgetItem* book);
    void deleteTemplate();
    // The folder the folder list shows.
    QString folder() const;
    int nodeIndex(const QTreeWidgetItem* node) const;
    bool refused(const common::StoreResult& result);

    MoldStore& store();
    std::unique_ptr<MoldStore> m_store;
    QFileSystemModel* m_folders;
    QVector<QTreeWidgetItem*> m_nodes; // in the order of adding: positions count from 1
    QVector<MoldRow> m_shown;          // the grid's rows, from its second row on
};

} // namespace qm::reports
