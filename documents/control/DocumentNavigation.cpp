// Walking the line grid: the editor laid over the cell clicked, what entering a cell shows of its
// line, the editor's keys, the context menu and the goods button.

#include "documents/control/DocumentControlBase.h"

#include "core/ColumnLimit.h"
#include "documents/common/BillTypeRecord.h"
#include "documents/control/DocumentPickers.h"
#include "documents/control/LineNumberCells.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NumberKeys.h"
#include "platform/ui/TextLimit.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace qm::documents {

namespace {

enum EditorKey { kKeyEnter = 13, kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40, kKeyF1 = 112 };

bool numericField(LineField f)
{
    return f == LineField::SL || f == LineField::YK || f == LineField::DJ || f == LineField::JCJG || f == LineField::JinE;
}

// The column of the line table a text field is saved into.
QString lineColumnOf(LineField f)
{
    switch (f) {
    case LineField::PingZhong: return QStringLiteral("pingzhong");
    case LineField::GuiGe: return QStringLiteral("guige");
    case LineField::XingHao: return QStringLiteral("xinghao");
    case LineField::JLdw: return QStringLiteral("unit");
    case LineField::BeiZhu: return QStringLiteral("BZ");
    default: return {};
    }
}

} // namespace

void DocumentControlBase::MxGrid_Click()
{
    if (refusedCell.reopen())
        return;
    const int row = MxGrid->row();
    if (row < 1 || row > m_lines.count() || !EditFlag || !Text1->isEnabled())
        return;
    const DocumentLine& line = m_lines.at(row);
    const LineField field = m_kind.fieldAt(MxGrid->col());
    // A click that leaves the cell current (below the last line, on a caption) finds the editor
    // still open over it: what was typed stays there, stored when the cell is left. Any move to
    // another cell has stored and closed it.
    const bool typing = m_editor->isPlaced();
    m_editor->hideButton();
    if (!typing) {
        switch (field) {
        case LineField::PingZhong: Text1->setText(line.PingZhong); break;
        case LineField::GuiGe: Text1->setText(line.GuiGe); break;
        case LineField::XingHao: Text1->setText(line.XingHao); break;
        case LineField::JLdw: Text1->setText(line.JLdw); break;
        case LineField::BeiZhu: Text1->setText(line.BeiZhu); break;
        default: Text1->setText(QString(line.cell(field).text).remove(u',')); break;
        }
    }
    limitEditorToColumn(field);
    m_editor->place();
    // The goods button lies over the editor's right end.
    if (field == LineField::PingZhong)
        m_editor->showButton();
    if (numericField(field) && !typing)
        Text1->selectAll();
}

// A text cell takes no more than its column stores; a number cell is checked by its keys.
void DocumentControlBase::limitEditorToColumn(LineField field)
{
    const QString column = lineColumnOf(field);
    if (column.isEmpty()) {
        ui::TextLimit::apply(*Text1, 0);
        return;
    }
    try {
        core::limitToColumn(*Text1, connection(), BillTypeRecord::lineTable(m_kind.side), column,
                            MxGrid->textMatrix(0, MxGrid->col()));
    } catch (const std::exception&) {
        // Without the database the cell is still edited; leaving it reports the failure.
        ui::TextLimit::apply(*Text1, 0);
    }
}

void DocumentControlBase::MxGrid_EnterCell()
{
    const int row = MxGrid->row();
    if (row < 1 || row > m_lines.count())
        return;
    if (m_kind.fieldAt(MxGrid->col()) == LineField::PingZhong)
        writeGoodsCells(row);
    if (EditFlag)
        refreshTotals(MxGrid->col() >= m_kind.columnOf(LineField::SL) ? TotalsForm::Plain : TotalsForm::Keep);
    showWarehouseBox(row);
    showLineBoxes(row);
}

// The line warehouse box: the line's warehouse, asked for in edit state when a stock goods has
// none; a line without stock goods keeps no warehouse.
void DocumentControlBase::showWarehouseBox(int row)
{
    DocumentLine& line = m_lines.at(row);
    if (line.PZKC) {
        TxtFZHS_CKMC->setToolTip(QStringLiteral("双击修改"));
        TxtFZHS_CKMC->setText(line.PZCKMC);
        if (line.PZCKMC.isEmpty())
            TxtFZHS_CKMC_DblClick();
        return;
    }
    TxtFZHS_CKMC->setToolTip(QString());
    line.PZCKID = 0;
    line.PZCKMC.clear();
    TxtFZHS_CKMC->clear();
}

void DocumentControlBase::MxGrid_RowColChange()
{
    lblH->setText(QStringLiteral("%1/%2").arg(MxGrid->row()).arg(m_lines.count()));
}

void DocumentControlBase::MxGrid_Scroll()
{
    m_editor->hide();
    refusedCell.drop();
}

void DocumentControlBase::MxGrid_MouseDown(int Button, int, int x, int y)
{
    if (MxGrid->row() < 1 || Button != 2)
        return;
    QMenu menu(m_kind.menuTitle, this);
    menu.setObjectName(QStringLiteral("mnuGrid"));
    menu.addActions(actions());
    menu.exec(MxGrid->mapToGlobal(QPoint(x, y)));
}

QAction* DocumentControlBase::addGridCommand(const QString& name, const QString& caption, const QKeySequence& key,
                                             void (DocumentControlBase::*handler)())
{
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    addAction(action);
    return action;
}

