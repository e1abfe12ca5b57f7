#pragma once

// 承兑出库: the bills in stock (and every bill of a batch whose receipt is void) with a mark each;
// the marked bills go out to one partner by transfer (printed first on the delivery sheet),
// discount or payment, or, once their receipt is void, their batch's bills are deleted.

#include "documents/acceptance/AcceptanceStock.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qm::core {
class UCCommand;
} // namespace qm::core
namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::documents {

class FrmChenDuiCK : public QDialog {
    Q_OBJECT
public:
    static const QString kMark; // "√"

    FrmChenDuiCK();

    void Form_Load();
    void ucmSDDW_Click();
    void GridCD_DblClick();
    void cmdAll_Click();
    void cmdCancel_Click();
    void TB_ButtonClick(const QString& key);

    void InitStockGrid();
    void LoadStockBills();
    void SumMarkedAmounts();

    // The partner's ID the window holds, empty until one is picked.
    const QString& partnerKey() const { return m_partner; }

    ui::KeyedToolBar* TB;
    QLineEdit* tbDanWei;
    core::UCCommand* ucmSDDW;
    QLabel* lbJinE;
    QPushButton* cmdAll;
    QPushButton* cmdCancel;
    ui::FlexGrid* GridCD;

protected:
    // Esc does not close the window: only its 关闭 does.
    void reject() override {}

private:
    bool listEmpty() const;
    QVector<int> markedRows() const;
    QStringList markedBills() const;
    // The guards of the three ways out; false when one stopped the action.
    bool mayRelease(const QString& way);
    void release(ReleaseWay way);
    // Releases the marked bills and lists the stock again; a refused release leaves the list.
    void releaseMarked(ReleaseWay way);
    void transfer();
    void deleteVoidBatches();

    QString m_partner;
};

} // namespace qm::documents
