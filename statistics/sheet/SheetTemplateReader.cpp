/*
 * Turns a table type into a sheet in two stages. emptySheet() builds the model for a layout and
 * puts the type's groupings on the header and on the prototype of the grouped part; newSheet()
 * then adds the rows, fills in date and maker and switches editing on. The order matters, because
 * each appended row copies its grouping set-up from the prototype. A failure comes back as an
 * empty optional, to which newSheet() adds a message.
 */
#include "statistics/sheet/SheetTemplateReader.h"

#include "statistics/templates/TemplateRowStore.h"
#include "statistics/types/TableTypeRecord.h"

namespace qm::statistics {

const QString SheetTemplateReader::kNoTemplateRows = QStringLiteral("固定表模板行为零！");
const QString SheetTemplateReader::kNoFixedTemplateRows = QStringLiteral("固定表模板行不能为零！");
const QString SheetTemplateReader::kTooManyGroupings = QStringLiteral("报表分组超过20项！");

namespace {

const QString kFlagField = QStringLiteral("tjbz_FZ");
const QString kCategoryField = QStringLiteral("BBLB_FZ");

// Sorts a side's groupings into the built-in switches and the registered slots.
template <class Holder>
void placeGroupings(const QVector<TableGrouping>& groupings, Holder& holder, QVector<GroupingSlot>& list)
{
    for (const TableGrouping& g : groupings) {
        // The two built-in groupings are recognised in any letter case. They set a switch and take
        // no slot, so they don't count towards kMaxGroupings.
        if (g.field.compare(kFlagField, Qt::CaseInsensitive) == 0)
            holder.carriesFlag = true;
        else if (g.field.compare(kCategoryField, Qt::CaseInsensitive) == 0)
            holder.carriesCategory = true;
        else
            list.push_back(GroupingSlot{g.field, g.caption, 0, {}});
    }
}

} // namespace

std::optional<SheetModel> SheetTemplateReader::emptySheet(const TableTypeRecord& type)
{
    return emptySheet(type, SheetLayout::fromJichuBS(type.jichuBS));
}

std::optional<SheetModel> SheetTemplateReader::emptySheet(const TableTypeRecord& type, SheetLayout layout)
{
    SheetModel model(layout);
    model.header.typeCode = type.code;
    model.quantity = type.quantity;
    model.unit = type.unit;

    QVector<GroupingSlot> header;
    placeGroupings(type.headerGroupings(), model, header);
    model.setHeaderGroupings(header);

    // Only the grouped part's prototype is given the row groupings; rows appended to another part
    // find an empty set-up there.
    SheetRow& prototype = model.part(model.layout().groupedPart()).prototype();
    QVector<GroupingSlot> rows;
    placeGroupings(type.rowGroupings(), prototype, rows);
    prototype.setGroupings(rows);
    // Each side is measured alone: 20 header slots and 20 row slots pass, 21 on either side refuse
    // the sheet.
    if (header.size() > kMaxGroupings || rows.size() > kMaxGroupings)
        return std::nullopt;
    return model;
}

SheetRow SheetTemplateReader::rowOf(const TemplateRow& t)
{
    SheetRow row;
    row.zhibiaoId = t.zbId;
    row.name = t.name;
    row.code = t.tjbm;
    row.unit = t.unit;
    row.templateId = t.id;
    row.remark = t.bz;
    std::array<int, SheetRow::kValueColumns> decimals{};
    // Missing places become 0 rather than kClosed, so a column in the template's mask opens even
    // if no decimals were entered for it.
    for (int k = 0; k < SheetRow::kValueColumns; ++k)
        decimals[k] = t.values.decimals[k].value_or(0);
    row.setValueSetup(t.activeLines, t.values.tjzb, t.values.valuType, decimals, t.values.flagLength.value_or(0));
    return row;
}

SheetStart SheetTemplateReader::newSheet(const TableTypeRecord& type, const QDate& date, const QString& maker)
{
    return newSheet(type, SheetLayout::fromJichuBS(type.jichuBS), date, maker);
}

SheetStart SheetTemplateReader::newSheet(const TableTypeRecord& type, SheetLayout layout, const QDate& date, const QString& maker)
{
    std::optional<SheetModel> bound = emptySheet(type, layout);
    if (!bound)
        return {std::nullopt, kTooManyGroupings};
    SheetModel& model = *bound;
    if (model.hasPart(SheetPart::Kind::Fixed)) {
        const QVector<TemplateRow> rows = TemplateRowStore(m_connection).rowsOf(type.code);
        // The wording depends on the layout: one of the Fixed kind has its own message, any other
        // layout with a fixed part gets the general one.
        if (rows.isEmpty())
            return {std::nullopt, layout.kind() == SheetLayout::Kind::Fixed ? kNoFixedTemplateRows : kNoTemplateRows};
        SheetPart& fixed = model.part(SheetPart::Kind::Fixed);
        for (const TemplateRow& t : rows)
            fixed.appendRow(rowOf(t));
    }
    if (model.hasPart(SheetPart::Kind::Free)) {
        model.part(SheetPart::Kind::Free).appendRow(SheetRow::untouched());
    }
    model.header.date = date;
    model.header.maker = maker;
    model.setEditing(true);
    // model refers to the sheet inside bound, so nothing may use it after this move.
    return {std::move(bound), {}};
}

} // namespace qm::statistics
