#pragma once

// The grids of the draft windows: the register grid of the registration and management windows
// (序号 to 状态), the report grid of the detail list, the balance statement's one row.

#include "documents/drafts/DraftRegisterStore.h"

#include <QVector>

class QWidget;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::documents {

class DraftGrids {
public:
    enum RegisterColumn {
        Serial = 0,
        Number,
        Acceptor,
        Received,
        Issued,
        Endorser,
        Due,
        IssuingBank,
        Amount,
        Bank,
        Accepted,
        Answered,
        Yes,
        DepositVoucher,
        State,
        RegisterColumns
    };

    // Cleared to the header row and one empty data row; 可否 is `yesWidth` twips wide.
    static void setUpRegister(ui::FlexGrid& grid, int yesWidth);
    // Rows appended after the empty one, which then goes when rows came. The register's dates,
    // number, banks and amount widen to their texts where the designed widths cut them.
    static void fillRegister(ui::FlexGrid& grid, const QVector<RegisterRow>& rows);
    // Grid row `r` written over with `row`, widening as the fill does.
    static void writeRegisterRow(ui::FlexGrid& grid, int r, const RegisterRow& row);
    // The grid shows only its empty data row.
    static bool holdsNoDraft(const ui::FlexGrid& grid);
    // The current data row; 0 when none is current.
    static int currentRow(const ui::FlexGrid& grid);
    // The row a deed is done on: the current data row once the user `picked` one; 0 after telling
    // the user why there is none ("unpicked", or "当前无记录!" on an empty register).
    static int pickedRow(const ui::FlexGrid& grid, bool picked, const QString& unpicked, QWidget* parent);

    // The report grids cleared to their headings and one empty data row, and filled as the
    // register is: the detail list without its voucher and signature, the due drafts whole.
    static void setUpDetail(ui::FlexGrid& grid);
    static void fillDetail(ui::FlexGrid& grid, const QVector<DraftReportRow>& rows);
    static void fillDue(ui::FlexGrid& grid, const QVector<DraftReportRow>& rows);
    // The balance statement's headings over an empty row, or over its figures.
    static void setUpBalance(ui::FlexGrid& grid);
    static void showBalance(ui::FlexGrid& grid, const BalanceFigures& figures);
};

} // namespace qm::documents
