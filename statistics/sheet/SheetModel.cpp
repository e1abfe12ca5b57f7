#include "statistics/sheet/SheetModel.h"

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


void SheetModel::commit(SheetPart::Kind kind, int n, int column, const QString& text, IndicatorLookup* lookup,
                        Entry entry)
{
    SheetRow& row = part(kind).row(n);
    // A part the template fills keeps the template's names, codes and units.
    const bool named = !m_layout.fromTemplate(kind);
    switch (column) {
    case SheetRow::kNameColumn:
        if (named)
            commitName(row, text, lookup, entry);
        return;
    case SheetRow::kCodeColumn:
        if (named)
            row.code = text;
        return;
    case SheetRow::kUnitColumn:
        if (named)
            row.unit = text;
        return;
    case SheetRow::kFlagColumn:
        if (row.active() && !row.indicator())
            row.flagText = text.left(row.flagLength());
        return;
    case SheetRow::kRemarkColumn:
        row.remark = text;
        return;
    default:
        break;
    }
    const int k = SheetRow::valueColumnOf(column);
    if (k < 0 || !row.isOpen(k))
        return;
    QString number = text;
    number.remove(u',');
    row.setValue(k, core::Decimal::fromText(number, row.decimals(k), core::HalfRounding::ToEven));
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
        if (!routeA)
            row.becomeTyped(text, true);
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
