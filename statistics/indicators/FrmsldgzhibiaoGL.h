#pragma once

#include "common/lists/RecordTable.h"
#include "common/masters/CatalogueEditor.h"
#include "statistics/indicators/IndicatorRow.h"

#include <QVector>

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qm::statistics {

class IndicatorStore;
class ValueColumnGrid;

// The indicator management window (统计台账指标管理): the live indicators, flags and groups as a
// tree, the items below the selected node as a list (live or stopped ones), and the panel beside
// the list in which an item is added or edited. Rows and nodes stand for items by their ID.
class FrmsldgzhibiaoGL : public common::CatalogueEditor {
    Q_OBJECT
public:
    static constexpr int kBoxes = 6;

    FrmsldgzhibiaoGL();
    ~FrmsldgzhibiaoGL() override;

    // "Tree", "List" or empty: where the item of the commands comes from.
    QString SelMode;

    void Form_Load();
    void LoadGrid();
    void Load_Text_To_Grid(const QString&) {}
    static int BIN_to_DEC(const QString& text);
    static QString DEC_to_BIN(int number, int width);

    void GridTree_NodeClick(QTreeWidgetItem* Node) override;
    void Grid_Click() override;
    // What the print puts on paper: every node but the root, in tree order (ID, code, name).
    QVector<common::MasterListLine> listLines() const;
    void ExportListToExcel();

    QLineEdit* TxtPro[kBoxes - 1];
    QPlainTextEdit* TxtNote; // TxtPro(5): several lines
    QLabel* Lblpro[kBoxes];
    ValueColumnGrid* Values;

protected:
    void addClicked() override;
    void deleteClicked() override;
    void editClicked() override;
    bool saveClicked(Pending mark) override;
    void cancelClicked() override { m_refreshParent = false; }
    void printClicked() override { ExportListToExcel(); }
    void browseEntered() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPanel();
    void buildListHeader();
    // The item the commands act on: its ID, 0 for the root, -1 for none (an empty list row).
    int currentId() const;
    QString currentName() const;
    IndicatorRow panelItem() const;
    void showItem(const IndicatorRow& item);
    void openPanel();
    bool nameTaken(const QString& name) const;
    void nameEnter();
    void setImportEnabled(bool on);

    std::unique_ptr<IndicatorStore> m_store;
    common::RecordTable<IndicatorRow> m_list{{}}; // the list's columns, its rows coloured by kind
    int m_editId = 0;                             // the item open in the panel (edit), or the parent (add)
    IndicatorRow m_loaded;                        // the item open in the panel as it was read, what the save compares
    bool m_refreshParent = false;
};

} // namespace qm::statistics
