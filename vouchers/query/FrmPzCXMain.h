#pragma once

#include "vouchers/common/VoucherCursor.h"

#include <QDate>
#include <QDialog>

class QAction;
class QToolBar;

namespace qm::ui {
class FlexGrid;
}

namespace qm::vouchers {

class PingZheng;
struct VoucherSheetKind;

// "凭证查询": the vouchers that answer a query, one at a time on the sheet, stepped through,
// printed, with a printout of the makers of the unaudited ones among them. It only reads. The
// toolbar's buttons have no keys: commands are told apart by position (1 "设置" ... 13 "关闭").
//
// FrmPzCXMain_WN is the same window over the previous-year set, opened only at a voucher.
class FrmPzCXMain : public QDialog {
    Q_OBJECT
public:
    explicit FrmPzCXMain(QWidget* parent = nullptr);

    enum Position {
        Setup = 1, Print = 2, Query = 4, Unaudited = 6, First = 8, Previous = 9, Next = 10, Last = 11, Close = 13
    };

    // The one voucher numbered CerID in the month of CerDate, whatever its number's sign.
    void DisplayRecord(const QDate& CerDate, int CerID);
    // The vouchers of the loaded condition dialog's settings; the first is shown.
    void RefRecord();

    void Form_Load();
    void ToolBar_ButtonClick(int position);
    // The toolbar button at a position, counted from 1 (separators included).
    QAction* button(int position) const;
    const VoucherCursor& list() const { return m_list; }

    QToolBar* ToolBar;
    PingZheng* BrowseCer;
    ui::FlexGrid* Grid;

public slots:
    void reject() override;

protected:
    FrmPzCXMain(const VoucherSheetKind& kind, QWidget* parent);
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void resetGrid();
    void fillUnaudited();
    void printCurrent();
    void newQuery();
    void showCurrent();
    void syncNavigation();
    void disableNavigation();
    void closeWindow();
    bool previousYear() const;

    const VoucherSheetKind& m_kind;
    VoucherCursor m_list;
};

class FrmPzCXMain_WN : public FrmPzCXMain {
    Q_OBJECT
public:
    explicit FrmPzCXMain_WN(QWidget* parent = nullptr);
};

} // namespace qm::vouchers
