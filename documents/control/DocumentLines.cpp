#include "documents/control/DocumentLines.h"

#include "core/FixedProduct.h"
#include "documents/control/LineNumberCells.h"

#include <stdexcept>

namespace qm::documents {

void DocumentLine::takeTemplate(const DocumentLine& t)
{
    PZwldw = t.PZwldw;
    pzyhkm = t.pzyhkm;
    PZxmhs = t.PZxmhs;
    if (dims.size() < t.dims.size())
        dims.resize(t.dims.size());
    for (int j = 1; j < t.dims.size(); ++j) {
        dims[j].on = t.dims[j].on;
        dims[j].field = t.dims[j].field;
        dims[j].name = t.dims[j].name;
    }
}

DocumentLines::DocumentLines(int slotCount) : m_slots(slotCount), m_rows{DocumentLine(slotCount), DocumentLine(slotCount)}
{
}

DocumentLine& DocumentLines::at(int row)
{
    if (row < 0 || row > count())
        throw std::out_of_range("document line out of range");
    return m_rows[row];
}

const DocumentLine& DocumentLines::at(int row) const
{
    if (row < 0 || row > count())
        throw std::out_of_range("document line out of range");
    return m_rows[row];
}

const LineDimension& DocumentLines::dim(int row, int index) const
{
    const DocumentLine& line = at(row);
    if (index < 0 || index > m_slots)
        throw std::out_of_range("dimension slot out of range");
    return line.dims[index];
}

void DocumentLines::cutToTemplate()
{
    m_rows.resize(1);
}

DocumentLine DocumentLines::emptyLine() const
{
    DocumentLine line(m_slots);
    line.takeTemplate(m_rows[0]);
    return line;
}

void DocumentLines::insert(int row, DocumentLine line)
{
    if (row < 1 || row > count() + 1)
        throw std::out_of_range("document line out of range");
    m_rows.insert(row, std::move(line));
}

void DocumentLines::remove(int row)
{
    if (row < 1 || row > count())
        throw std::out_of_range("document line out of range");
    m_rows.remove(row);
}

void DocumentLines::exchange(int a, int b)
{
    std::swap(at(a), at(b));
}

void DocumentLines::resetLines(int n)
{
    cutToTemplate();
    for (int i = 0; i < n; ++i) {
        DocumentLine line(m_slots);
        line.takeTemplate(m_rows[0]);
        m_rows.push_back(std::move(line));
    }
}

namespace {

// A typed number as its cell shows it: the value the line took (a half to even, as a pasted
// number) with every place of its column; a text that is no number (an emptied cell among them)
// stays as it is and keeps none.
template <class T>
core::GridCell typedCell(const QString& t, T taken)
{
    return T::parse(t) ? enteredNumberCell(taken) : core::GridCell(t);
}

// A number read as the entry brought it: a pasted one may carry thousands separators ("1,234.5"
// is 1234.5); either is its leading number ("12kg" is 12), 0 when it begins with none.
template <class T>
T enteredNumber(const QString& t, DocumentLines::Entry entry)
{
    const QString text = entry == DocumentLines::Entry::Pasted ? QString(t).remove(u',') : t;
    return T::fromText(text, core::HalfRounding::ToEven);
}

// The number member behind a number field, and its cell as the entry shows it.
template <class T>
void takeNumber(T& member, core::GridCell& cell, const QString& t, DocumentLines::Entry entry)
{
    member = enteredNumber<T>(t, entry);
    if (entry == DocumentLines::Entry::Typed)
        cell = typedCell(t, member);
    else // an empty pasted cell stays empty: it holds nothing, as an emptied typed cell
        cell = t.trimmed().isEmpty() ? core::GridCell() : enteredNumberCell(member);
}

} // namespace

QString* DocumentLines::textOf(DocumentLine& line, LineField field)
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

void DocumentLines::commit(int row, LineField field, const QString& text, Entry entry)
{
    DocumentLine& line = at(row);
    if (QString* member = textOf(line, field)) {
        *member = text;
        line.cell(field) = text;
        return;
    }
    // A typed number goes in whole or not at all: a value, an amount or a total beyond what holds
    // it leaves the line as it was.
    DocumentLine taken = line;
    takeNumberField(taken, field, text, entry);
    std::swap(line, taken);
    if (entry == Entry::Pasted)
        return;
    try {
        totals();
    } catch (const core::MoneyError&) {
        std::swap(line, taken);
        throw;
    }
}

void DocumentLines::takeNumberField(DocumentLine& line, LineField field, const QString& text, Entry entry)
{
    core::GridCell& cell = line.cell(field);
    switch (field) {
    case LineField::SL: takeNumber(line.SL, cell, text, entry); break;
    case LineField::YK: takeNumber(line.YK, cell, text, entry); break;
    case LineField::DJ: takeNumber(line.DJ, cell, text, entry); break;
    case LineField::JCJG: takeNumber(line.JCJG, cell, text, entry); break;
    default: takeNumber(line.JinE, cell, text, entry); return;
    }
    if (entry == Entry::Pasted)
        return;
    line.JinE = core::productOf<core::Money>(line.DJ + line.JCJG, line.SL + line.YK);
    line.cell(LineField::JinE) = enteredNumberCell(line.JinE);
}

void DocumentLines::paste(int top, const QVector<LineField>& fields, const QVector<QStringList>& block)
{
    if (top < 1)
        throw std::out_of_range("document line out of range");
    while (count() < top + block.size() - 1)
        append(emptyLine());
    for (int i = 0; i < block.size(); ++i)
        for (int j = 0; j < block[i].size() && j < fields.size(); ++j)
            commit(top + i, fields[j], block[i][j], Entry::Pasted);
}

void DocumentLines::showValues(int row)
{
    DocumentLine& l = at(row);
    const auto number = [](auto value) { return storedNumberCell(value); };
    l.cell(LineField::PingZhong) = l.PingZhong;
    l.cell(LineField::GuiGe) = l.GuiGe;
    l.cell(LineField::XingHao) = l.XingHao;
    l.cell(LineField::JLdw) = l.JLdw;
    l.cell(LineField::SL) = number(l.SL);
    l.cell(LineField::YK) = number(l.YK);
    l.cell(LineField::DJ) = number(l.DJ);
    l.cell(LineField::JCJG) = number(l.JCJG);
    l.cell(LineField::JinE) = number(l.JinE);
    l.cell(LineField::BeiZhu) = l.BeiZhu;
}

DocumentLines::Totals DocumentLines::totals() const
{
    Totals t;
    for (int n = 1; n <= count(); ++n) {
        const DocumentLine& l = at(n);
        t.quantity += l.SL + l.YK;
        t.amount += l.JinE;
        // A line without price and quantity (a charge) is no main goods.
        if (!((l.DJ + l.JCJG).isZero() && (l.SL + l.YK).isZero()))
            t.mainAmount += l.JinE;
    }
    return t;
}

} // namespace qm::documents
