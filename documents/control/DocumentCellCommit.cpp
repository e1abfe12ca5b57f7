// Taking the cell editor's text into the line when its cell is left: the goods looked up in the
// catalogue, texts kept, numbers rounded as stored, and the line's amount kept equal to what its
// cell shows.

#include "documents/control/DocumentControlBase.h"

#include "core/FixedProduct.h"
#include "documents/control/LineNumberCells.h"
#include "documents/control/DocumentPickers.h"
#include "documents/goods/GoodsQuery.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"

#include <QLineEdit>
#include <QToolButton>

namespace qm::documents {

namespace {

// A typed number as a cell shows it: the value the line took, in its column's one form and kept
// beside the text, so that the cell shows what is stored (a half to even, as a pasted number); a
// text that is no number (an emptied cell among them) stays as it is and keeps none.
template <class T>
core::GridCell typedNumberCell(const QString& t, T taken)
{
    return T::parse(t) ? lineNumberCell(taken) : core::GridCell(t);
}

} // namespace

void DocumentControlBase::MxGrid_LeaveCell()
{
    if (!m_editor->isPlaced())
        return;
    const int row = MxGrid->row();
    const QString t = Text1->text();
    m_editor->hide();
    if (row >= 1 && row <= m_lines.count())
        commitCell(row, MxGrid->col(), t);
}

void DocumentControlBase::commitCell(int row, int col, const QString& t)
{
    const LineField field = m_kind.fieldAt(col);
    if (field == LineField::PingZhong) {
        commitGoods(row, t);
        return;
    }
    if (QString* text = textOf(m_lines.at(row), field)) {
        *text = t;
        setCell(row, field, t);
        return;
    }
    commitNumber(row, field, t);
}

QString* DocumentControlBase::textOf(DocumentLine& line, LineField field)
{
    switch (field) {
    case LineField::PingZhong: return &line.PingZhong;
    case LineField::GuiGe: return &line.GuiGe;
    case LineField::XingHao: return &line.XingHao;
    case LineField::JLdw: return &line.JLdw;
    case LineField::BeiZhu: return &line.BeiZhu;
    default: return nullptr;
    }
}

void DocumentControlBase::commitNumber(int row, LineField field, const QString& t)
{
    DocumentLine& line = m_lines.at(row);
    const auto stored = core::HalfRounding::ToEven;
    switch (field) {
    case LineField::SL:
    case LineField::YK:
        (field == LineField::SL ? line.SL : line.YK) = core::Quantity::fromText(t, stored);
        setCell(row, field, typedNumberCell(t, field == LineField::SL ? line.SL : line.YK));
        break;
    case LineField::DJ:
    case LineField::JCJG:
        (field == LineField::DJ ? line.DJ : line.JCJG) = core::UnitPrice::fromText(t, stored);
        setCell(row, field, typedNumberCell(t, field == LineField::DJ ? line.DJ : line.JCJG));
        break;
    default:
        line.JinE = core::Money::fromText(t, stored);
        setCell(row, field, typedNumberCell(t, line.JinE));
        refreshTotals(TotalsForm::Cells);
        return;
    }
    // The amount is the product the cell shows, so that the line saved is the line seen.
    line.JinE = core::productOf<core::Money>(line.DJ + line.JCJG, line.SL + line.YK);
    setCell(row, LineField::JinE, lineNumberCell(line.JinE));
    refreshTotals(TotalsForm::Cells);
}

void DocumentControlBase::commitGoods(int row, const QString& t)
{
    DocumentLine& line = m_lines.at(row);
    if (t == line.PingZhong || t.isEmpty()) {
        line.PingZhong = t;
        if (t.isEmpty())
            clearGoods(line);
        writeGoodsCells(row);
        return;
    }
    const bool narrowing = line.BZ_pingzhong.contains(t) || line.BZ_zjm.contains(t) || line.BZ_txm.contains(t);
    const GoodsCondition condition{m_kind.classes, t};
    QVector<QStringList> found;
    try {
        found = GoodsQuery::pickerRows(connection(), condition);
    } catch (const std::exception& failure) {
        // The line stays as it was; the cell shows it again.
        ButtonCMD->hide();
        writeGoodsCells(row);
        ui::showFailure(failure, this);
        return;
    }
    if (found.isEmpty()) {
        if (!narrowing) {
            line.PingZhong = t;
            clearGoods(line);
        }
    } else if (found.size() == 1) {
        const QStringList& only = found.front();
        if (!narrowing || only.value(2).trimmed() == t || only.value(1).trimmed() == t) {
            takeGoods(line, only, false);
        } else {
            line.PingZhong = t;
            clearGoods(line);
        }
    } else {
        Text1->setEnabled(false);
        const std::optional<QStringList> chosen = pickers().chooseGoods(condition);
        Text1->setEnabled(true);
        if (chosen) {
            const bool same = narrowing && chosen->value(2).trimmed() == line.BZ_txm
                              && chosen->value(1).trimmed() == line.BZ_pingzhong;
            takeGoods(line, *chosen, same);
        }
    }
    writeGoodsCells(row);
}

// Takes goods from the goods picker's cells (a catalogue row reads the same): the whole goods, or
// only its names and stock flag when the line holds it already.
void DocumentControlBase::takeGoods(DocumentLine& line, const QStringList& cells, bool refreshOnly)
{
    line.PingZhong = cells.value(1).trimmed();
    line.BZ_pingzhong = line.PingZhong;
    line.BZ_txm = cells.value(2).trimmed();
    line.BZ_zjm = cells.value(3).trimmed();
    if (!refreshOnly) {
        line.GuiGe = cells.value(4).trimmed();
        line.XingHao = cells.value(5).trimmed();
        line.JLdw = cells.value(6).trimmed();
        line.BeiZhu = cells.value(7).trimmed();
        line.DJ = core::UnitPrice::fromText(cells.value(m_kind.pickerPriceColumn));
    }
    line.PZKC = cells.value(11) == u"True" && m_lines.templateRow().PZKC;
    line.PZCKID = 0;
    line.PZCKMC.clear();
}

void DocumentControlBase::clearGoods(DocumentLine& line)
{
    line.BZ_pingzhong.clear();
    line.BZ_txm.clear();
    line.BZ_zjm.clear();
    line.GuiGe.clear();
    line.XingHao.clear();
    line.JLdw.clear();
    line.BeiZhu.clear();
    line.DJ = {};
    line.PZKC = false;
    line.PZCKID = 0;
    line.PZCKMC.clear();
}

// The cells a change of goods touches, the remark among them: a remark the goods brought is seen
// before it is saved.
void DocumentControlBase::writeGoodsCells(int row)
{
    const DocumentLine& line = m_lines.at(row);
    setCell(row, LineField::PingZhong, line.PingZhong);
    setCell(row, LineField::GuiGe, line.GuiGe);
    setCell(row, LineField::XingHao, line.XingHao);
    setCell(row, LineField::JLdw, line.JLdw);
    setCell(row, LineField::DJ, lineNumberCell(line.DJ));
    setCell(row, LineField::BeiZhu, line.BeiZhu);
    ButtonCMD->hide();
}

// Every cell of a row from its line.
void DocumentControlBase::writeRowCells(int row)
{
    const DocumentLine& l = m_lines.at(row);
    setCell(row, LineField::PingZhong, l.PingZhong);
    setCell(row, LineField::GuiGe, l.GuiGe);
    setCell(row, LineField::XingHao, l.XingHao);
    setCell(row, LineField::JLdw, l.JLdw);
    setCell(row, LineField::SL, lineNumberCell(l.SL));
    setCell(row, LineField::YK, lineNumberCell(l.YK));
    setCell(row, LineField::DJ, lineNumberCell(l.DJ));
    setCell(row, LineField::JCJG, lineNumberCell(l.JCJG));
    setCell(row, LineField::JinE, lineNumberCell(l.JinE));
    setCell(row, LineField::BeiZhu, l.BeiZhu);
}

void DocumentControlBase::setCell(int row, LineField field, const core::GridCell& cell)
{
    const int col = m_kind.columnOf(field);
    if (col < 0)
        return;
    core::setGridCell(*MxGrid, row, col, cell);
    // A number the control writes (a price to 7 places) shows whole, however narrow its column.
    if (m_kind.columns[col].numeric)
        ui::widenToFit(*MxGrid, col, cell.text);
}

void DocumentControlBase::refreshTotals(TotalsForm form)
{
    core::Quantity quantity;
    core::Money amount;
    core::Money mainAmount;
    for (int n = 1; n <= m_lines.count(); ++n) {
        const DocumentLine& l = m_lines.at(n);
        quantity += l.SL + l.YK;
        amount += l.JinE;
        // A line without price and quantity (a charge) is no main goods.
        if (!((l.DJ + l.JCJG).isZero() && (l.SL + l.YK).isZero()))
            mainAmount += l.JinE;
    }
    switch (form) {
    case TotalsForm::Keep:
        break;
    case TotalsForm::Plain:
        TxtHjSL->setText(quantity.plainText());
        TxtHjJE->setText(amount.plainText());
        break;
    case TotalsForm::Cells:
        TxtHjSL->setText(quantity.fixedText());
        TxtHjJE->setText(amount.fixedText());
        break;
    case TotalsForm::FourPlaces:
        TxtHjSL->setText(quantity.to<4>().fixedText());
        TxtHjJE->setText(amount.to<4>().fixedText());
        break;
    }
    if (m_quantity) {
        m_hjSl = quantity;
        m_hjJe = mainAmount;
        TxtFZHS_SL->setText(quantity.plainText());
        TxtFZHS_JE->setText(mainAmount.plainText());
    } else {
        m_hjSl = {};
        m_hjJe = {};
        TxtFZHS_SL->clear();
        TxtFZHS_JE->clear();
    }
}

} // namespace qm::documents
