/*
 * Walks a sheet from its header groupings through the rows of its parts and returns the first
 * fault found, or nothing when all tests pass. Within a row, groupings are tested before name,
 * values and flag; the presence of rows and the date come last. The helpers keep no state, so the
 * order of the tests alone decides which message the user sees.
 */
#include "statistics/sheet/SheetCheck.h"

#include "statistics/sheet/SheetGroupingLines.h"

namespace qm::statistics {

namespace {

const QString kForced = QStringLiteral("强制!");
const QString kForcedWide = QStringLiteral("强制！");

// |value| < 10^-exponent, exactly.
bool below(const core::Decimal& value, int exponent)
{
    // With fewer places than the exponent, the smallest non-zero value is already too large: at 2
    // places it is 0.01, far above 1e-7, so only zero passes.
    if (value.places() < exponent)
        return value.isZero();
    // The limit is 10^-exponent counted in the value's own units, which keeps the comparison in
    // integers. With 8 places and exponent 7 the loop runs once and gives 10: 9 units (0.00000009)
    // are below, 10 units are not.
    std::int64_t limit = 1;
    for (int i = exponent; i < value.places(); ++i)
        limit *= 10;
    const std::int64_t units = value.units() < 0 ? -value.units() : value.units();
    return units < limit;
}

std::optional<SheetCheckFailure> rowFault(const QString& partName, int n, const SheetRow& row, bool needsName)
{
    const QString head = QStringLiteral("%1第 <%2> 行  <%3> 数据不完整！").arg(partName).arg(n).arg(row.name);
    // A flag row needs just a name here; for an indicator, one value that reaches its limit is
    // enough.
    if (needsName && (row.name.isEmpty() || (row.indicator() && SheetCheck::valuesMissing(row))))
        return SheetCheckFailure{head + QStringLiteral("缺少指标或指标数据！"), kForcedWide};
    if (row.active() && !row.indicator() && row.flagText.size() != row.flagLength())
        return SheetCheckFailure{head + QStringLiteral("统计标志编码长度不符！"), kForcedWide};
    return std::nullopt;
}

bool blankFreePart(const SheetModel& sheet)
{
    // A sheet of free rows alone gets no exemption: its single blank row goes on to the row tests.
    if (sheet.layout().kind() != SheetLayout::Kind::Mixed)
        return false;
    const SheetPart& free = sheet.part(SheetPart::Kind::Free);
    return free.lastRow() == 1 && free.row(1).isBlank();
}

} // namespace

QString SheetCheck::partName(const SheetLayout& layout, SheetPart::Kind part)
{
    if (part == SheetPart::Kind::Fixed)
        return QStringLiteral("固定表");
    return layout.kind() == SheetLayout::Kind::Mixed ? QStringLiteral("自由表") : QStringLiteral("明细表");
}

bool SheetCheck::valuesMissing(const SheetRow& row)
{
    return below(row.value(0), 8) && below(row.value(1), 7) && below(row.value(2), 8) && below(row.value(3), 7);
}

std::optional<SheetCheckFailure> SheetCheck::run(const SheetModel& sheet, const QDate& date, const QDate& workDate)
{
    for (const SheetGroupingLine& line : SheetGroupingLines::of(sheet))
        if (line.itemId == 0)
            return SheetCheckFailure{QStringLiteral("报表分组:") + line.name + QStringLiteral("不能为空!"), kForced};
    const SheetLayout& layout = sheet.layout();
    // A sheet of template rows alone speaks of its rows as the report's and of its groupings as
    // the rows'.
    const bool alone = layout.kind() == SheetLayout::Kind::Fixed;
    const bool skipFree = blankFreePart(sheet);
    bool anyRow = false;
    for (const SheetPart::Kind kind : layout.parts()) {
        if (kind == SheetPart::Kind::Free && skipFree)
            continue;
        const SheetPart& part = sheet.part(kind);
        const QString name = alone ? QStringLiteral("报表") : partName(layout, kind);
        const QString groupingName = alone ? QStringLiteral("明细表") : name;
        const bool grouped = kind == layout.groupedPart();
        // Rows the template gives are complete by their kind; rows the user adds need a name and data.
        const bool needsName = !layout.fromTemplate(kind);
        for (int n = 1; n <= part.lastRow(); ++n) {
            anyRow = true;
            const SheetRow& row = part.row(n);
            if (grouped && part.carriesGroupings(row))
                for (const SheetGroupingLine& line : SheetGroupingLines::of(row))
                    if (line.itemId == 0)
                        return SheetCheckFailure{groupingName + QStringLiteral("分组:") + line.name
                                                     + QStringLiteral("内容不能为空!"),
                                                 kForced, kind, n};
            // The helper is not told the part's kind, so the position is filled in here; header,
            // empty-sheet and date failures keep row 0.
            if (std::optional<SheetCheckFailure> fault = rowFault(name, n, row, needsName)) {
                fault->part = kind;
                fault->row = n;
                return fault;
            }
        }
    }
    if (!anyRow)
        return SheetCheckFailure{alone ? QStringLiteral("无单据明细，不能保存！") : QStringLiteral("无报表明细，不能保存！"), {}};
    // The day is not compared: for a work date of 15 March, 1 and 31 March pass, while March of
    // another year is refused.
    if (date.year() != workDate.year() || date.month() != workDate.month())
        return SheetCheckFailure{alone ? QStringLiteral("单据日期不正确!") : QStringLiteral("报表日期不正确!"), kForcedWide};
    return std::nullopt;
}

} // namespace qm::statistics