void DocumentControlBase::ButtonCMD_Click()
{
    const int row = MxGrid->row();
    if (row < 1 || row > m_lines.count())
        return;
    Text1->setEnabled(false);
    if (m_kind.fieldAt(MxGrid->col()) == LineField::PingZhong) {
        const std::optional<QStringList> chosen = pickers().chooseGoods({m_kind.classes, {}});
        // Non-stock goods on a template that keeps its warehouse in the header are refused
        // before anything is taken.
        if (chosen && chosen->value(11) == u"False" && m_kc) {
            ui::message(QStringLiteral("仓库核算票据，商品为非库存类！"), ui::Icon::Exclamation);
            Text1->setEnabled(true);
            Text1->setFocus();
            return;
        }
        DocumentLine& line = m_lines.at(row);
        if (chosen) {
            const QStringList& c = *chosen;
            line.PingZhong = c.value(1);
            line.BZ_pingzhong = c.value(1).trimmed();
            line.BZ_txm = c.value(2).trimmed();
            line.BZ_zjm = c.value(3).trimmed();
            line.GuiGe = c.value(4);
            line.XingHao = c.value(5);
            line.JLdw = c.value(6);
            line.SL = core::Quantity::fromText(c.value(10));
            line.DJ = core::UnitPrice::fromText(c.value(m_kind.pickerPriceColumn));
            line.PZKC = c.value(11) == u"True" && m_lines.templateRow().PZKC;
            if (line.PZKC) {
                TxtFZHS_CKMC_DblClick();
            } else {
                line.PZCKID = 0;
                line.PZCKMC.clear();
            }
        }
        Text1->setText(line.PingZhong);
        setCell(row, LineField::PingZhong, line.PingZhong);
        setCell(row, LineField::GuiGe, line.GuiGe);
        setCell(row, LineField::XingHao, line.XingHao);
        setCell(row, LineField::JLdw, line.JLdw);
        setCell(row, LineField::SL, storedNumberCell(line.SL));
        setCell(row, LineField::DJ, storedNumberCell(line.DJ));
        if (chosen)
            refreshTotals(TotalsForm::Cells);
    }
    Text1->setEnabled(true);
    Text1->setFocus();
}

// Whether a line holds anything: a text or a number other than 0 (a price cell showing 0 after
// its goods cell was left is no content), or text being typed into it.
bool DocumentControlBase::rowHasText(int row) const
{
    if (m_editor->isPlaced() && MxGrid->row() == row && !Text1->text().isEmpty())
        return true;
    if (row < 1 || row > m_lines.count())
        return false;
    const DocumentLine& l = m_lines.at(row);
    for (const QString* text : {&l.PingZhong, &l.GuiGe, &l.XingHao, &l.JLdw, &l.BeiZhu})
        if (!text->isEmpty())
            return true;
    return !(l.SL.isZero() && l.YK.isZero() && l.DJ.isZero() && l.JCJG.isZero() && l.JinE.isZero());
}

void DocumentControlBase::Text1_KeyDown(int& KeyCode, int Shift)
{
    const int row = MxGrid->row();
    const int col = MxGrid->col();
    const int lastRow = m_lines.count();
    const int lastCol = m_kind.lastColumn();
    switch (KeyCode) {
    case kKeyEnter:
        KeyCode = 0;
        if (col < lastCol) {
            MxGrid->setCol(col + 1);
        } else {
            MxGrid_LeaveCell();
            MxGrid->setCol(0);
            if (row < lastRow) {
                MxGrid->setRow(row + 1);
            } else if (rowHasText(row)) {
                AddFL(false);
                return;
            }
        }
        break;
    case kKeyLeft:
        if (col == 0)
            return;
        KeyCode = 0;
        MxGrid->setCol(col - 1);
        break;
    case kKeyUp:
        if (row <= 1)
            return;
        KeyCode = 0;
        if (row == lastRow && !rowHasText(row)) {
            DelFL(false);
            return;
        }
        MxGrid->setRow(row - 1);
        break;
    case kKeyRight:
        if (col < lastCol) {
            if (Text1->cursorPosition() < Text1->text().size())
                return;
            KeyCode = 0;
            MxGrid->setCol(col + 1);
        } else {
            KeyCode = 0;
            MxGrid->setCol(0);
            if (row < lastRow)
                MxGrid->setRow(row + 1);
        }
        break;
    case kKeyDown:
        KeyCode = 0;
        if (row < lastRow) {
            MxGrid->setRow(row + 1);
        } else {
            if (rowHasText(row))
                AddFL(false);
            return;
        }
        break;
    case kKeyF1:
        KeyCode = 0;
        ButtonCMD_Click();
        return;
    default: FunctionKey(KeyCode, Shift); return;
    }
    MxGrid_Click();
}

// Number cells take digits, the point, the minus sign and Backspace only; a key dropped says why
// beside the cell, without taking the focus from it.
void DocumentControlBase::Text1_KeyPress(int& KeyAscii)
{
    if (!numericField(m_kind.fieldAt(MxGrid->col())))
        return;
    const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
    if (digit || KeyAscii == '.' || KeyAscii == '-' || KeyAscii == 8)
        return;
    const bool typed = KeyAscii >= ' ';
    KeyAscii = 0;
    if (!typed)
        return;
    ui::sayNumbersOnly(*Text1, MxGrid->textMatrix(0, MxGrid->col()));
}

} // namespace qm::documents
