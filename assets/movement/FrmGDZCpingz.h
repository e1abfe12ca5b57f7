#pragma once

// 固定资产凭证: the asset increases, disposals and changes of a tree leaf and condition, listed and
// printed; the increases and disposals turned into their voucher, the records stamped with it in
// the voucher's transaction, then voucher entry. A child window of the main window, one instance.

#include "assets/common/AssetCondition.h"
#include "assets/movement/MovementVoucherLines.h"

#include <QDate>
#include <QWidget>

class QCheckBox;
class QComboBox;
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

class FrmGDZCpingz : public QWidget {
    Q_OBJECT
public:
    static const QString kPzFormat;

    FrmGDZCpingz();

    void Form_Load();
    void ToolBar_ButtonClick(const QString& key);
    void Command1_Click();        // 条件过滤
    void Check1_Click(int index); // 0 日期, 1 记帐
    void FenleiTree_Click();
    void Command2_Click(int index); // 0 返  回, 1 打  印, 2 生成凭证
    void MSGrid_DblClick(int row, int col);
    // The pressed kind: "add", "sub" or "bd".
    QString kind() const;

    ui::KeyedToolBar* ToolBar;
    QTreeWidget* FenleiTree;
    QTabWidget* SSTab1;
    QWidget* Frame1;
    QCheckBox* Check1[2];
    QRadioButton* Option1[3]; // 未做凭证, 已做凭证未记帐, 已记帐
    QComboBox* Combo1;        // 登记日期, 减少日期, 变动日期
    QDateEdit* DTPbegin;
    QDateEdit* DTPend;
    QPushButton* Command1;
    ui::FlexGrid* MSGrid;
    ui::FlexGrid* pzGrid;
    ui::FlexGrid* dayinGrid;
    QPushButton* Command2[3];
    QLabel* lblCreditSum;
    QProgressBar* ProgressBar1;

private:
    // The window's parts, built in this order by the constructor.
    void buildToolBar();
    void buildTreeAndFilter();
    void buildGrids();
    void buildTabs();
    AssetCondition compose() const;
    void fill(const AssetCondition& condition);
    void BuildAssetVoucherLines();
    void PrintVoucherDetail();
    void leaveVoucherMode();
    void writeVoucher();
    QString sheetName() const;

    QDate m_firstOpen;
    AssetCondition m_condition; // the last composed condition
    MovementLines m_lines;
    MovementKind m_linesKind = MovementKind::Increases;
};

} // namespace qm::assets
