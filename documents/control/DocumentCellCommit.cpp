// Taking the cell editor's text into the line when its cell is left: the goods looked up in the
// catalogue, the other fields through the lines' commit; and the line grid written from the lines,
// which it only shows.

#include "documents/control/DocumentControlBase.h"

#include "documents/control/DocumentPickers.h"
#include "documents/control/LineNumberCells.h"
#include "documents/goods/GoodsQuery.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"

#include <QLineEdit>
#include <QToolButton>

namespace qm::documents {

void DocumentControlBase::MxGrid_LeaveCell()
{
    if (!m_editor->isPlaced())
        return;
    const int row = MxGrid->row();
    const int col = MxGrid->col();
    const QString t = Text1->text();
    m_editor->hide();
    if (row < 1 || row > m_lines.count())
        return;
    try {
        commitCell(row, col, t);
    } catch (const core::MoneyError& refusal) {
        // The line and the totals keep what they held; the cell shows what was typed, and the
        // editor comes back to it.
        refusedCell.refuse(*m_editor, row, col, t);
        ui::showFailure(refusal, this);
        return;
    }
    refusedCell.taken();
}

void DocumentControlBase::commitCell(int row, int col, const QString& t)
{
    const LineField field = m_kind.fieldAt(col);
    if (field == LineField::PingZhong) {
        commitGoods(row, t);
        return;
    }
    m_lines.commit(row, field, t, DocumentLines::Entry::Typed);
    showCell(row, field);
    if (DocumentLines::textOf(m_lines.at(row), field))
        return;
    if (field != LineField::JinE)
        showCell(row, LineField::JinE);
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
            const bool same =
                narrowing && chosen->value(2).trimmed() == line.BZ_txm && chosen->value(1).trimmed() == line.BZ_pingzhong;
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
    setCell(row, LineField::DJ, storedNumberCell(line.DJ));
    setCell(row, LineField::BeiZhu, line.BeiZhu);
    ButtonCMD->hide();
}

// Every cell of a row from its line.
void DocumentControlBase::writeRowCells(int row)
{
    m_lines.showValues(row);
    for (const DocumentColumn& column : m_kind.columns)
        showCell(row, column.field);
}

void DocumentControlBase::setCell(int row, LineField field, const core::GridCell& cell)
{
    m_lines.at(row).cell(field) = cell;
    showCell(row, field);
}

void DocumentControlBase::showCell(int row, LineField field)
{
    const int col = m_kind.columnOf(field);
    if (col < 0)
        return;
    core::setGridCell(*MxGrid, row, col, m_lines.at(row).cell(field));
}

// The grid shows every line as its cells are kept, a row a line.
void DocumentControlBase::paintLines()
{
    MxGrid->setRows(m_lines.count() + 1);
    for (int n = 1; n <= m_lines.count(); ++n)
        for (int c = 0; c < static_cast<int>(m_kind.columns.size()); ++c)
            core::setGridCell(*MxGrid, n, c, m_lines.at(n).cell(m_kind.fieldAt(c)));
}

// The numbers of a document shown (a price to 7 places) show whole, however narrow their column:
// the columns widen here, as the document is shown, and never while a line is entered, so that no
// column moves under the user's typing.
void DocumentControlBase::fitNumberColumns()
{
    for (int c = 0; c < static_cast<int>(m_kind.columns.size()); ++c)
        if (m_kind.columns[c].numeric)
            ui::widenToFit(*MxGrid, {c});
}

void DocumentControlBase::refreshTotals(TotalsForm form)
{
    const auto [quantity, amount, mainAmount] = m_lines.totals();
    switch (form) {
    case TotalsForm::Keep: break;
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
