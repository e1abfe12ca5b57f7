#include "statistics/sheet/SheetModel.h"

#include "core/NumberText.h"
#include "platform/ui/OneLineTexts.h"
#include "statistics/sheet/IndicatorLookup.h"

#include <stdexcept>

namespace qm::statistics {

SheetModel::SheetModel(SheetLayout layout) : m_layout(layout)
{
    if (layout.hasPart(SheetPart::Kind::Fixed))
        m_fixed.emplace(SheetPart::Kind::Fixed);
    if (layout.hasPart(SheetPart::Kind::Free))
        m_free.emplace(SheetPart::Kind::Free);
}

SheetPart& SheetModel::part(SheetPart::Kind kind)
{
    std::optional<SheetPart>& p = kind == SheetPart::Kind::Fixed ? m_fixed : m_free;
    if (!p)
        throw std::out_of_range("the sheet's layout has no such part");
    return *p;
}

const SheetPart& SheetModel::part(SheetPart::Kind kind) const
{
    const std::optional<SheetPart>& p = kind == SheetPart::Kind::Fixed ? m_fixed : m_free;
    if (!p)
        throw std::out_of_range("the sheet's layout has no such part");
    return *p;
}

bool SheetModel::commit(SheetPart::Kind kind, int n, int column, const QString& typed, IndicatorLookup* lookup, Entry entry)
{
    SheetRow& row = part(kind).row(n);
    // Every cell is one line of text, however it arrived.
    const QString text = ui::OneLineTexts::oneLine(typed);
    // A part the template fills keeps the template's names, codes and units.
    const bool named = !m_layout.fromTemplate(kind);
    switch (column) {
    case SheetRow::kNameColumn:
        if (named)
            commitName(row, text, lookup, entry);
        return true;
    case SheetRow::kCodeColumn:
        if (named)
            row.code = text;
        return true;
    case SheetRow::kUnitColumn:
        if (named)
            row.unit = text;
        return true;
    case SheetRow::kFlagColumn:
        if (!row.active() || row.indicator())
            return text.isEmpty();
        row.flagText = text.left(row.flagLength());
        return text.size() <= row.flagLength();
    case SheetRow::kRemarkColumn: row.remark = text; return true;
    default: break;
    }
    const int k = SheetRow::valueColumnOf(column);
    if (k < 0)
        return true;
    QString number = text;
    number.remove(u',');
    const bool zero = core::leadingDecimal(number).digits.isEmpty();
    // A value pasted into a row still waiting for its indicator opens the typed row's columns.
    if (!zero && entry == Entry::Pasted && named && row.awaitsIndicator())
        row.openTyped();
    if (!row.isOpen(k))
        return zero;
    row.setValue(k, core::Decimal::fromText(number, row.decimals(k), core::HalfRounding::ToEven));
    return true;
}

QVector<PasteFault> SheetModel::paste(SheetPart::Kind kind, int top, int left, const QVector<QStringList>& block,
                                      IndicatorLookup* lookup)
{
    SheetModel draft = *this;
    SheetPart& rows = draft.part(kind);
    if (!m_layout.fromTemplate(kind))
        while (rows.lastRow() < top + block.size() - 1)
            rows.appendRow(SheetRow::untouched());
    QVector<PasteFault> faults;
    const int bottom = std::min(rows.lastRow(), top + static_cast<int>(block.size()) - 1);
    for (int r = top; r <= bottom; ++r) {
        const QStringList& cells = block.at(r - top);
        for (int j = 0; j < cells.size() && left + j < SheetRow::kColumns; ++j) {
            const int column = left + j;
            try {
                if (!draft.commit(kind, r, column, cells.at(j), lookup, Entry::Pasted))
                    faults.append({r, column, cells.at(j).trimmed(), false, rows.row(r).name});
            } catch (const core::MoneyError&) {
                return {{r, column, cells.at(j).trimmed(), true, rows.row(r).name}};
            }
        }
    }
    if (faults.isEmpty())
        *this = std::move(draft);
    return faults;
}

// A name left as it was changes nothing; an emptied one clears the row. Another name is looked up:
// route A edits the name of the row's own indicator (the text lies within its name or mnemonic),
// route B names it anew.
void SheetModel::commitName(SheetRow& row, const QString& text, IndicatorLookup* lookup, Entry entry)
{
    if (text == row.name)
        return;
    if (text.isEmpty()) {
        row.becomeTyped(QString(), false);
        row.templateId = 0;
        row.flagText.clear();
        for (int k = 0; k < SheetRow::kValueColumns; ++k)
            row.setValue(k, core::Decimal());
        return;
    }
    const bool routeA = row.mnemonic.contains(text) || row.chosenName.contains(text);
    const QVector<IndicatorRow> found = lookup ? lookup->matches(text) : QVector<IndicatorRow>{};
    if (found.size() == 1) {
        const IndicatorRow& only = found.first();
        if (!routeA)
            row.takeIndicator(only, only.activeLines, true);
        else if (only.name.trimmed() == text)
            row.takeIndicator(only, true, true);
        else
            row.becomeTyped(text, false);
        return;
    }
    if (found.isEmpty()) {
        // A typed name that names nothing is a heading line; a pasted one keeps the values that
        // come with it.
        if (!routeA)
            row.becomeTyped(text, entry == Entry::Typed);
        return;
    }
    if (entry == Entry::Pasted) {
        row.becomeTyped(text, false);
        return;
    }
    if (const std::optional<IndicatorRow> chosen = lookup->choose(text))
        row.takeIndicator(*chosen, chosen->activeLines, false);
}

void SheetModel::pick(SheetPart::Kind kind, int n, const IndicatorRow& item)
{
    SheetPart& rows = part(kind);
    SheetRow& row = rows.row(n);
    row.takeIndicator(item, item.activeLines, false);
    if (m_layout.fromTemplate(kind)) {
        row.flagItemId = 0;
        row.flagItemName.clear();
        row.categoryItemId = 0;
        row.categoryItemName.clear();
        rows.setUpGroupings(row);
        return;
    }
    for (int k = 0; k < SheetRow::kValueColumns; ++k)
        if (row.isOpen(k))
            row.setValue(k, core::Decimal());
    if (!row.indicator())
        row.flagText.clear();
}

SheetTotals SheetModel::totals() const
{
    return m_editing ? part(m_layout.totalsPart(*this)).totals() : m_stored;
}

} // namespace qm::statistics
