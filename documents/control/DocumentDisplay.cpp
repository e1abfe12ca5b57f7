// Showing a stored document, cancelling an entry, and the read-outs that need more than a field.

#include "documents/control/DocumentControlBase.h"

#include "core/SignInContext.h"
#include "documents/control/DocumentPickers.h"
#include "documents/control/StoredDocumentReader.h"
#include "platform/db/Connection.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/FlexGrid.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <stdexcept>

namespace qm::documents {

namespace {

// The item stored for `field`, matched as the registry spells it.
const StoredItem* storedItemOf(const QVector<StoredItem>& items, const QString& field)
{
    // The first match wins, and case is ignored, so "xmhs_id" finds "XMHS_ID". The pointer refers
    // into the caller's vector and lasts only as long as that vector is left unchanged.
    for (const StoredItem& item : items)
        if (item.field.compare(field, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

} // namespace

DocumentPickers& DocumentControlBase::pickers() const
{
    // Pickers set on the control take precedence; otherwise the common default ones answer.
    return m_pickers ? *m_pickers : defaultDocumentPickers();
}

const LineDimension& DocumentControlBase::headerSlot(int index) const
{
    // The limit is the kind's capacity, not the template's own count m_pCount, so a slot the
    // template leaves unused can still be asked for. With 20 slots, index 21 throws.
    if (index < 0 || index > m_kind.slotCount)
        throw std::out_of_range("dimension slot out of range");
    return m_header[index];
}

// A line counts as stock only when its goods is in the catalogue as well; the line's PZKC flag
// alone is not enough.
bool DocumentControlBase::PZKC(int RowID) const
{
    const DocumentLine& line = m_lines.at(RowID);
    return !line.BZ_pingzhong.isEmpty() && line.PZKC;
}

QDate DocumentControlBase::DanjuDate() const
{
    return DTPzdrq->date();
}

void DocumentControlBase::setDanjuDate(const QDate& New_DanjuRQ)
{
    DTPzdrq->setDate(New_DanjuRQ);
}

DocumentLine* DocumentControlBase::currentLine()
{
    // Lines and grid rows share their numbers, from 1. With three lines, rows 1 to 3 give a line,
    // while row 0 and row 4 give null.
    const int n = MxGrid->row();
    return n >= 1 && n <= m_lines.count() ? &m_lines.at(n) : nullptr;
}

// Shows the stored document iAutoNum. The old lines go first and m_autoNum is reset, so when no
// header is found the grid is left without lines and no document number remains current.
void DocumentControlBase::SetDisplayDanJu(int iAutoNum)
{
    refusedCell.clear();
    m_lines.cutToTemplate();
    paintLines();
    m_autoNum = 0;
    StoredDocumentReader reader(connection(), m_kind.side);
    const std::optional<StoredHeader> header = reader.header(iAutoNum);
    if (!header)
        return;
    m_autoNum = header->autoNum;
    showHeader(*header);
    const QVector<StoredLine> lines = reader.lines(header->autoNum);
    // showLine adds each line to these totals, so they must start from zero here or the previous
    // document's sums would be carried along.
    m_hjSl = {};
    m_hjJe = {};
    // The vector counts from 0 and the grid from 1: lines[0] becomes row 1. The order matters,
    // since showLine appends the line and then shows the row of that number.
    for (int k = 0; k < lines.size(); ++k)
        showLine(k + 1, lines[k]);
    paintLines();
    fitNumberColumns();
    TxtHjSL->setText(m_hjSl.plainText());
    TxtHjJE->setText(m_hjJe.plainText());
    if (lines.isEmpty()) {
        TxtFZHS_CKMC->clear();
        return;
    }
    // Entering row 1 shows the first line's dimensions, whichever line was filled last.
    MxGrid->setRow(1);
    // This always picks a column other than the current one (0 goes to 1, 4 goes to 0), so the
    // current cell changes even if row 1 was already selected.
    MxGrid->setCol(MxGrid->col() == 0 ? 1 : 0);
    showLineBoxes(1);
}

// Fills only the parts the bound template uses, so the flags and the slots' names and fields must
// already be set when this runs.
void DocumentControlBase::showHeader(const StoredHeader& h)
{
    LblPiaojuH->setText(h.number);
    // A document without a valid date leaves the date box as it was.
    if (h.date.isValid())
        DTPzdrq->setDate(h.date);
    txtRY[1]->setText(h.auditor);
    txtRY[2]->setText(h.maker);
    if (m_quantity) {
        m_unit = h.unit;
        TxtFZHS_SL->setText(h.quantity.plainText());
        TxtFZHS_JE->setText(h.amount.plainText());
        lblFZHS_unit->setText(h.unit);
    }
    if (m_yhkm) {
        m_yhkmId = h.bankCode;
        m_yhkmmc = h.bankName;
        setGridName(*PJHSGrid, QStringLiteral("银行科目"), m_yhkmmc);
    }
    if (m_xmhs) {
        m_item = h.project;
        m_xmhsmc = h.projectName;
        setGridName(*PJHSGrid, QStringLiteral("项目核算"), m_xmhsmc);
    }
    for (int i = 1; i <= m_pCount; ++i) {
        LineDimension& slot = m_header[i];
        // A dimension the document has no item for is set back to 0 and an empty name; otherwise
        // the item of the document shown before would remain in the slot.
        const StoredItem* item = storedItemOf(h.items, slot.field);
        slot.id = item ? item->id : 0;
        slot.item = item ? item->name : QString();
        setGridName(*PJHSGrid, slot.name, slot.item);
    }
    if (m_wldw) {
        m_wldwId = h.partner;
        m_wldwmc = h.partnerName;
        PJ_wldw->setText(m_wldwmc);
    }
    if (m_kc) {
        m_ckId = h.warehouse;
        m_ckmc = h.warehouseName;
        PJ_CKMC->setText(m_ckmc);
    }
    if (m_yj) {
        m_yjCode = h.basisCode;
        m_yjBianhao = h.basisNumber;
        TxtFZHS_YJBH->setText(m_yjBianhao);
    }
}

void DocumentControlBase::showLine(int row, const StoredLine& s)
{
    DocumentLine line(m_kind.slotCount);
    // Must come before the stored values: a new line has its flags off and its slots unnamed, so
    // without the template the partner, bank, project and dimension items below would be passed
    // over.
    line.takeTemplate(m_lines.templateRow());
    line.PingZhong = s.goods;
    line.BZ_pingzhong = s.catalogueName;
    line.BZ_txm = s.barCode;
    line.BZ_zjm = s.mnemonic;
    line.GuiGe = s.guiGe;
    line.XingHao = s.model;
    line.JLdw = s.unit;
    line.SL = s.quantity;
    line.DJ = s.price;
    // A kind without gain/loss and bonus price neither shows nor takes what the table holds there.
    if (m_kind.hasGainLoss()) {
        line.YK = s.gainLoss;
        line.JCJG = s.bonusPrice;
    }
    line.JinE = s.amount;
    line.BeiZhu = s.remark;
    // The stored line's own stock flag replaces the one taken from the template.
    line.PZKC = s.stock;
    line.PZCKID = s.warehouse;
    line.PZCKMC = s.warehouseName;
    if (line.PZwldw) {
        line.pzwldw_ID = s.partner;
        line.pzwldwmc = s.partnerName;
    }
    if (line.pzyhkm) {
        line.pzyhkm_ID = s.bankCode;
        line.pzYHkm_mc = s.bankName;
    }
    if (line.PZxmhs) {
        line.PZItem = s.project;
        line.PZxmhsmc = s.projectName;
    }
    for (int j = 1; j <= m_cCount; ++j) {
        const StoredItem* item = storedItemOf(s.items, line.dims[j].field);
        line.dims[j].id = item ? item->id : 0;
        line.dims[j].item = item ? item->name : QString();
    }
    // The quantity total includes the gain or loss: 100 with a gain/loss of -2 adds 98.
    m_hjSl += line.SL + line.YK;
    m_hjJe += line.JinE;
    // The line is moved away here, so the totals have to be added before, and showValues reads the
    // stored copy by its row.
    m_lines.append(std::move(line));
    m_lines.showValues(row);
}

// The line boxes and the line dimension grid show line `row`.
void DocumentControlBase::showLineBoxes(int row)
{
    if (row < 1 || row > m_lines.count())
        return;
    DocumentLine& line = m_lines.at(row);
    // Takes the template's flags and definitions again before they are read; the chosen items are
    // not part of that. Each box the line does not use is then blanked, so nothing from the line
    // shown before stays visible.
    line.takeTemplate(m_lines.templateRow());
    TxtFZHS_CKMC->setText(PZKC(row) ? line.PZCKMC : QString());
    TxtFZHS_WL->setText(line.PZwldw ? line.pzwldwmc : QString());
    TxtFZHS_YH->setText(line.pzyhkm ? line.pzyhkm_ID : QString());
    TxtFZHS_Yhmc->setText(line.pzyhkm ? line.pzYHkm_mc : QString());
    TxtFZHS_XM->setText(line.PZxmhs ? line.PZxmhsmc : QString());
    for (int j = 1; j <= m_cCount; ++j)
        setGridName(*FZHSGrid, line.dims[j].name, line.dims[j].item);
    // The position among the lines, such as "2/5".
    lblH->setText(QStringLiteral("%1/%2").arg(row).arg(m_lines.count()));
}

void DocumentControlBase::setGridName(ui::FlexGrid& grid, const QString& name, const QString& item)
{
    // GridFin gives 0 when no row has the name, which also keeps row 0 from being overwritten; a
    // name the template does not show is silently passed over.
    if (const int r = GridFin(grid, name, 0))
        grid.setTextMatrix(r, 1, item);
}

// Drops what stands in the cell editor, where EditDanju(false) first lets MxGrid_LeaveCell deal
// with it. Values already taken into the lines are not put back; showing a document again does
// that.
void DocumentControlBase::stopEntry()
{
    EditFlag = false;
    Text1->clear();
    m_editor->hide();
    refusedCell.clear();
    ButtonCMD->hide();
}

} // namespace qm::documents
