/*
 * Shows one audited sales-side document read-only: its rows in MxGrid, totals and header fields in
 * locked boxes, dimensions in FZHSGrid. SetDisplayDanJu loads the document, fills the rows and
 * then moves the current cell; the row-change handler takes the document key and row number from
 * the two zero-width columns and passes them to DisplayDanJuFZHS, which reads the document again.
 * Both loads meet in showDimensions, where the bill type decides whether a dimension comes from
 * the header or from the row. The constructor makes the widgets before anything else, since the
 * methods use them unchecked.
 */
#include "documents/control/yanpiaoMX.h"

#include "core/GridCells.h"
#include "core/Money.h"
#include "documents/common/BillTypeRecord.h"
#include "documents/control/DocumentControlBase.h"
#include "documents/control/StoredDocumentReader.h"
#include "platform/db/Connection.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace qm::documents {

namespace {

// One grid column; share is its part of the usable width. The array order is also the order in
// which SetDisplayDanJu writes its cells, and MxGrid_RowColChange reads columns 10 and 11 by
// number, so a moved column must be changed in all three places.
struct ViewerColumn {
    const char* heading;
    double share;
    Qt::Alignment alignment;
};

// The rows grid: ten shown columns, then the document key and the row number at no width.
// clang-format off
const ViewerColumn kViewerColumns[] = {
    {"明细/品名", 0.12, Qt::AlignLeft}, {"规  格", 0.14, Qt::AlignLeft}, {"型  号", 0.10, Qt::AlignLeft},
    {"单 位", 0.06, Qt::AlignLeft},     {"数量", 0.08, Qt::AlignRight},  {"盈亏量", 0.07, Qt::AlignRight},
    {"单价", 0.08, Qt::AlignRight},     {"奖惩价", 0.08, Qt::AlignRight}, {"金 额", 0.11, Qt::AlignRight},
    {"备   注", 0.16, Qt::AlignLeft},   {"iAutoNum", 0, Qt::AlignLeft},  {"iRowcount", 0, Qt::AlignLeft},
};
// clang-format on

constexpr int kViewerGridTwips = 14535;

// Where a bill type puts one of its dimensions; a Null switch or placement puts it nowhere.
enum class ViewerPlace { None, Header, Lines };

// The two columns are read only where the record has them and they are not Null. With the switch
// on, a set placement flag means the header and a cleared one means the lines.
ViewerPlace viewerPlace(const db::RowSet& type, const BillTypeDimension& d)
{
    if (!type.hasField(d.switchColumn) || !type.hasField(d.placementColumn) || type.isNull(d.switchColumn)
        || type.isNull(d.placementColumn) || !type.flag(d.switchColumn))
        return ViewerPlace::None;
    return type.flag(d.placementColumn) ? ViewerPlace::Header : ViewerPlace::Lines;
}

QString orZero(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("0") : text;
}

} // namespace

// The signal is connected last, so placing the current cell at row 1, column 0 does not start a
// load while no document is shown.
yanpiaoMX::yanpiaoMX(QWidget* parent) : EntryControl(parent)
{
    build();
    InitFZHSGrid();
    MxGrid->setRow(1);
    MxGrid->setCol(0);
    connect(MxGrid, &ui::FlexGrid::rowColChange, this, &yanpiaoMX::MxGrid_RowColChange);
}

QLineEdit* yanpiaoMX::lockedBox(const QString& name, int left, int top, int width)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setGeometry(ui::twips(left), ui::twips(top), ui::twips(width), ui::twips(300));
    return box;
}

void yanpiaoMX::label(const QString& text, int left, int top, const QString& name)
{
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->move(ui::twips(left), ui::twips(top));
}

// placeFields must come before the loop, which calls through the pointers it sets. The totals
// start at 0.00, while clearShownFields later leaves them empty.
void yanpiaoMX::build()
{
    resize(ui::twips(15195), ui::twips(4845));
    buildLineGrid();
    buildMoveButtons();
    placeFields();
    buildHiddenParts();
    for (QLineEdit* box : {TxtFZHS_CKMC, TxtFZHS_YH, TxtFZHS_Yhmc, TxtFZHS_KJPZ, TxtFZHS_XM, TxtFZHS_SL, TxtFZHS_JE, TxtFZHS_WL,
                           PJ_CKMC, txtRY[1], txtRY[2], LblPiaojuH})
        box->clear();
    TxtHjSL->setText(QStringLiteral("0.00"));
    TxtHjJE->setText(QStringLiteral("0.00"));
}

