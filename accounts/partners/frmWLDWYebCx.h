#pragma once

#include "accounts/partners/PartnerBalanceWindow.h"
#include "accounts/partners/PartnerPrintouts.h"

namespace qm::accounts {

// 往来单位余额表查询: the balances of every sub-account of one partner for a range of months,
// printed or previewed page by page and exported.
class frmWLDWYebCx : public PartnerBalanceWindow {
    Q_OBJECT
public:
    frmWLDWYebCx();

    void RefCateList(const QString& DWCode, const QString& DWName, int SMonth, int EMonth, int All);
    void ucDW_Click() override;
    void ToolBar_ButtonClick(const QString& key) { toolClick(key); }

protected:
    void refresh() override;
    void toolClick(const QString& key) override;
    void layOutGrid() override;

private:
    void printPages(bool preview);
    // The balance table's lines from the values the grid keeps.
    BalanceTablePrinter::Lines printedLines() const;

    int m_firstMonth = 1;
    int m_lastMonth = 1;
};

} // namespace qm::accounts
