#pragma once

// 固定资产折旧: the month's depreciation run and its preview, the assets left out with the reason,
// and the stored depreciation rows of a tree node by voucher state, printed as 资产折旧明细表.
// Shown modally over the main window.

#include "assets/common/AssetCondition.h"
#include "assets/depreciation/DepreciationAllocation.h"

#include <QDate>
#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::assets {

struct DepreciationResult;

class FrmGDZCzhejiu : public QDialog {
    Q_OBJECT
public:
    static const QString kZjFormat;
    static const QString kLogFormat;
    static const QString kJsFormat;
    static const QString kPzFormat;

    FrmGDZCzhejiu();

    void Form_Load();
    void ToolBar_ButtonClick(const QString& key);
    void Command1_Click(int index); // 0 refresh, 1 打印明细, 2 preview
    void Check1_Click();
    void Command2_Click(int index); // 0 返  回, 2 生成凭证, 3 取消小计, 4 打  印
    // Splits the chosen rows for their voucher and turns to voucher mode; refusals keep browsing.
    void AllocateDepreciation();
    void MSGrid_DblClick(int row, int col);
    // Runs the month (`store`) or previews it; false when no asset received an amount.
    bool RunDepreciation(bool store);
    void AddPreviewTotals();

    ui::KeyedToolBar* ToolBar;
    QTabWidget* SSTab1;
    QTreeWidget* FenleiTree;
    QWidget* Frame1;
    QCheckBox* Check1; // 折旧日期: the range on the depreciation date
    QDateEdit* DTPbegin;
    QDateEdit* DTPend;
    QRadioButton* Option1[3]; // 未做凭证, 已做凭证未记帐, 已记帐
    QPushButton* command1[3];
    ui::FlexGrid* MSGrid;
    ui::FlexGrid* logGrid;
    ui::FlexGrid* zjGrid;
    ui::FlexGrid* jsGrid;
    ui::FlexGrid* pzGrid;
    QLabel* lblCreditSum;
    QPushButton* Command2[5]; // no button 1
    QProgressBar* ProgressBar1;

private:
    // The window's parts, built in this order by the constructor.
    void buildTreeAndGrids();
    void buildStateBand();
    void buildTabs();
    void showResult(const DepreciationResult& result);
    AssetCondition condition() const;
    void fitAmounts();
    void showAllocation();
    // Browsing (off), or voucher mode with the allocation's commands when it found rows.
    void setVoucherMode(bool on, bool found);
    void writeVoucher();

    Allocation m_allocation;

    QDate m_firstOpen;
};

} // namespace qm::assets