void yanpiaoMX::buildLineGrid()
{
    MxGrid = new ui::FlexGrid(this);
    MxGrid->setObjectName(QStringLiteral("MxGrid"));
    MxGrid->setGeometry(0, ui::twips(15), ui::twips(kViewerGridTwips), ui::twips(1635));
    MxGrid->setCols(12);
    // One heading row and one blank row, which gives the constructor a row 1 to stand on;
    // SetDisplayDanJu drops the blank row before loading.
    MxGrid->setRows(2);
    MxGrid->setFixedRows(1);
    MxGrid->setFixedCols(0);
    MxGrid->setRowHeight(0, ui::twips(450));
    QFont headingFont = MxGrid->font();
    headingFont.setPointSize(10);
    for (int c = 0; c < 12; ++c) {
        const ViewerColumn& col = kViewerColumns[c];
        MxGrid->setTextMatrix(0, c, QString::fromUtf8(col.heading));
        MxGrid->setCellFont(0, c, headingFont);
        MxGrid->setFixedAlignment(c, Qt::AlignCenter);
        // 300 twips of the grid's width are left out of the sharing: the first column gets 0.12 of
        // 14235, about 1708 twips. The ten visible shares add up to 1, so widening one means
        // narrowing another.
        MxGrid->setColWidth(c, ui::twips((kViewerGridTwips - 300) * col.share));
        MxGrid->setColAlignment(c, col.alignment | Qt::AlignVCenter);
    }
}

void yanpiaoMX::buildMoveButtons()
{
    for (int i = 0; i < 2; ++i) {
        auto* move = new QToolButton(this);
        move->setObjectName(QStringLiteral("FLMove(%1)").arg(i));
        move->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
        move->setGeometry(ui::twips(14640), ui::twips(i == 0 ? 0 : 1005), ui::twips(270), ui::twips(600));
        move->setEnabled(false);
        FLMove[i] = move;
    }
}

