/*
 * Describes the columns of the asset list in one table, each with its heading, the function that
 * makes its cell and its summing rule, and has that table format, clear and fill the grid. The
 * small builders cover the usual kinds of column; the few special ones are written out in place.
 * Position ties it together: the Column enum addresses cells by index, and isCardRow, hasVoucher
 * and the print read the grid through it.
 */
#include "assets/register/AssetListGrid.h"

#include "core/DateText.h"
#include "platform/ui/FlexGrid.h"

namespace qm::assets {

namespace {

using core::GridCell;
using core::NumberForm;
using Table = common::RecordTable<AssetListRow>;
using Sum = Table::Sum;

GridCell date(const QDate& d)
{
    return core::dateCell(d, core::dateText(d));
}

// An amount that is none leaves the cell empty instead of showing a zero.
GridCell money(const std::optional<core::Money>& value)
{
    return value ? core::nonZeroCell(*value, NumberForm::Fixed) : GridCell();
}

// A text the clerk typed, at its column's designed width.
Table::Column text(const char16_t* heading, QString AssetListRow::*field)
{
    // Sum::None is spelled out only to reach the last argument; its false is what sets these
    // columns apart from those of name(), which leave it at its default.
    return {QString::fromUtf16(heading), [field](const AssetListRow& r) { return GridCell(r.*field); }, Sum::None, false};
}

// A name the system gives (a code's name, a user's), widened to show it whole.
Table::Column name(const char16_t* heading, QString AssetListRow::*field)
{
    return {QString::fromUtf16(heading), [field](const AssetListRow& r) { return GridCell(r.*field); }};
}

Table::Column day(const char16_t* heading, QDate AssetListRow::*field)
{
    return {QString::fromUtf16(heading), [field](const AssetListRow& r) { return date(r.*field); }};
}

// Sum::Amount is what brings a column into the totals row.
Table::Column amount(const char16_t* heading, std::optional<core::Money> AssetListRow::*field)
{
    return {QString::fromUtf16(heading), [field](const AssetListRow& r) { return money(r.*field); }, Sum::Amount};
}

} // namespace

const QString AssetListGrid::kTotal = QStringLiteral("合计");

const common::RecordTable<AssetListRow>& AssetListGrid::table()
{
    // The entries must stay in the order of AssetListGrid::Column: 原值 is the seventeenth entry and
    // so has index 16, which is Cost. A column put in or moved here needs the enum changed with
    // it, or the print and the voucher test read the wrong cells. The table is built once, on the
    // first call, and takes kTotal then, so it must not be called from a static initialiser of
    // another file.
    static const Table kTable(
        {
            {QStringLiteral("编  号    "), [](const AssetListRow& r) { return GridCell(r.number); }},
            name(u"<类  别    ", &AssetListRow::category),
            text(u"<名     称          ", &AssetListRow::name),
            text(u"<规    格        ", &AssetListRow::spec),
            text(u"<生产厂家        ", &AssetListRow::maker),
            text(u"计量单位", &AssetListRow::unit),
            {QStringLiteral("数量 "),
             [](const AssetListRow& r) { return r.quantity ? core::numberCell(*r.quantity, NumberForm::Plain) : GridCell(); },
             Sum::Quantity},
            text(u"<用  途  ", &AssetListRow::use),
            name(u"项  目    ", &AssetListRow::project),
            day(u"购建日期  ", &AssetListRow::purchased),
            text(u"<存放地点    ", &AssetListRow::location),
            name(u"增加方式  ", &AssetListRow::increaseMethod),
            name(u"登记员  ", &AssetListRow::registrar),
            day(u"登记日期  ", &AssetListRow::registered),
            name(u"使用情况  ", &AssetListRow::useState),
            name(u"折旧方法  ", &AssetListRow::method),
            amount(u"原    值  ", &AssetListRow::cost),
            amount(u"累计折旧  ", &AssetListRow::accumulated),
            {QStringLiteral("已折期数"),
             [](const AssetListRow& r) {
                 // No periods and zero periods both show as an empty cell; 12 shows as "12" and
                 // keeps the number 12 beside the text.
                 return r.periodsDone && *r.periodsDone != 0 ? GridCell(QString::number(*r.periodsDone), *r.periodsDone)
                                                             : GridCell();
             }},
            amount(u"净    值   ", &AssetListRow::net),
            amount(u"净残值  ", &AssetListRow::residual),
            day(u"开始使用日期  ", &AssetListRow::startedUse),
            day(u"折旧日期  ", &AssetListRow::depreciatedTo),
            text(u"<备  注    ", &AssetListRow::remark),
            day(u"凭证日期  ", &AssetListRow::voucherDate),
            name(u"记帐员  ", &AssetListRow::bookkeeper),
            {QStringLiteral("凭证号"), [](const AssetListRow& r) { return core::idCell(r.voucherNumber); }},
        },
        kTotal);
    return kTable;
}

QString AssetListGrid::format()
{
    return table().format();
}

void AssetListGrid::reset(ui::FlexGrid& grid)
{
    table().reset(grid);
}

void AssetListGrid::fill(ui::FlexGrid& grid, const QVector<AssetListRow>& rows, const std::function<void(int)>& progress)
{
    // The default `progress` is an empty function, and calling one throws, hence the test. It is
    // captured by reference, which holds because it is used only while the rows are being added.
    table().append(grid, rows, true, [&progress](int done, int) {
        if (progress)
            progress(done);
    });
}

bool AssetListGrid::isCardRow(const ui::FlexGrid& grid, int row)
{
    // The heading is row 0, so with three cards rows 1 to 3 pass and the totals row 4 fails on its
    // text below. The range test comes first, so a row outside the grid is never asked for its
    // text.
    if (row < 1 || row >= grid.rows())
        return false;
    const QString number = grid.textMatrix(row, Number);
    return !number.isEmpty() && number != kTotal;
}

// Makes no range test of its own, so the row should have passed isCardRow before.
bool AssetListGrid::hasVoucher(const ui::FlexGrid& grid, int row)
{
    return !grid.textMatrix(row, VoucherNumber).isEmpty();
}

} // namespace qm::assets
