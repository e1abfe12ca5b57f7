#pragma once

#include "vouchers/query/LineSearchStore.h"

#include <QDialog>
#include <QVector>

class QAction;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::vouchers {

// "凭证查询": the voucher lines found by the conditions of FrmCICerWhere, one a row; a
// double-click on a line of the business month hands its voucher back to voucher entry, which
// reads column 1 ("凭证号") of the grid's current row when SelOK is set.
class frmCICerQuery : public QDialog {
    Q_OBJECT
public:
    explicit frmCICerQuery(QWidget* parent = nullptr);

    bool SelOK = false;

    void Form_Load();
    void TB_ButtonClick(const QString& key);
    void Grid_DblClick();
    const QVector<FoundLine>& lines() const { return m_lines; }

    ui::KeyedToolBar* TB;
    ui::FlexGrid* Grid;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void query();
    void resetGrid();

    QVector<FoundLine> m_lines;
};

} // namespace qm::vouchers