// The labels and read-only boxes under the grid, in the order they are made, at their places in
// twips. A row with a caption is a label; one without is a box of that width.
void yanpiaoMX::placeFields()
{
    struct Placed {
        const char16_t* caption;
        const char* name;
        int left;
        int top;
        int width;
        // Names the member that receives the new box. It must be set wherever caption is null,
        // since the lambda below writes through it.
        QLineEdit* yanpiaoMX::*box;
    };
    static const Placed placed[] = {
        {u"合     计", "lblHJ", 1560, 1710, 0, nullptr},
        {u"数量", "Label3", 6600, 1710, 0, nullptr},
        {nullptr, "TxtHjSL", 7110, 1710, 1425, &yanpiaoMX::TxtHjSL},
        {u"金额", "Label4", 9825, 1710, 0, nullptr},
        {nullptr, "TxtHjJE", 10335, 1680, 1515, &yanpiaoMX::TxtHjJE},
        {u"明\n细\n附\n记", "Label2", 135, 2775, 0, nullptr},
        {u"仓库名称：", "lblFZHS(5)", 600, 2100, 0, nullptr},
        {nullptr, "TxtFZHS_CKMC", 1605, 2055, 2130, &yanpiaoMX::TxtFZHS_CKMC},
        {u"项目名称：", "lblFZHS(2)", 3960, 2100, 0, nullptr},
        {nullptr, "TxtFZHS_XM", 4965, 2055, 5565, &yanpiaoMX::TxtFZHS_XM},
        {u"往来单位：", "lblFZHS(6)", 600, 2475, 0, nullptr},
        {nullptr, "TxtFZHS_WL", 1605, 2430, 8925, &yanpiaoMX::TxtFZHS_WL},
        {u"银行科目：", "lblFZHS(3)", 600, 2850, 0, nullptr},
        {nullptr, "TxtFZHS_YH", 1605, 2805, 2130, &yanpiaoMX::TxtFZHS_YH},
        {u"银行名称：", "lblFZHS(0)", 3960, 2850, 0, nullptr},
        {nullptr, "TxtFZHS_Yhmc", 4965, 2805, 5565, &yanpiaoMX::TxtFZHS_Yhmc},
    };
    // The tables are split where a widget of another kind is made in between: Qt takes its default
    // tab order and the stacking of siblings from the order of creation.
    static const Placed beside[] = {
        {u"票据附记", "Label5", 11640, 2160, 0, nullptr},
        {u"仓库名称：", "lblFZHS(1)", 10700, 2685, 0, nullptr},
        {nullptr, "PJ_CKMC", 11685, 2640, 2130, &yanpiaoMX::PJ_CKMC},
        {u"凭证编号：", "lblFZHS(4)", 10760, 3330, 0, nullptr},
        {nullptr, "TxtFZHS_KJPZ", 11760, 3285, 1770, &yanpiaoMX::TxtFZHS_KJPZ},
        {u"主品数量：", "lblFZHS_ZSL", 10760, 3660, 0, nullptr},
        {nullptr, "TxtFZHS_SL", 11760, 3615, 1500, &yanpiaoMX::TxtFZHS_SL},
    };
    static const Placed below[] = {
        {u"主品金额：", "lblFZHS_ZJE", 10760, 4005, 0, nullptr},
        {nullptr, "TxtFZHS_JE", 11760, 3960, 1500, &yanpiaoMX::TxtFZHS_JE},
        {nullptr, "tMbMc", 390, 4560, 2445, &yanpiaoMX::tMbMc},
        {nullptr, "LblPiaojuH", 3000, 4515, 2805, &yanpiaoMX::LblPiaojuH},
    };
    const auto place = [this](const auto& rows) {
        for (const Placed& p : rows) {
            const QString name = QString::fromLatin1(p.name);
            if (p.caption)
                label(QString::fromUtf16(p.caption), p.left, p.top, name);
            else
                this->*p.box = lockedBox(name, p.left, p.top, p.width);
        }
    };
    place(placed);
    FZHSGrid = new ui::FlexGrid(this);
    FZHSGrid->setObjectName(QStringLiteral("FZHSGrid"));
    FZHSGrid->setGeometry(ui::twips(600), ui::twips(3225), ui::twips(10095), ui::twips(1215));
    place(beside);
    lblFZHS_unit = new QLabel(QStringLiteral("计量单位"), this);
    lblFZHS_unit->setObjectName(QStringLiteral("lblFZHS_unit"));
    lblFZHS_unit->move(ui::twips(13440), ui::twips(3600));
    place(below);
    for (QLineEdit* right : {TxtHjSL, TxtHjJE, TxtFZHS_SL, TxtFZHS_JE})
        right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblH = new QLabel(QStringLiteral("行号"), this);
    lblH->setObjectName(QStringLiteral("lblH"));
    lblH->move(ui::twips(6000), ui::twips(4515));
    label(QStringLiteral("审核："), 8265, 4560, QStringLiteral("Lblry(1)"));
    // Index 1 is the auditor's box and index 2 the maker's; showDimensions fills them by these
    // numbers.
    txtRY[1] = lockedBox(QStringLiteral("txtRY(1)"), 8865, 4515, 1530);
    label(QStringLiteral("制单："), 11835, 4560, QStringLiteral("Lblry(2)"));
    txtRY[2] = lockedBox(QStringLiteral("txtRY(2)"), 12435, 4515, 1530);
}

// Kept for the family's names, never shown.
void yanpiaoMX::buildHiddenParts()
{
    // These must exist although hidden: stopEntry works on Text1 and ButtonCMD, showDimensions
    // puts the document's date into DTPzdrq, and setTPzdrq enables or disables it.
    tMbBh = lockedBox(QStringLiteral("tMbBh"), 0, 0, 100);
    Text1 = lockedBox(QStringLiteral("Text1"), 0, 0, 100);
    ButtonCMD = new QToolButton(this);
    ButtonCMD->setObjectName(QStringLiteral("ButtonCMD"));
    DTPzdrq = ui::dateBox(this, QStringLiteral("DTPzdrq"));
    for (QWidget* hidden : std::initializer_list<QWidget*>{tMbBh, Text1, ButtonCMD, DTPzdrq})
        hidden->hide();
}

// Column 0 holds a dimension's caption, by which showDimensions finds its row, and column 1 the
// item's name; the third column has no share of the width.
void yanpiaoMX::InitFZHSGrid()
{
    DocumentControlBase::initDimensionGrid(
        *FZHSGrid, {QStringLiteral("明细核算名称"), QStringLiteral("明细核算内容"), QStringLiteral("明细核算表")}, {0.1, 0.4, 0});
}

void yanpiaoMX::stopEntry()
{
    EditMode = false;
    Text1->clear();
    Text1->hide();
    ButtonCMD->hide();
}

void yanpiaoMX::setTPzdrq(bool enabled)
{
    DTPzdrq->setEnabled(enabled);
}

