/*
 * Turns loaded records into grid rows. For each kind a table of columns is built once from
 * `recordColumns`, pairing a heading with a function that makes the typed cell and with a rule for
 * its total. `show` first cuts the grid back to its heading, then appends the records through that
 * table, with or without a totals row. The cells depend on the value types the store put into each
 * record, so the store's `valueOf` and `cellOf` here must change together.
 */
#include "assets/common/AssetRecordLists.h"

#include "assets/common/LongWorkProgress.h"
#include "core/DateText.h"
#include "core/GridCells.h"
#include "platform/ui/FlexGrid.h"

#include <array>

namespace qm::assets {

namespace {

using core::GridCell;
using core::NumberForm;
using Table = common::RecordTable<AssetRecord>;
using Cell = RecordCell;

// The general date form: the day, and the time when it is not midnight.
GridCell dateCell(const QVariant& value)
{
    // A value that converts to no valid date and time is tried as a plain day. A stamp at 14:30
    // shows its time after the day; one at midnight shows the day alone.
    const QDateTime stamp = value.toDateTime();
    const QDate day = stamp.isValid() ? stamp.date() : value.toDate();
    QString text = core::dateText(day);
    if (stamp.isValid() && stamp.time() != QTime(0, 0))
        text += u' ' + stamp.time().toString(QStringLiteral("HH:mm:ss"));
    return core::dateCell(day, text);
}

GridCell cellOf(Cell cell, const QVariant& value)
{
    switch (cell) {
    case Cell::Date: return value.isNull() ? GridCell() : dateCell(value);
    case Cell::Quantity: return value.isNull() ? GridCell() : core::numberCell(value.value<core::Quantity>(), NumberForm::Plain);
    case Cell::Amount: return core::nonZeroCell(value.value<core::Money>(), NumberForm::Fixed);
    case Cell::AmountAlways: return core::numberCell(value.value<core::Money>(), NumberForm::Fixed);
    case Cell::Id: return core::idCell(value.isNull() ? std::nullopt : std::optional(value.toInt()));
    default: break;
    }
    // A text, a number or a code's name as the store read it.
    return value.toString();
}

Table::Sum sumOf(const RecordColumn& column, RecordKind kind)
{
    static const QStringList kSummed{QStringLiteral("数量"), QStringLiteral("原值"), QStringLiteral("净值"),
                                     QStringLiteral("累计折旧"), QStringLiteral("净残值")};
    const QString heading = column.bareHeading();
    // Columns are chosen by bare heading, so padding does not matter; 折旧额 counts for the
    // depreciation rows only. The cell kind then decides whether quantities or amounts are summed.
    if (!kSummed.contains(heading) && !(kind == RecordKind::Depreciation && heading == u"折旧额"))
        return Table::Sum::None;
    return column.cell == Cell::Quantity ? Table::Sum::Quantity : Table::Sum::Amount;
}

Table tableOf(RecordKind kind)
{
    QVector<Table::Column> columns;
    int index = 0;
    for (const RecordColumn& column : recordColumns(kind)) {
        const Cell cell = column.cell;
        // The index is captured by value because it moves on with the loop; it is the position at
        // which the store put this column's value in the record.
        columns.append({QString::fromUtf16(column.heading),
                        [cell, index](const AssetRecord& record) { return cellOf(cell, record.values.value(index)); },
                        sumOf(column, kind)});
        ++index;
    }
    return Table(columns);
}

} // namespace

const common::RecordTable<AssetRecord>& AssetRecordLists::table(RecordKind kind)
{
    // Built on the first call and kept, so the returned reference stays valid. The order must
    // follow RecordKind, whose value is the index.
    static const std::array<Table, 4> kTables{tableOf(RecordKind::Increases), tableOf(RecordKind::Decreases),
                                              tableOf(RecordKind::Changes), tableOf(RecordKind::Depreciation)};
    return kTables.at(static_cast<std::size_t>(kind));
}

QString AssetRecordLists::format(RecordKind kind)
{
    return table(kind).format();
}

bool AssetRecordLists::isEmpty(const ui::FlexGrid& grid)
{
    return grid.rows() <= 1 || grid.textMatrix(grid.rows() - 1, 0).isEmpty();
}

common::StoreResult AssetRecordLists::selectionRefusal(const TreeChoice& choice)
{
    switch (choice.kind) {
    case TreeChoice::None: return common::StoreResult::refused(QStringLiteral("未选择任何分类,请进行选择."), ui::Icon::None);
    case TreeChoice::Branch: return common::StoreResult::refused(QStringLiteral("未正确选择分类,请选择子类."), ui::Icon::None);
    // The choice of everything passes just as a single value does.
    case TreeChoice::All:
    case TreeChoice::Value: break;
    }
    return common::StoreResult::done();
}

void AssetRecordLists::show(ui::FlexGrid& grid, RecordKind kind, const QVector<AssetRecord>& records, bool depreciationTotals,
                            QProgressBar* progress)
{
    const Table& t = table(kind);
    if (kind == RecordKind::Depreciation) {
        // The depreciation window sets its grid's heading as its mode wants it.
        grid.setRows(1);
        grid.setFixedRows(1);
    } else {
        t.reset(grid);
    }
    LongWorkProgress bar(progress);
    // Increases and decreases get totals whatever the flag says; the flag matters for depreciation
    // alone.
    const bool withTotals = kind != RecordKind::Changes && (kind != RecordKind::Depreciation || depreciationTotals);
    t.append(grid, records, withTotals, bar.callback());
}

} // namespace qm::assets
