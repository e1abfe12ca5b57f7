/*
 * Keeps the voucher lines and describes how each layout presents them. The source fixed at
 * construction selects one of three layouts: empty, receipts or staged. columns and cells must
 * agree position by position, because the window fills its grid from both and sortBy uses a grid
 * column number to pick the text it compares.
 */
#include "documents/docvouchers/ProposedVoucher.h"

#include <algorithm>

namespace qm::documents {

// The receipts layout has no dimension columns, so pairs passed for it are dropped and
// dimPairCount is 0.
ProposedVoucher::ProposedVoucher(DocumentSource source, QVector<DimensionPair> pairs)
    : m_source(source), m_pairs(source == DocumentSource::Receipts ? QVector<DimensionPair>{} : std::move(pairs))
{
}

int ProposedVoucher::lastDimCol() const
{
    if (!m_source)
        return 4;
    if (*m_source == DocumentSource::Receipts)
        return 7;
    // Columns 0 to 7 are fixed and each pair adds two. With 2 pairs the result is 7 + 4 = 11, and
    // the line ID sits in column 12.
    return kDimBaseCol + 2 * dimPairCount();
}

QVector<ProposalColumn> ProposedVoucher::columns() const
{
    const QString summary = QStringLiteral("摘    要");
    if (!m_source)
        return {{summary, 2000, false},
                {QStringLiteral("科目代码"), 1500, false},
                {QStringLiteral("科目名称"), 2500, false},
                {QStringLiteral("借方金额"), 1400, true},
                {QStringLiteral("贷方金额"), 1400, true}};
    if (*m_source == DocumentSource::Receipts)
        return {{summary, 2000, false},
                {QStringLiteral("科目代码"), 1500, false},
                {QStringLiteral("科目名称"), 2500, false},
                {QStringLiteral("借方金额"), 1400, true},
                {QStringLiteral("贷方金额"), 1400, true},
                {QStringLiteral("现金流量"), 2000, false},
                {QStringLiteral("现金流量id"), 0, true},
                {QStringLiteral("票据号"), 0, false},
                {QString(), 0, false}};
    QVector<ProposalColumn> c = {{summary, 1800, false},
                                 {QStringLiteral("科目代码"), 1500, false},
                                 {QStringLiteral("科目名称"), 2500, false},
                                 {QStringLiteral("借方金额"), 1500, true},
                                 {QStringLiteral("借方数量"), 1200, true},
                                 {QStringLiteral("贷方金额"), 1500, true},
                                 {QStringLiteral("贷方数量"), 1200, true},
                                 {QStringLiteral("单价"), 800, true}};
    // The name column is visible and the ID column beside it has width 0. The first pair takes
    // columns 8 and 9.
    for (const DimensionPair& p : m_pairs) {
        c.push_back({p.title, 1500, true});
        c.push_back({p.field, 0, true});
    }
    c.push_back({QString(), 0, false});
    return c;
}

QStringList ProposedVoucher::cells(int index) const
{
    const ProposedLine& l = m_lines.at(index);
    // Amounts as the totals under the grid show them; quantities and prices in their shortest form.
    if (m_source == DocumentSource::Receipts)
        return {l.summary, l.code,   l.name, l.debit.text(), l.credit.text(), l.cashFlowName, QString::number(l.cashFlowId),
                l.receipt, QString()};
    QStringList c = {l.summary,
                     l.code,
                     l.name,
                     l.debit.text(),
                     l.debitQuantity.plainText(),
                     l.credit.text(),
                     l.creditQuantity.plainText(),
                     l.price.plainText()};
    // A pair that is not set gives two blank cells, not a 0 in the ID column. The loop relies on
    // items holding one entry per pair; fewer would shift the staged ID to the left.
    for (const PairItem& item : l.items) {
        c << item.name << (item.name.isEmpty() ? QString() : QString::number(item.id));
    }
    c << QString::number(l.stagedId);
    return c;
}

// The amounts are added before the line is moved into the list, since it can't be read afterwards.
void ProposedVoucher::append(ProposedLine line)
{
    m_debitTotal += line.debit;
    m_creditTotal += line.credit;
    m_lines.push_back(std::move(line));
}

void ProposedVoucher::remove(int index)
{
    m_lines.removeAt(index);
}

// The order is that of text, not of numbers: a quantity "10" comes before "9". Texts are built
// once per line, before sorting. A column outside the layout yields empty texts and leaves the
// order as it was.
void ProposedVoucher::sortBy(int column)
{
    QVector<std::pair<QString, ProposedLine>> keyed;
    for (int i = 0; i < m_lines.size(); ++i)
        keyed.push_back({cells(i).value(column), m_lines.at(i)});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    for (int i = 0; i < keyed.size(); ++i)
        m_lines[i] = keyed.at(i).second;
}

std::optional<int> ProposedVoucher::firstMarked() const
{
    for (int i = 0; i < m_lines.size(); ++i)
        if (m_lines.at(i).marked)
            return i;
    return std::nullopt;
}

// Amounts, quantities and dimension items stay as they were; only the account and the mark change.
void ProposedVoucher::correct(int index, const QString& code, const QString& name)
{
    ProposedLine& l = m_lines[index];
    l.code = code;
    l.name = name;
    l.marked = false;
}

} // namespace qm::documents
