// Whole lines added, deleted and moved, and blocks of cells copied, cut and pasted: the lines
// change, and the grid shows them again.

#include "documents/control/DocumentControlBase.h"

#include "platform/ui/CellEditor.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"

#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace qm::documents {

namespace {

const QString kBrowseRefusal = QStringLiteral("当前记录处于浏览状态!");

} // namespace

void DocumentControlBase::AddFL(bool isDZY)
{
    if (!EditFlag) {
        ui::message(kBrowseRefusal, ui::Icon::Exclamation);
        return;
    }
    MxGrid_LeaveCell();
    if (refusedCell.reopen())
        return;
    if (m_lines.count() == 0) {
        m_lines.resetLines(1);
        paintLines();
        MxGrid->setRow(1);
        MxGrid->setCol(0);
    } else {
        const int at = std::clamp(MxGrid->row(), 1, m_lines.count());
        const int last = m_lines.count() + 1;
        if (isDZY) {
            // The lines below move down and show their values afresh.
            m_lines.insert(at, m_lines.emptyLine());
            for (int r = at + 1; r <= last; ++r)
                m_lines.showValues(r);
            paintLines();
            MxGrid->setTopRow(last > 6 ? last - 5 : 1);
            MxGrid->setRow(at);
        } else {
            m_lines.append(m_lines.emptyLine());
            paintLines();
            MxGrid->setRow(last);
        }
        MxGrid->setCol(0);
    }
    MxGrid_RowColChange();
    askHeaderPickers();
    MxGrid->setCol(0);
    MxGrid_Click();
    DocumentLine& line = m_lines.at(MxGrid->row());
    line.PZKC = false;
    line.PZCKID = 0;
    TxtFZHS_CKMC->clear();
    askLinePickers(false);
}

void DocumentControlBase::DelFL(bool isTS)
{
    if (!EditFlag) {
        ui::message(kBrowseRefusal, ui::Icon::Exclamation);
        return;
    }
    MxGrid_LeaveCell();
    if (refusedCell.reopen())
        return;
    const int row = MxGrid->row();
    if (isTS
        && ui::message(QStringLiteral("您真的要删除 第<%1>行 分录吗？").arg(row), ui::Icon::Question, ui::Buttons::YesNo,
                       ui::Answer::No)
               != ui::Answer::Yes)
        return;
    if (m_lines.count() <= 1) {
        ui::message(QStringLiteral("最后一条分录不允许删除!"), ui::Icon::Exclamation);
        return;
    }
    if (row < 1 || row > m_lines.count())
        return;
    m_lines.remove(row);
    paintLines();
    refreshTotals(TotalsForm::FourPlaces);
    if (row > 1) {
        MxGrid->setRow(row - 1);
    } else {
        MxGrid->setRow(1);
        MxGrid->setCol(0);
    }
    MxGrid_RowColChange();
    MxGrid_LeaveCell();
    MxGrid->setFocus();
    MxGrid_Click();
}

void DocumentControlBase::exchangeLines(int a, int b)
{
    m_lines.exchange(a, b);
    writeRowCells(a);
    writeRowCells(b);
}

void DocumentControlBase::FLMove_Click(int Index)
{
    m_editor->hide();
    refusedCell.drop();
    const int row = MxGrid->row();
    const int last = m_lines.count();
    if (row < 1 || row > last)
        return;
    if (Index == 0) {
        FLMove[1]->setEnabled(true);
        if (row == 1) {
            FLMove[0]->setEnabled(false);
        } else {
            exchangeLines(row - 1, row);
            MxGrid->setRow(row - 1);
        }
    } else {
        if (row == last)
            FLMove[1]->setEnabled(false);
        FLMove[0]->setEnabled(true);
        if (row < last) {
            exchangeLines(row, row + 1);
            MxGrid->setRow(row + 1);
        }
    }
    if (MxGrid->row() < MxGrid->topRow())
        MxGrid->setTopRow(MxGrid->row());
    MxGrid->setFocus();
}

void DocumentControlBase::copy_Click()
{
    ui::clearClipboard();
    ui::setClipboardText(MxGrid->clip() + u'\r');
}

// Cut and paste change lines, so they act only while the document is entered or edited: a
// document shown for browsing or audit is never changed on screen without being stored.
void DocumentControlBase::cut_Click()
{
    if (m_lines.count() == 0 || !EditFlag)
        return;
    copy_Click();
    m_editor->hide();
    refusedCell.drop();
    const int r0 = std::max(1, std::min(MxGrid->row(), MxGrid->rowSel()));
    const int r1 = std::min(m_lines.count(), std::max(MxGrid->row(), MxGrid->rowSel()));
    const int c0 = std::min(MxGrid->col(), MxGrid->colSel());
    const int c1 = std::max(MxGrid->col(), MxGrid->colSel());
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            commitCell(r, c, QString());
    // The cells cut show nothing, whatever their lines hold now.
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            setCell(r, m_kind.fieldAt(c), {});
    refreshTotals(TotalsForm::Cells);
}

// A block pasted goes into the lines as typed, cell by cell from the current cell: no goods
// lookup and no amount arithmetic; lines are added to take every row, and the block is selected.
void DocumentControlBase::paste_Click()
{
    const QString text = ui::clipboardText();
    const int top = MxGrid->row();
    if (!EditFlag || text.isEmpty() || top < 1)
        return;
    m_editor->hide();
    refusedCell.drop();
    const ui::ClipSize size = ui::clipSize(text);
    const int left = MxGrid->col();
    const int right = std::min(left + size.cols - 1, m_kind.lastColumn());
    QVector<LineField> fields;
    for (int c = left; c <= right; ++c)
        fields << m_kind.fieldAt(c);
    m_lines.paste(top, fields, ui::clipRows(text));
    paintLines();
    const int bottom = top + size.rows - 1;
    for (int r = top; r <= bottom; ++r)
        for (const LineField field : fields)
            showCell(r, field);
    MxGrid->setRowSel(bottom);
    MxGrid->setColSel(right);
    MxGrid_EnterCell();
    MxGrid_RowColChange();
    refreshTotals(TotalsForm::Plain);
    Text1->setText(m_lines.at(top).cell(m_kind.fieldAt(left)).text);
}

} // namespace qm::documents
