#pragma once

#include "common/widgets/EntryControl.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::documents {

struct StoredHeader;
struct StoredLine;

// The read-only view of one audited sales-side document of a bill type that goes by ticket
// inspection: its rows, their totals, the header's fields and the dimensions of the current row.
// Its caller is the coal outbound form. It never writes the database. It stands on the entry
// controls' frame for their parts and plumbing, but binds no template, moves no row and handles
// no key (CommandRequest is never raised).
class yanpiaoMX : public common::EntryControl {
    Q_OBJECT
public:
    explicit yanpiaoMX(QWidget* parent = nullptr);

    // Public members in their interface order.
    void SetDisplayDanJu(int iAutoNum);
    void DisplayDanJuFZHS(int iAutoNum, int iRowCount);
    void setTPzdrq(bool enabled);
    void FLMove_Click(int) override {}

private:
    void bindTemplate() override {}
    void stopEntry() override;
    void build();
    void buildLineGrid();
    void buildMoveButtons();
    void placeFields();
    void buildHiddenParts();
    void InitFZHSGrid();
    void MxGrid_RowColChange();
    void clearShownFields();
    // The header's fields and dimensions, then the row's: what both public loads show.
    void showDimensions(const StoredHeader& header, const StoredLine* line);
    QLineEdit* lockedBox(const QString& name, int left, int top, int width);
    void label(const QString& text, int left, int top, const QString& name = {});

    bool EditMode = false;
    int DanjuAutoNum = 0;

    ui::FlexGrid* MxGrid = nullptr;
    ui::FlexGrid* FZHSGrid = nullptr;
    QLineEdit* TxtHjSL = nullptr;
    QLineEdit* TxtHjJE = nullptr;
    QLineEdit* TxtFZHS_CKMC = nullptr;
    QLineEdit* TxtFZHS_XM = nullptr;
    QLineEdit* TxtFZHS_WL = nullptr;
    QLineEdit* TxtFZHS_YH = nullptr;
    QLineEdit* TxtFZHS_Yhmc = nullptr;
    QLineEdit* PJ_CKMC = nullptr;
    QLineEdit* TxtFZHS_KJPZ = nullptr;
    QLineEdit* TxtFZHS_SL = nullptr;
    QLineEdit* TxtFZHS_JE = nullptr;
    QLineEdit* tMbMc = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* lblH = nullptr;
    QLabel* lblFZHS_unit = nullptr;
    QToolButton* ButtonCMD = nullptr;
};

} // namespace qm::documents
