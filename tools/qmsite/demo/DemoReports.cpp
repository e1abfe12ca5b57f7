/*
 * Fills an empty report manager with report definitions and then a two-level tree of units.
 * Reports go in with one call each, while a unit takes three steps: add it, find its row, save its
 * prefix. The result counts both kinds together, 11 on a full run: six reports and five units.
 */
#include "tools/qmsite/demo/DemoReports.h"

#include "platform/db/Connection.h"
#include "reports/common/ReportDefStore.h"
#include "reports/units/DeptStore.h"

namespace qm::tools {

namespace {

struct DemoReport {
    const char16_t* group;
    const char16_t* name;
    const char16_t* description;
    int area;
};

struct DemoUnit {
    // The parent must stand earlier in the table, since units are added in order.
    const char16_t* parent; // empty: under the root
    const char16_t* answer; // level code and name, as typed into the add box
    const char16_t* prefix;
};

} // namespace

int addDemoReports(db::Connection& connection, const QDate& workDate)
{
    // Only the report definitions are looked at; units already there do not stop the run.
    if (connection.scalar(QStringLiteral("SELECT count(*) FROM ReportDef")).toInt() > 0)
        return 0;
    const DemoReport reports[] = {
        {u"月度报表", u"资产负债表", u"月末余额", 1}, {u"月度报表", u"利润表", u"本月及本年累计", 1},
        {u"季度报表", u"现金流量表", u"", 1},         {u"业务报表", u"应收账款汇总表", u"按往来单位", 2},
        {u"统计报表", u"产值月报", u"", 3},           {u"统计报表", u"能源消耗月报", u"", 3},
    };
    reports::ReportDefStore definitions(connection);
    int added = 0;
    for (const DemoReport& r : reports) {
        definitions.addDefinition({QString::fromUtf16(r.group), QString::fromUtf16(r.name), reports::kNoBook,
                                   QString::fromUtf16(r.description), r.area},
                                  workDate);
        ++added;
    }
    const DemoUnit units[] = {
        {u"", u"01,北京分公司", u"北京"},
        {u"北京分公司", u"01,朝阳营业部", u"朝阳"},
        {u"", u"02,天津分公司", u"天津"},
        // The units whose report books the demo sends in (BJ and SH).
        {u"", u"03,北京分部", u"BJ"},
        {u"", u"04,上海分部", u"SH"},
    };
    reports::DeptStore unitStore(connection);
    for (const DemoUnit& u : units) {
        const QString parentName = QString::fromUtf16(u.parent);
        // The parent is referred to as a child of the root, so a unit in this table can sit at
        // most two levels deep.
        const std::optional<reports::UnitRef> parent =
            parentName.isEmpty() ? std::nullopt : std::optional<reports::UnitRef>({reports::kUnitRoot, parentName});
        if (!unitStore.addUnit(parent, QString::fromUtf16(u.answer), workDate))
            continue;
        const reports::UnitAnswer typed = reports::UnitAnswer::parse(QString::fromUtf16(u.answer));
        // Rebuilds the reference of the unit just added from the same typed text: for 朝阳营业部 it is
        // the key of 北京分公司 plus the unit's own name.
        const reports::UnitRef unit{parent ? parent->key() : reports::kUnitRoot, typed.name};
        const std::optional<reports::UnitRow> row = unitStore.find(unit);
        // The add takes no prefix, so it is saved in a second step with the code unchanged; a unit
        // counts only once this has succeeded.
        if (row && unitStore.saveUnit(*row, row->code, QString::fromUtf16(u.prefix)))
            ++added;
    }
    return added;
}

} // namespace qm::tools
