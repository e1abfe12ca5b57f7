// The books' grids keep their first columns in place while the rest scroll sideways, and those
// held columns showed their cells centred as their headings are: each held column's cells stand as
// its column is aligned (the journal's and the ledgers' summaries left) under a centred heading.

#include "books/cash/JournalGrid.h"
#include "books/detail/DetailLedgerGrid.h"
#include "books/general/GeneralLedgerGrid.h"

#include "platform/ui/FlexGrid.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm::books {
namespace {

TEST(BookGridTest, HeldColumnsStandAsTheirColumnsUnderCentredHeadings)
{
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    const auto detail = [](int held) { return [held](ui::FlexGrid& grid) { DetailLedgerGrid::buildHeader(grid, held); }; };
    const struct {
        const char* name;
        std::function<void(ui::FlexGrid&)> build;
        int column;
        Qt::Alignment cells;
    } cases[] = {
        {"the journal's date", JournalGrid::buildHeader, JournalGrid::Date, centre},
        {"the journal's voucher number", JournalGrid::buildHeader, JournalGrid::Voucher, centre},
        {"the journal's summary", JournalGrid::buildHeader, JournalGrid::Summary, left},
        {"the journal's unit", JournalGrid::buildHeader, JournalGrid::Unit, centre},
        {"the general ledger's date", GeneralLedgerGrid::buildHeader, GeneralLedgerGrid::Date, left},
        {"the general ledger's summary", GeneralLedgerGrid::buildHeader, GeneralLedgerGrid::Summary, left},
        {"the detail ledger's date", detail(3), DetailLedgerGrid::Date, left},
        {"the detail ledger's voucher number", detail(3), DetailLedgerGrid::Voucher, centre},
        {"the detail ledger's summary", detail(3), DetailLedgerGrid::Summary, left},
        {"the unit of the detail ledger that holds four", detail(4), DetailLedgerGrid::Unit, centre},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::FlexGrid grid;
        c.build(grid);
        ASSERT_LT(c.column, grid.fixedCols()) << "a held column";
        grid.setTextMatrix(1, c.column, QStringLiteral("1001 期初余额"));
        EXPECT_EQ(grid.effectiveAlignment(1, c.column), c.cells);
        EXPECT_EQ(grid.effectiveAlignment(0, c.column), centre) << "its heading";
    }
}

} // namespace
} // namespace qm::books
