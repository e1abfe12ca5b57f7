#pragma once

#include "accounts/dimensions/CashRunOffStore.h"

#include <QWidget>

class QAction;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::accounts {

// 编制现金流量: the voucher lines of one month on accounts under cash-flow control, each with its
// cash-flow name; 编辑 lets a double click pick another name, 保存 writes the lines changed.
class FrmCashRunOff : public QWidget {
    Q_OBJECT
public:
    FrmCashRunOff();

    void RefData(qint16 month);
    void Form_Load();
    void Grid_DblClick();
    void ToolBar_ButtonClick(const QString& key);
    QAction* button(const QString& key) const;
    bool editing() const { return m_editing; }

    ui::KeyedToolBar* ToolBar;
    ui::FlexGrid* Grid;

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum Column {
        Date,
        CerID,
        Summary,
        Code,
        PathName,
        Debit,
        Credit,
        CashID,
        CashName,
        Direction,
        AutoNum,
        RowsCount,
        ColumnCount
    };

    void resetGrid();
    // The listed line of the selected row; nullptr when none is selected or the list is empty.
    CashRunOffLine* selectedLine();
    void setEditing(bool on);
    void save();

    QVector<CashRunOffLine> m_lines; // row r of the grid is m_lines[r - 1]
    qint16 m_month = 0;
    bool m_editing = false;
};

} // namespace qm::accounts
