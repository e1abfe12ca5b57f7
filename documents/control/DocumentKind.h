#pragma once

#include "core/DocumentPrintSource.h"

#include <QString>
#include <QVector>

#include <array>

namespace qm::documents {

// The field of a document line that a column of the line grid shows.
enum class LineField { PingZhong, GuiGe, XingHao, JLdw, SL, YK, DJ, JCJG, JinE, BeiZhu };

// A column of a document's line grid: its heading, its share of the grid's width, whether
// numbers stand in it and the line field behind it.
struct DocumentColumn {
    QString heading;
    double widthFactor = 0;
    bool numeric = false;
    LineField field = LineField::PingZhong;
};

// What sets one kind of settlement document apart from the others on the shared control: the
// side and the bill classes it takes, its line columns, its slots and its texts. A difference by
// kind goes here, never into a copy of the control.
struct DocumentKind {
    core::DocumentSide side = core::DocumentSide::Sales;
    QVector<int> classes;            // the bill classes its templates may have
    QString priceColumn;             // the catalogue's price it proposes: xs_price or cg_price
    int pickerPriceColumn = 9;       // that price's column in the goods picker
    QVector<DocumentColumn> columns; // 10 with price, bonus price, quantity and gain/loss; 8 without
    int slotCount = 50;              // dimensions of one side of a template
    QString title;                   // the caption before a template is bound
    QString printTitle;              // the printed title: printTitle + "(" + template name + ")"
    QString menuTitle;               // the caption of the line grid's pop-up menu
    QString basisIndex;              // FrmSupport's table of the basis documents
    QString basisIndexName;          // and its title
    QString pickerCaptionCode;       // FrmSupport's CateCode for the pickers of the two dimension grids
    // Widths of the name and item columns of the header and line dimension grids, as shares of
    // each grid's width.
    std::array<double, 2> headerGridWidths{0.2, 0.7};
    std::array<double, 2> lineGridWidths{0.1, 0.4};

    // The class condition of the template picker: "jxcPiaojuLX.type = '1'" or several joined by
    // " or ".
    QString classCondition() const;
    bool takesClass(int classId) const { return classes.contains(classId); }
    bool hasGainLoss() const { return columns.size() == 10; }
    int lastColumn() const { return static_cast<int>(columns.size()) - 1; }
    LineField fieldAt(int col) const { return columns.at(col).field; }
    // The column of a field; -1 when the kind has none.
    int columnOf(LineField field) const;

    // The line columns: with price, bonus price, quantity and gain/loss, or with price and
    // quantity alone.
    static QVector<DocumentColumn> columnsWithGainLoss();
    static QVector<DocumentColumn> columnsWithoutGainLoss();

    // The sales bill (应收, class 1).
    static const DocumentKind& salesBill();
    // The purchase bill (应付, class 2).
    static const DocumentKind& purchaseBill();
    // The receipt (收款, class 3), kept with the sales bills.
    static const DocumentKind& receipt();
    // The payment (付款, class 4) and the other document (其他, class 5), kept with the purchase
    // bills.
    static const DocumentKind& payment();
};

} // namespace qm::documents
