#include "statistics/sheet/SheetGroupingLines.h"

#include <algorithm>

namespace qm::statistics {

const QString SheetGroupingLines::kFlagTable = QStringLiteral("sldgZHiBiao");
const QString SheetGroupingLines::kCategoryTable = QStringLiteral("bblb_fz");

namespace {

const QString kFlagName = QStringLiteral("统计标志");
const QString kCategoryName = QStringLiteral("报表类别");

// The header and a row hold their groupings alike but for the slot list's name.
template <class Holder>
QVector<SheetGroupingLine> linesOf(const Holder& h, const QVector<GroupingSlot>& list)
{
    QVector<SheetGroupingLine> lines;
    if (h.carriesCategory)
        lines.push_back({kCategoryName, SheetGroupingLines::kCategoryTable, h.categoryItemId, h.categoryItemName});
    if (h.carriesFlag)
        lines.push_back({kFlagName, SheetGroupingLines::kFlagTable, h.flagItemId, h.flagItemName});
    for (const GroupingSlot& s : list)
        lines.push_back({s.name, s.field, s.itemId, s.itemName});
    return lines;
}

template <class Holder>
bool chooseIn(Holder& h, QVector<GroupingSlot>& list, const QString& table, int itemId, const QString& itemName)
{
    if (h.carriesFlag && table.compare(SheetGroupingLines::kFlagTable, Qt::CaseInsensitive) == 0) {
        h.flagItemId = itemId;
        h.flagItemName = itemName;
        return true;
    }
    if (h.carriesCategory && table.compare(SheetGroupingLines::kCategoryTable, Qt::CaseInsensitive) == 0) {
        h.categoryItemId = itemId;
        h.categoryItemName = itemName;
        return true;
    }
    for (GroupingSlot& s : list)
        if (s.field.compare(table, Qt::CaseInsensitive) == 0) {
            s.itemId = itemId;
            s.itemName = itemName;
            return true;
        }
    return false;
}

} // namespace

QVector<SheetGroupingLine> SheetGroupingLines::of(const SheetModel& sheet)
{
    return linesOf(sheet, sheet.headerGroupings());
}

QVector<SheetGroupingLine> SheetGroupingLines::of(const SheetRow& row)
{
    return linesOf(row, row.groupings());
}

QVector<SheetGroupingLine> SheetGroupingLines::askingOrder(QVector<SheetGroupingLine> lines)
{
    if (lines.size() >= 2 && lines[0].table == kCategoryTable && lines[1].table == kFlagTable)
        std::swap(lines[0], lines[1]);
    return lines;
}

bool SheetGroupingLines::choose(SheetModel& sheet, const QString& table, int itemId, const QString& itemName)
{
    QVector<GroupingSlot> list = sheet.headerGroupings();
    const bool taken = chooseIn(sheet, list, table, itemId, itemName);
    sheet.setHeaderGroupings(list);
    return taken;
}

bool SheetGroupingLines::choose(SheetRow& row, const QString& table, int itemId, const QString& itemName)
{
    QVector<GroupingSlot> list = row.groupings();
    const bool taken = chooseIn(row, list, table, itemId, itemName);
    row.setGroupings(list);
    return taken;
}

} // namespace qm::statistics
