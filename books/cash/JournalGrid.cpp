#include "books/cash/JournalGrid.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace qm::books {

namespace {

QString journalLineAmount(const std::optional<Figure>& value)
{
    return value ? value->plainText() : QString();
}

QString journalFixed(Figure value)
{
    return value.to<2>().fixedText();
}

} // namespace

void JournalGrid::buildHeader(ui::FlexGrid& grid)
{
    grid.clear();
    grid.setRows(2);
    grid.setCols(kColumns);
    grid.setFixedRows(1);
    grid.setFixedCols(4);
    grid.setRowHeight(0, ui::twips(500));
    struct Head {
        const char16_t* text;
        int width;
        Qt::Alignment alignment;
    };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Head heads[kColumns] = {{u"日  期", 1500, Qt::AlignCenter},     {u"凭证号", 500, Qt::AlignCenter},
                                  {u"摘  要", 3200, Qt::AlignLeft | Qt::AlignVCenter},
                                  {u"计量单位", 600, Qt::AlignCenter},  {u"借方金额", 1200, right},
                                  {u"贷方金额", 1200, right},           {u"方向", 300, right},
                                  {u" 余  额 ", 1200, right}};
    for (int c = 0; c < kColumns; ++c) {
        grid.setTextMatrix(0, c, QString::fromUtf16(heads[c].text));
        grid.setColWidth(c, ui::twips(heads[c].width));
        grid.setColAlignment(c, heads[c].alignment);
        grid.setFixedAlignment(c, Qt::AlignCenter);
    }
}

QStringList JournalGrid::cells(const LedgerRow& row, const QString& direction, const QDate& start)
{
    const QString unit = QStringLiteral("RMB");
    const QString balance = journalFixed(row.balance);
    switch (row.kind) {
    case LedgerRowKind::Opening:
        return {ledgerDateText(start), {}, row.summary, unit, {}, {}, direction, balance};
    case LedgerRowKind::Line:
        return {ledgerDateText(row.date),
                row.cerId > 0 ? QString::number(row.cerId) : QString(),
                row.summary,
                unit,
                journalLineAmount(row.movement.debit),
                journalLineAmount(row.movement.credit),
                direction,
                balance};
    case LedgerRowKind::MonthTotal:
    case LedgerRowKind::YearTotal:
        break;
    }
    return {ledgerDateText(row.date), {}, row.summary, unit, journalFixed(row.movement.debit.value_or(Figure())),
            journalFixed(row.movement.credit.value_or(Figure())), direction, balance};
}

void JournalGrid::fill(ui::FlexGrid& grid, const Ledger& ledger, const QDate& start)
{
    buildHeader(grid);
    grid.setRedraw(false);
    grid.setRows(1 + std::max(1, static_cast<int>(ledger.rows.size())));
    for (int r = 0; r < ledger.rows.size(); ++r) {
        const QStringList texts = cells(ledger.rows.at(r), ledger.direction, start);
        for (int c = 0; c < kColumns; ++c)
            grid.setTextMatrix(r + 1, c, texts.at(c));
    }
    grid.setRedraw(true);
}

} // namespace qm::books
