#include "books/general/GeneralLedgerGrid.h"

#include "core/DateText.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace qm::books {

namespace {

QString generalAmount(const std::optional<Figure>& value)
{
    return value ? value->to<2>().text() : QString();
}

} // namespace

void GeneralLedgerGrid::buildHeader(ui::FlexGrid& grid)
{
    grid.clear();
    grid.setRows(2);
    grid.setCols(kColumns);
    grid.setFixedRows(1);
    grid.setFixedCols(2);
    grid.setRowHeight(0, ui::twips(500));
    struct Head {
        const char16_t* text;
        int width;
        Qt::Alignment alignment;
    };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Head heads[kColumns] = {{u"日  期", 1500, Qt::AlignLeft | Qt::AlignVCenter},
                                  {u"摘  要", 2500, Qt::AlignLeft | Qt::AlignVCenter},
                                  {u"计量单位", 500, Qt::AlignCenter},
                                  {u"借方金额", 2000, right},
                                  {u"贷方金额", 2000, right},
                                  {u"方向", 300, right},
                                  {u" 余  额 ", 2000, right}};
    for (int c = 0; c < kColumns; ++c) {
        grid.setTextMatrix(0, c, QString::fromUtf16(heads[c].text));
        grid.setColWidth(c, ui::twips(heads[c].width));
        grid.setColAlignment(c, heads[c].alignment);
        grid.setFixedAlignment(c, Qt::AlignCenter);
    }
}

QStringList GeneralLedgerGrid::cells(const LedgerRow& row, const QString& direction)
{
    const QString date = row.kind == LedgerRowKind::Opening ? QString() : core::chineseDateText(row.date);
    const bool opening = row.kind == LedgerRowKind::Opening;
    return {date,
            row.summary,
            QStringLiteral("RMB"),
            opening ? QString() : generalAmount(row.movement.debit),
            opening ? QString() : generalAmount(row.movement.credit),
            direction,
            row.balance.to<2>().text()};
}

void GeneralLedgerGrid::fill(ui::FlexGrid& grid, const Ledger& ledger)
{
    buildHeader(grid);
    grid.setRedraw(false);
    grid.setRows(1 + std::max(1, static_cast<int>(ledger.rows.size())));
    for (int r = 0; r < ledger.rows.size(); ++r) {
        const QStringList texts = cells(ledger.rows.at(r), ledger.direction);
        for (int c = 0; c < kColumns; ++c)
            grid.setTextMatrix(r + 1, c, texts.at(c));
    }
    grid.setRedraw(true);
}

} // namespace qm::books