// Leaves both grids and DanjuAutoNum alone; its two callers run InitFZHSGrid before it.
void yanpiaoMX::clearShownFields()
{
    for (QLineEdit* box : {TxtHjSL, TxtHjJE, tMbMc, LblPiaojuH, txtRY[1], txtRY[2], TxtFZHS_SL, TxtFZHS_JE, TxtFZHS_YH,
                           TxtFZHS_Yhmc, TxtFZHS_XM, TxtFZHS_WL, TxtFZHS_CKMC})
        box->clear();
    lblH->clear();
    lblFZHS_unit->clear();
}

// A document that is absent, not audited or not of a ticket type ends with only the heading row
// and empty fields. Otherwise the dimensions of the last line are shown first, and the move of the
// current cell at the end brings in those of row 1.
void yanpiaoMX::SetDisplayDanJu(int iAutoNum)
{
    MxGrid->setRows(1);
    StoredDocumentReader reader(connection(), core::DocumentSide::Sales);
    const std::optional<StoredHeader> header = reader.header(iAutoNum, StoredDocumentFilter::AuditedTicket);
    InitFZHSGrid();
    if (!header) {
        clearShownFields();
        return;
    }
    const QVector<StoredLine> lines = reader.lines(iAutoNum);
    // The totals are summed exactly and rounded once, to 4 and to 2 places.
    core::Fixed<7> quantity;
    core::Money amount;
    for (const StoredLine& l : lines) {
        const int r = MxGrid->rows();
        MxGrid->setRows(r + 1);
        const auto number = [](auto value) { return core::numberCell(value, core::NumberForm::Plain); };
        core::setRowCells(*MxGrid, r,
                          {l.goods, l.guiGe, l.model, l.unit, number(l.storedQuantity), number(l.storedGainLoss), number(l.price),
                           number(l.bonusPrice), number(l.amount), l.remark, core::idCell(iAutoNum), core::idCell(l.rowCounts)});
        // The gain or loss counts into the total: a line of 100 with a gainLoss of -1.5 adds 98.5.
        quantity += l.storedQuantity + l.storedGainLoss;
        amount += l.amount;
    }
    // Rounding only here matters: three lines of 0.00004 add up to 0.00012 and show as 0.0001,
    // while rounding each line to 4 places first would give 0.
    TxtHjSL->setText(quantity.to<4>().fixedText());
    TxtHjJE->setText(amount.fixedText());
    DanjuAutoNum = header->autoNum;
    showDimensions(*header, lines.isEmpty() ? nullptr : &lines.last());
    if (MxGrid->rows() > 1) {
        MxGrid->setRow(1);
        // The column flips between 0 and 1, so the current cell changes even if it already stood
        // on row 1, and rowColChange has a change to report.
        MxGrid->setCol(MxGrid->col() == 0 ? 1 : 0);
    }
}

// Asks for Audited only, without the ticket condition that SetDisplayDanJu sets. iRowCount is the
// stored RowCounts value, not the grid's row index.
void yanpiaoMX::DisplayDanJuFZHS(int iAutoNum, int iRowCount)
{
    StoredDocumentReader reader(connection(), core::DocumentSide::Sales);
    const std::optional<StoredHeader> header = reader.header(iAutoNum, StoredDocumentFilter::Audited);
    // No header means no lines, so a non-empty list below also proves that header holds a value.
    const QVector<StoredLine> lines = header ? reader.lines(iAutoNum) : QVector<StoredLine>();
    InitFZHSGrid();
    if (lines.isEmpty()) {
        // Saved first because clearShownFields empties this box too; the warehouse name is the one
        // text kept.
        const QString warehouse = TxtFZHS_CKMC->text();
        clearShownFields();
        TxtFZHS_CKMC->setText(warehouse);
        return;
    }
    for (const StoredLine& l : lines) {
        if (l.rowCounts == iRowCount) {
            DanjuAutoNum = header->autoNum;
            showDimensions(*header, &l);
            return;
        }
    }
}

