#pragma once

#include "accounts/partners/PartnerBalanceWindow.h"
#include "accounts/partners/PartnerBalances.h"
#include "common/export/GridExport.h"

class QLabel;

namespace qm::accounts {

// 往来科目单位余额查询: the partner balances of one partner control account for a range of
// months, one row a sub-account (and combination of dimension items), printed and exported with
// the columns of the layout shown.
class FrmWLDWMX : public PartnerBalanceWindow {
    Q_OBJECT
public:
    FrmWLDWMX();

    QLabel* KMname = nullptr;

    void RefData(const QString& code, const QString& firstMonth, const QString& lastMonth);
    void tDW_Change();
    void ucDW_Click() override;
    void ToolBar_ButtonClick(const QString& key) { toolClick(key); }

    // The dimension columns of the last refresh.
    int dimensionColumns() const { return static_cast<int>(m_list.dimensions.size()); }
    // The columns printed (partner, items, four amounts, remark) and exported (the code too).
    QVector<int> printedColumns() const;
    QVector<int> exportedColumns() const;
    // The cells of `columns` for the export and the printout, the amounts from the values kept.
    common::GridRows lines(const QVector<int>& columns) const;

protected:
    void refresh() override;
    void toolClick(const QString& key) override;
    void layOutGrid() override;

private:
    void print();
    void layOutGrid(const QVector<schema::Dimension>& dimensions);

    PartnerBalanceList m_list;
};

} // namespace qm::accounts
