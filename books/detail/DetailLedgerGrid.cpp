#include "books/detail/DetailLedgerGrid.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace qm::books {

namespace {

QString amountCell(const std::optional<Figure>& value)
{
    return value ? value->to<2>().text() : QString();
}

QString quantityCell(const std::optional<Figure>& value)
{
    return value ? value->to<2>().fixedText() : QString();
}

} // namespace

QString DetailLedgerGrid::dateText(const QDate& date)
{
    return ledgerDateText(date);
}

QDate DetailLedgerGrid::dateOf(const QString& text)
{
    return ledgerDateOf(text);
}

void DetailLedgerGrid::buildHeader(ui::FlexGrid& grid, int fixedColumns)
{
    grid.clear();
    grid.setRows(2);
    grid.setCols(kColumns);
    grid.setFixedRows(1);
    grid.setFixedCols(fixedColumns);
    grid.setRowHeight(0, ui::twips(500));
    struct Head {
        const char16_t* text;
        int width;
        Qt::Alignment alignment;
    };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Head heads[kColumns] = {{u"日  期", 1500, Qt::AlignLeft | Qt::AlignVCenter},
                                  {u"凭证号", 800, Qt::AlignCenter},
                                  {u"摘  要", 3200, Qt::AlignLeft | Qt::AlignVCenter},
                                  {u"计量单位", 1000, Qt::AlignCenter},
                                  {u"借方金额", 1500, right},
                                  {u"借方数量", 1500, right},
                                  {u"贷方金额", 1500, right},
                                  {u"贷方数量", 1500, right},
                                  {u"方向", 300, right},
                                  {u" 余  额 ", 1500, right},
                                  {u" 余  量 ", 1500, right}};
    for (int c = 0; c < kColumns; ++c) {
        grid.setTextMatrix(0, c, QString::fromUtf16(heads[c].text));
        grid.setColWidth(c, ui::twips(heads[c].width));
        grid.setColAlignment(c, heads[c].alignment);
        grid.setFixedAlignment(c, Qt::AlignCenter);
    }
}

QStringList DetailLedgerGrid::cells(const LedgerRow& row, const QString& direction, bool unnumberedAmounts)
{
    const QString dir = direction.leftJustified(2, u' ', true);
    const QString unit = QStringLiteral("RMB");
    const QString balance = row.balance.to<2>().text();
    switch (row.kind) {
    case LedgerRowKind::Opening:
        return {{}, {}, row.summary, unit, {}, {}, {}, {}, dir, balance, row.quantityBalance.to<2>().fixedText()};
    case LedgerRowKind::Line: {
        const bool numbered = row.cerId > 0;
        const bool amounts = numbered || unnumberedAmounts;
        const Movement& m = row.movement;
        return {dateText(row.date),
                numbered ? QString::number(row.cerId) : QString(),
                row.summary,
                unit,
                amounts ? amountCell(m.debit) : QString(),
                amounts ? quantityCell(m.debitQuantity) : QString(),
                amounts ? amountCell(m.credit) : QString(),
                amounts ? quantityCell(m.creditQuantity) : QString(),
                dir,
                balance,
                row.quantityBalance.to<2>().fixedText()};
    }
    case LedgerRowKind::MonthTotal:
    case LedgerRowKind::YearTotal:
        break;
    }
    const Movement& m = row.movement;
    // The totals of a period without lines write every total as an amount and the quantity
    // balance as a plain number.
    auto quantity = [&row](const std::optional<Figure>& v) { return row.emptyPeriod ? amountCell(v) : quantityCell(v); };
    return {dateText(row.date), {}, row.summary, unit, amountCell(m.debit), quantity(m.debitQuantity), amountCell(m.credit),
            quantity(m.creditQuantity), dir, balance,
            row.emptyPeriod ? row.quantityBalance.plainText() : row.quantityBalance.to<2>().fixedText()};
}

void DetailLedgerGrid::fill(ui::FlexGrid& grid, const Ledger& ledger, bool quantities, int fixedColumns, bool unnumberedAmounts)
{
    buildHeader(grid, fixedColumns);
    if (!quantities)
        for (int c : {DebitQuantity, CreditQuantity, QuantityBalance})
            grid.setColWidth(c, 0);
    grid.setRedraw(false);
    grid.setRows(1 + std::max(1, static_cast<int>(ledger.rows.size())));
    for (int r = 0; r < ledger.rows.size(); ++r) {
        const QStringList texts = cells(ledger.rows.at(r), ledger.direction, unnumberedAmounts);
        for (int c = 0; c < kColumns; ++c)
            grid.setTextMatrix(r + 1, c, texts.at(c));
    }
    grid.setRedraw(true);
}

} // namespace qm::books
