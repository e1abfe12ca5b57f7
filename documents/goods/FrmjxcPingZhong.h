#pragma once

#include "common/lists/ListLayout.h"
#include "common/lists/RecordTable.h"
#include "common/lists/StoredRows.h"
#include "common/masters/CatalogueEditor.h"
#include "documents/goods/GoodsCatalogueStore.h"

#include <QVector>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace qm::documents {

// The goods catalogue (进销存品种管理): the groups and goods as a tree (stopped goods below the
// top level left out), the goods of the selected node as a list (live or stopped ones), and the
// attribute frame in which a good is added or edited. Rows and nodes stand for goods by their ID.
class FrmjxcPingZhong : public common::CatalogueEditor {
    Q_OBJECT
public:
    static constexpr int kBoxes = 12;

    FrmjxcPingZhong();
    ~FrmjxcPingZhong() override;

    // "Tree", "List" or empty: where the last selection was made.
    QString EDWhere;

    void Form_Load();
    void LoadGrid();
    void GridTree_NodeClick(QTreeWidgetItem* Node) override;
    void Grid_Click() override;
    void jlLB_Click();
    void LoadBillClassList(const QString& text);
    void piaojulx_name_Click();
    void allselect_Click();
    void PrintCatalogue();
    // What the print puts on paper: every node but the root, in tree order (ID in A, text in C).
    QVector<common::MasterListLine> catalogueLines() const;

    QLineEdit* TxtPro[kBoxes];
    QLabel* Lblpro[kBoxes];
    QCheckBox* jlLB;
    QCheckBox* Check_KC;
    QListWidget* piaojulx_name;
    QCheckBox* allselect;

protected:
    void addClicked() override;
    void deleteClicked() override;
    void editClicked() override;
    bool saveClicked(Pending mark) override;
    void printClicked() override { PrintCatalogue(); }
    void browseEntered() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildFrame();
    void InitListHead();
    // The good the selection stands for (0: the root) and its name as the window shows it.
    int currentId() const;
    QString currentName() const;
    GoodsItem frameItem() const;
    void showItem(const GoodsItem& item);
    void openFrame(const QString& caption);
    void nameKey(int key);

    std::unique_ptr<GoodsCatalogueStore> m_store;
    common::RecordTable<common::StoredRow> m_list{{}}; // the list's columns as its layout lays them
    QStringList m_fields;
    int m_editId = 0;      // the good open in the frame (edit), or the parent (add)
    GoodsItem m_loaded;    // the good open in the frame as it was read, what the save compares
    QString m_shownParent; // the parent as the window named it when adding began
};

} // namespace qm::documents
