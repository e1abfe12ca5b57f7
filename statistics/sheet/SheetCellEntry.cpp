// Cell entry, the same in every part: the editor opened over a cell and filled from the row, its
// keys and its character filter, the commit when the cell is left, the row's groupings when a row
// is entered, and the picker button of the part whose rows the user names.

#include "statistics/sheet/SheetControlBase.h"

#include "platform/db/Connection.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "statistics/sheet/IndicatorLookup.h"
#include "statistics/sheet/SheetPickers.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QValidator>

namespace qm::statistics {

namespace {

constexpr int kEditorLength = 50;

bool valueColumn(int col)
{
    return SheetRow::valueColumnOf(col) >= 0;
}

bool valueCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
}

// A value cell's editor keeps digits, the point and the minus sign however text arrives, typed or
// pasted into it: grouping commas and letters go.
class ValueTextFilter final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        QString kept;
        int keptBefore = 0;
        for (int i = 0; i < input.size(); ++i) {
            if (!valueCharacter(input.at(i)))
                continue;
            kept += input.at(i);
            if (i < pos)
                ++keptBefore;
        }
        input = kept;
        pos = keptBefore;
        return Acceptable;
    }
};

} // namespace

QLineEdit* SheetControlBase::editorOf(SheetPart::Kind kind) const
{
    return kind == SheetPart::Kind::Fixed ? Text1 : Text2;
}

ui::CellEditor& SheetControlBase::cellEditorOf(SheetPart::Kind kind) const
{
    return kind == SheetPart::Kind::Fixed ? *m_fixedEditor : *m_freeEditor;
}

std::optional<SheetPart::Kind> SheetControlBase::namedPart() const
{
    if (!m_model)
        return std::nullopt;
    for (const SheetPart::Kind kind : m_model->layout().parts())
        if (!m_model->layout().fromTemplate(kind))
            return kind;
    return std::nullopt;
}

std::optional<SheetPart::Kind> SheetControlBase::rowsPart() const
{
    if (const std::optional<SheetPart::Kind> named = namedPart())
        return named;
    if (m_model && m_model->layout().kind() == SheetLayout::Kind::Fixed)
        return SheetPart::Kind::Fixed;
    return std::nullopt;
}

int SheetControlBase::currentRow(SheetPart::Kind kind) const
{
    const int row = gridOf(kind)->row();
    return m_model && m_model->hasPart(kind) && row >= 1 && row <= m_model->part(kind).lastRow() ? row : 0;
}

// Opens the editor on the current cell, filled from the row and open for typing where the row
// takes the column.
void SheetControlBase::Grid_Click(SheetPart::Kind kind)
{
    if (refusedCell.reopen())
        return;
    QLineEdit& editor = *editorOf(kind);
    // A click that leaves the cell current (below the last row, on a caption) finds the editor
    // still open over it: what was typed stays there, stored when the cell is left. Any move to
    // another cell has stored and closed it.
    const std::optional<QString> typed =
        editor.isHidden() || editor.isReadOnly() ? std::nullopt : std::optional<QString>(editor.text());
    editor.setMaxLength(kEditorLength);
    const int r = currentRow(kind);
    if (r == 0 || !editor.isEnabled() || !editing())
        return;
    ui::FlexGrid& grid = *gridOf(kind);
    ui::CellEditor& cell = cellEditorOf(kind);
    const SheetRow& row = model().part(kind).row(r);
    const int c = grid.col();
    const bool named = namedPart() == kind;
    bool open = true;
    QString text;
    cell.hideButton();
    editor.setValidator(nullptr);
    switch (c) {
    case 0:
        text = row.name;
        open = named;
        break;
    case 1:
        text = row.code;
        open = named;
        break;
    case 2:
        text = row.unit;
        open = named;
        break;
    case SheetRow::kFlagColumn:
        open = row.active() && !row.indicator();
        if (open) {
            editor.setMaxLength(row.flagLength());
            text = row.flagText.toUpper().left(row.flagLength());
        }
        break;
    case SheetRow::kRemarkColumn: text = row.remark; break;
    default:
        open = row.active() && row.indicator() && row.isOpen(SheetRow::valueColumnOf(c));
        text = open ? row.value(SheetRow::valueColumnOf(c)).plainText() : QStringLiteral("-");
        if (open) {
            if (!m_valueFilter)
                m_valueFilter = new ValueTextFilter(this);
            editor.setValidator(m_valueFilter);
        }
        break;
    }
    editor.setText(open && typed ? *typed : text);
    editor.setReadOnly(!open);
    editor.setAlignment(valueColumn(c) ? Qt::AlignRight : Qt::AlignLeft);
    cell.place();
    if (open && !typed && (valueColumn(c) || c == SheetRow::kFlagColumn))
        editor.selectAll();
    if (c == 0 && named)
        cell.showButton();
    if (named) {
        if (r > 1)
            FLMove[0]->setEnabled(true);
        if (r < model().part(kind).lastRow())
            FLMove[1]->setEnabled(true);
    }
}

