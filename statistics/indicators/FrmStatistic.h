#pragma once

#include "common/widgets/PickerDialog.h"
#include "statistics/indicators/IndicatorRow.h"

#include <QVector>

#include <memory>

class QAction;
class QCheckBox;
class QTreeWidgetItem;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui
namespace qm::common {
class KeyedTree;
} // namespace qm::common

namespace qm::statistics {

class IndicatorStore;

// The indicator picker (统计指标信息): the groups of the indicator tree on the left, the detail items
// below the selected group on the right, each with a mark that the row box (Check1) toggles and the
// all-rows box (Check2) sets for every row. "选入", a double-click or Enter chooses and hides the
// window; the caller reads Selected and the chosen or the marked rows, then unloads it. "关闭"
// unloads it. The caller narrows the items by the typed condition cxTJ before showing it.
class FrmStatistic : public common::PickerDialog {
    Q_OBJECT
public:
    static constexpr int kColumns = 15;
    static constexpr int kMarkCol = 0;

    FrmStatistic();
    ~FrmStatistic() override;

    bool Selected = false;
    IndicatorFilter cxTJ;

    void Form_Load();
    void GridTree_NodeClick(QTreeWidgetItem* Node);
    void ToolBar_ButtonClick(const QString& key);
    QAction* button(const QString& key) const;

    // The current row's item (when Selected) and the marked rows' items, in list order.
    std::optional<IndicatorRow> chosen() const;
    QVector<IndicatorRow> marked() const;
    bool handMarked() const { return m_handMarked; }

    ui::KeyedToolBar* ToolBar;
    common::KeyedTree* GridTree;
    ui::FlexGrid* Grid;
    QCheckBox* Check1;
    QCheckBox* Check2;

protected:
    void Form_Activate() override;
    bool listKeyDown(int virtualKey) override;
    void listEnter() override { Grid_DblClick(); }
    void listDoubleClick() override { Grid_DblClick(); }

private:
    void buildHeader();
    void Grid_Click();
    void Grid_DblClick();
    void Grid_RowColChange();
    void writeBack();
    void Check1_Click();
    void Check2_Click();
    void xz_Click();
    bool itemRowCurrent() const;
    void placeBox(QCheckBox* box, int row, int col);

    std::unique_ptr<IndicatorStore> m_store;
    QVector<IndicatorRow> m_rows; // the item of each list row, row 1 on
    bool m_handMarked = false;
};

} // namespace qm::statistics