// The line may be null, and then only header-level values appear. A bill type that cannot be found
// places every dimension nowhere and leaves quantity, amount and unit empty.
void yanpiaoMX::showDimensions(const StoredHeader& header, const StoredLine* line)
{
    BillTypeReader types(connection());
    const db::RowSet type = types.row(header.templateCode);
    const QVector<BillTypeDimension>& typeSlots = types.dimensionSlots();
    const auto place = [&](int slot) { return type.recordCount() == 0 ? ViewerPlace::None : viewerPlace(type, typeSlots[slot]); };
    // Slots 0 to 3 are the built-in dimensions and the later ones the registered: slot 6 is entry
    // 2 of the stored items. This holds only while dimensionSlots lists them in the registry's
    // order.
    constexpr int kWarehouse = 0, kPartner = 1, kBank = 2, kProject = 3, kFirstRegistered = 4;

    LblPiaojuH->setText(header.number);
    DTPzdrq->setDate(header.date);
    tMbMc->setText(type.recordCount() ? type.text(QStringLiteral("Name")).trimmed() : QString());
    txtRY[1]->setText(header.auditor);
    txtRY[2]->setText(header.maker);
    const bool quantity = type.recordCount() && type.flag(QStringLiteral("Quantity"));
    // Without the Quantity flag these two boxes and the unit are empty; with it, a missing unit
    // reads "0".
    TxtFZHS_SL->setText(quantity ? header.quantity.plainText() : QString());
    TxtFZHS_JE->setText(quantity ? header.amount.plainText() : QString());
    lblFZHS_unit->setText(quantity ? orZero(header.unit.trimmed()) : QString());

    // A built-in dimension shows the level the bill type keeps it on, and nothing when it keeps it
    // nowhere: an earlier document's text never stays.
    TxtFZHS_CKMC->setText(place(kWarehouse) == ViewerPlace::Header ? header.warehouseName : QString());
    const ViewerPlace partner = place(kPartner);
    TxtFZHS_WL->setText(partner == ViewerPlace::Header          ? header.partnerName
                        : partner == ViewerPlace::Lines && line ? line->partnerName
                                                                : QString());
    const ViewerPlace project = place(kProject);
    TxtFZHS_XM->setText(project == ViewerPlace::Header          ? header.projectName
                        : project == ViewerPlace::Lines && line ? line->projectName
                                                                : QString());
    const ViewerPlace bank = place(kBank);
    if (bank == ViewerPlace::Header) {
        // Only the code falls back to "0"; an account without a name leaves the name box empty.
        TxtFZHS_YH->setText(orZero(header.bankCode));
        TxtFZHS_Yhmc->setText(header.bankName);
    } else if (bank == ViewerPlace::Lines && line) {
        TxtFZHS_YH->setText(orZero(line->bankCode));
        TxtFZHS_Yhmc->setText(line->bankName);
    } else {
        TxtFZHS_YH->clear();
        TxtFZHS_Yhmc->clear();
    }

    // The registered dimensions: the header's first, then the row's; a missing item reads "0".
    InitFZHSGrid();
    for (const ViewerPlace level : {ViewerPlace::Header, ViewerPlace::Lines}) {
        // Null for the Lines level when there is no line: its captions are still listed, with no
        // content beside them.
        const QVector<StoredItem>* items = level == ViewerPlace::Header ? &header.items : line ? &line->items : nullptr;
        QVector<int> shown;
        for (int s = kFirstRegistered; s < typeSlots.size(); ++s) {
            if (place(s) != level)
                continue;
            DocumentControlBase::addGroupingRow(*FZHSGrid, typeSlots[s].caption, typeSlots[s].tag);
            shown << s;
        }
        // Rows are found again by caption, so the fill does not rest on where addGroupingRow put
        // them. A result below 1 is passed over, which keeps the heading from being overwritten.
        for (int s : shown) {
            const int r = GridFin(*FZHSGrid, typeSlots[s].caption, 0);
            // Past the end of the list, value() gives an empty StoredItem, so a slot with no
            // stored entry reads "0" too.
            const int item = s - kFirstRegistered;
            if (FZHSGrid->rows() > 1 && r > 0 && items)
                FZHSGrid->setTextMatrix(r, 1, orZero(items->value(item).name));
        }
    }
}

// The heading row and the blank row made at build are passed over, since neither carries a
// document key.
void yanpiaoMX::MxGrid_RowColChange()
{
    const int r = MxGrid->row();
    if (r < 1 || MxGrid->textMatrix(r, 0).isEmpty())
        return;
    // With 5 lines the grid has 6 rows, so row 2 reads "2/5". The text is set before the load, so
    // a load that finds no lines clears it again.
    lblH->setText(QStringLiteral("%1/%2").arg(r).arg(MxGrid->rows() - 1));
    DisplayDanJuFZHS(MxGrid->cellAs<int>(r, 10).value_or(0), MxGrid->cellAs<int>(r, 11).value_or(0));
}

} // namespace qm::documents
