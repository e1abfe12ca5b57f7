#include "assets/register/AssetListGrid.h"

#include "core/DateText.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/FlexGrid.h"

namespace qm::assets {

namespace {

using core::GridCell;
using core::NumberForm;

GridCell date(const QDate& d)
{
    return core::dateCell(d, core::dateText(d));
}

GridCell money(const std::optional<core::Money>& value)
{
    return value ? core::nonZeroCell(*value, NumberForm::Fixed) : GridCell();
}

} // namespace

const QString AssetListGrid::kTotal = QStringLiteral("合计");

QString AssetListGrid::format()
{
    return QStringLiteral("编  号    |<类  别    |<名     称          |<规    格        |<生产厂家        |")
           + QStringLiteral("计量单位|数量 |<用  途  |项  目    |购建日期  |<存放地点    |")
           + QStringLiteral("增加方式  |登记员  |登记日期  |使用情况  |折旧方法  |原    值  |")
           + QStringLiteral("累计折旧  |已折期数|净    值   |净残值  |开始使用日期  |折旧日期  |<备  注    |凭证日期  |记帐员  |凭证号");
}

void AssetListGrid::reset(ui::FlexGrid& grid)
{
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setCols(ColumnCount);
    grid.setFormatString(format());
}

core::GridCells AssetListGrid::cells(const AssetListRow& r)
{
    GridCell periods;
    if (r.periodsDone && *r.periodsDone != 0)
        periods = {QString::number(*r.periodsDone), *r.periodsDone};
    return {r.number, r.category, r.name, r.spec, r.maker, r.unit,
            r.quantity ? core::numberCell(*r.quantity, NumberForm::Plain) : GridCell(),
            r.use, r.project, date(r.purchased), r.location, r.increaseMethod, r.registrar, date(r.registered),
            r.useState, r.method, money(r.cost), money(r.accumulated), periods, money(r.net), money(r.residual),
            date(r.startedUse), date(r.depreciatedTo), r.remark, date(r.voucherDate), r.bookkeeper,
            core::idCell(r.voucherNumber)};
}

core::GridCells AssetListGrid::totals(const QVector<AssetListRow>& rows)
{
    core::Quantity quantity;
    core::Money cost, accumulated, net, residual;
    for (const AssetListRow& r : rows) {
        quantity += r.quantity.value_or(core::Quantity());
        cost += r.cost.value_or(core::Money());
        accumulated += r.accumulated.value_or(core::Money());
        net += r.net.value_or(core::Money());
        residual += r.residual.value_or(core::Money());
    }
    core::GridCells out(ColumnCount);
    out[Number] = kTotal;
    out[Quantity] = core::numberCell(quantity, NumberForm::Plain);
    out[Cost] = core::numberCell(cost, NumberForm::Fixed);
    out[Accumulated] = core::numberCell(accumulated, NumberForm::Fixed);
    out[Net] = core::numberCell(net, NumberForm::Fixed);
    out[Residual] = core::numberCell(residual, NumberForm::Fixed);
    return out;
}

void AssetListGrid::fill(ui::FlexGrid& grid, const QVector<AssetListRow>& rows, const std::function<void(int)>& progress)
{
    grid.setRedraw(false);
    for (int i = 0; i < rows.size(); ++i) {
        grid.setRows(grid.rows() + 1);
        core::setRowCells(grid, grid.rows() - 1, cells(rows.at(i)));
        if (progress)
            progress(i + 1);
    }
    if (rows.size() >= 2) {
        grid.setRows(grid.rows() + 1);
        core::setRowCells(grid, grid.rows() - 1, totals(rows));
    }
    // Numbers, amounts and dates show whole, the totals' sums included; the texts keep the
    // designed widths.
    ui::widenToFit(grid, {Number, Quantity, Purchased, Registered, Cost, Accumulated, Periods, Net, Residual,
                          StartedUse, DepreciatedTo, VoucherDate, VoucherNumber});
    grid.setRedraw(true);
}

bool AssetListGrid::isCardRow(const ui::FlexGrid& grid, int row)
{
    if (row < 1 || row >= grid.rows())
        return false;
    const QString number = grid.textMatrix(row, Number);
    return !number.isEmpty() && number != kTotal;
}

bool AssetListGrid::hasVoucher(const ui::FlexGrid& grid, int row)
{
    return !grid.textMatrix(row, VoucherNumber).isEmpty();
}

} // namespace qm::assets
