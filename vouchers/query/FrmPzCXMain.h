#pragma once

#include "vouchers/common/VoucherCursor.h"

#include <QDate>
#include <QDialog>

class QAction;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::vouchers {

class PingZheng;
struct VoucherSheetKind;

// "凭证查询": the vouchers that answer a query, one at a time on the sheet, stepped through,
// printed, with a printout of the makers of the unaudited ones among them. It only reads.
//
// FrmPzCXMain_WN is the same window over the previous-year set, opened only at a voucher.
class FrmPzCXMain : public QDialog {
    Q_OBJECT
public:
    explicit FrmPzCXMain(QWidget* parent = nullptr);

    // The one voucher numbered CerID in the month of CerDate, whatever its number's sign.
    void DisplayRecord(const QDate& CerDate, int CerID);
    // The vouchers of the loaded condition dialog's settings; the first is shown.
    void RefRecord();

    void Form_Load();
    // Keys: setup, print, query, unaudited (明细), first, previous, next, last, close.
    void ToolBar_ButtonClick(const QString& key);
    QAction* button(const QString& key) const;
    const VoucherCursor& list() const { return m_list; }

    ui::KeyedToolBar* ToolBar;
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
