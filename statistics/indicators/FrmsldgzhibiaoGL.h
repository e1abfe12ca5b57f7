#pragma once

#include "common/masters/MasterDataEditor.h"
#include "common/masters/MasterListPrinter.h"

#include <QVector>

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QTreeWidgetItem;

namespace qm::ui {
class FlexGrid;
}
namespace qm::common {
class KeyedTree;
}

namespace qm::statistics {

class IndicatorStore;
class ValueColumnGrid;
struct IndicatorRow;

// The indicator management window (统计台账指标管理): the live indicators, flags and groups as a
// tree, the items below the selected node as a list (live or stopped ones), and the panel beside
// the list in which an item is added or edited. Rows and nodes stand for items by their ID.
class FrmsldgzhibiaoGL : public common::MasterDataEditor {
    Q_OBJECT
public:
    static constexpr int kBoxes = 6;
    static constexpr int kListColumns = 13;

    FrmsldgzhibiaoGL();
    ~FrmsldgzhibiaoGL() override;

    QString Table;
    QString TableName;
    // "Tree", "List" or empty: where the item of the commands comes from.
    QString SelMode;

    void Form_Load();
    void LoadGrid();
    void Load_Text_To_Grid(const QString&) {}
    static int BIN_to_DEC(const QString& text);
    static QString DEC_to_BIN(int number, int width);

    void GridTree_NodeClick(QTreeWidgetItem* Node);
    void Grid_Click();
    void CateFwCMD_Click();
    void Command1_Click(int Index);
    // What the print puts on paper: every node but the root, in tree order (ID, code, name).
    QVector<common::MasterListLine> listLines() const;
    void ExportListToExcel();
    // The item of each list row, row 1 on.
    const QVector<int>& rowIds() const { return m_rowIds; }

    common::KeyedTree* GridTree;
    ui::FlexGrid* Grid;
    QLabel* Label1;
    QRadioButton* OptCateFW[2];
    QPushButton* CateFwCMD;
    QGroupBox* FGrid;
    QLineEdit* TxtPro[kBoxes - 1];
    QPlainTextEdit* TxtNote;   // TxtPro(5): several lines
    QLabel* Lblpro[kBoxes];
    ValueColumnGrid* Values;
    QCheckBox* DelFlag;
    QPushButton* Command1[2];

protected:
    void addClicked() override;
    void deleteClicked() override;
    void editClicked() override;
    bool saveClicked(Pending mark) override;
    void cancelClicked() override { m_refreshParent = false; }
    void printClicked() override { ExportListToExcel(); }
    bool canChange() const override { return m_canChange; }
    bool canAdd() const override { return m_canAdd; }
    bool canCloseWhile(Pending mark) const override { return mark == Pending::Add; }
    void browseEntered() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Picture { DetailPicture = 1, GroupPicture, RootPicture };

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
    QVector<int> m_rowIds;
    int m_editId = 0;            // the item open in the panel (edit), or the parent (add)
    bool m_refreshParent = false;
    bool m_canChange = false;
    bool m_canAdd = true;
};

} // namespace qm::statistics