// Stores what the open editor holds into the row, through the one commit of a cell, and hides
// the editor; a hidden editor stores nothing.
void SheetControlBase::Grid_LeaveCell(SheetPart::Kind kind)
{
    QLineEdit& editor = *editorOf(kind);
    if (editor.isHidden())
        return;
    const QString text = editor.text();
    const bool typed = !editor.isReadOnly();
    const int r = currentRow(kind);
    const int c = gridOf(kind)->col();
    cellEditorOf(kind).hide();
    if (r == 0 || !typed || !editing())
        return;
    StoreIndicatorLookup lookup(connection(), pickers());
    try {
        model().commit(kind, r, c, text, &lookup);
    } catch (const core::MoneyError&) {
        // The row and the totals keep what they held; the cell shows what was typed, the editor
        // comes back to it, and the message names the column the value was typed into.
        refusedCell.refuse(cellEditorOf(kind), r, c, text);
        ui::message(cellFault(kind, r, c, text.trimmed()), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok,
                    QStringLiteral("警告"), this);
        return;
    }
    refusedCell.taken();
    paintRow(kind, r);
    refreshTotals();
}

// A row entered shows its groupings; in the part that carries them it takes the type's grouping
// set-up first.
void SheetControlBase::Grid_EnterCell(SheetPart::Kind kind)
{
    const int r = currentRow(kind);
    if (r == 0)
        return;
    gridOf(kind)->setTag(QString::number(r));
    if (kind != groupedPart())
        return;
    SheetPart& part = model().part(kind);
    part.setUpGroupings(part.row(r));
    showRowGroupings(r);
}

// Scrolling drops what the editor holds.
void SheetControlBase::Grid_Scroll(SheetPart::Kind kind)
{
    cellEditorOf(kind).hide();
    refusedCell.drop();
}

void SheetControlBase::moveTo(SheetPart::Kind kind, int row, int col)
{
    ui::FlexGrid& grid = *gridOf(kind);
    grid.setRow(row);
    grid.setCol(col);
    Grid_Click(kind);
}

// The editor's keys: Enter and the arrows move over the grid; in the part whose rows the user
// adds, Enter or Down past a last row with content add a row and Up on an empty last row drops
// it; F1 is the picker button; any other key may be a command.
void SheetControlBase::Text_KeyDown(SheetPart::Kind kind, int& KeyCode, int Shift)
{
    ui::FlexGrid& grid = *gridOf(kind);
    QLineEdit& editor = *editorOf(kind);
    const bool grows = namedPart() == kind;
    const int r = grid.row();
    const int c = grid.col();
    const int last = grid.rows() - 1;
    const auto lastRowBlank = [&] {
        Grid_LeaveCell(kind);
        const int n = currentRow(kind);
        return n == 0 || model().part(kind).row(n).isBlank();
    };
    switch (KeyCode) {
    case 13:
        if (c < SheetRow::kColumns - 1) {
            moveTo(kind, r, c + 1);
        } else if (r < last) {
            Grid_LeaveCell(kind);
            moveTo(kind, r + 1, 0);
        } else if (grows && !lastRowBlank()) {
            AddFL(false);
        } else {
            Grid_LeaveCell(kind);
            moveTo(kind, r, 0);
        }
        break;
    case 37:
        if (c > 0)
            moveTo(kind, r, c - 1);
        break;
    case 38:
        if (r <= 1)
            break;
        if (grows && r == last && lastRowBlank()) {
            DelFL(false);
            break;
        }
        moveTo(kind, r - 1, c);
        break;
    case 39:
        if (c < SheetRow::kColumns - 1) {
            if (editor.cursorPosition() < editor.text().size())
                return; // the caret moves within the text
            moveTo(kind, r, c + 1);
        } else {
            moveTo(kind, r < last ? r + 1 : r, 0);
        }
        break;
    case 40:
        if (r < last)
            moveTo(kind, r + 1, c);
        else if (grows && !lastRowBlank())
            AddFL(false);
        break;
    case 112: ButtonCMD_Click(); break;
    default: KeyToToolCommand(KeyCode, Shift); return;
    }
    KeyCode = 0;
    // A key that committed the cell and moved nowhere leaves the editor open on it.
    if (editor.isHidden())
        Grid_Click(kind);
}

// Value cells take digits, the point, the minus sign and Backspace only.
void SheetControlBase::Text_KeyPress(SheetPart::Kind kind, int& KeyAscii)
{
    if (!valueColumn(gridOf(kind)->col()) || KeyAscii == 8)
        return;
    if (KeyAscii > 0 && !valueCharacter(QChar(KeyAscii)))
        KeyAscii = 0;
}

// The picker button (and F1 in either editor): the indicator of the current row of the part whose
// rows the user names or, on a sheet of template rows alone, of the template row.
void SheetControlBase::ButtonCMD_Click()
{
    const std::optional<SheetPart::Kind> kind = rowsPart();
    if (!kind)
        return;
    const int r = currentRow(*kind);
    if (r == 0)
        return;
    QLineEdit& editor = *editorOf(*kind);
    editor.setEnabled(false);
    if (gridOf(*kind)->col() == 0) {
        if (const std::optional<IndicatorRow> item = pickers().chooseIndicator(IndicatorFilter{true, {}})) {
            model().pick(*kind, r, *item);
            editor.setText(model().part(*kind).row(r).name);
            paintRow(*kind, r);
            showRowGroupings(r);
            refreshTotals();
        }
    }
    editor.setEnabled(true);
    if (!editor.isHidden())
        editor.setFocus();
}

} // namespace qm::statistics
