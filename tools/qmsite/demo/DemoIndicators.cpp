/*
 * Fills an empty indicator table with groups, indicators and flags through IndicatorStore. Each
 * group is saved first and its ID handed to its items, whose rows are built by a helper that
 * treats flags and value indicators differently. A refused item is left out of the count; a
 * refused group also drops its items.
 */
#include "tools/qmsite/demo/DemoIndicators.h"

#include "common/text/Mnemonic.h"
#include "platform/db/Connection.h"
#include "statistics/indicators/IndicatorStore.h"

namespace qm::tools {

using statistics::IndicatorAddResult;
using statistics::IndicatorRow;
using statistics::IndicatorStore;

namespace {

// An indicator (mask and decimals of the four value columns) or, with a length, a flag.
struct DemoIndicator {
    const char16_t* name;
    const char* tjbm;
    const char16_t* unit;
    // Written in binary, the digits read left to right as the four value columns: 0b0101 opens the
    // second and fourth, 0b1010 the first and third.
    int mask;
    // In column order, with -1 where the mask leaves the column closed: 0b0101 goes with {-1, 2,
    // -1, 2}. The two must be changed together.
    std::array<int, 4> decimals;
    int flagLength;
};

struct DemoIndicatorGroup {
    const char16_t* name;
    QVector<DemoIndicator> items;
};

IndicatorRow demoIndicatorRow(const DemoIndicator& d)
{
    IndicatorRow r;
    r.name = QString::fromUtf16(d.name);
    r.zjm = common::Mnemonic::of(r.name);
    r.tjbm = QString::fromLatin1(d.tjbm);
    r.unit = QString::fromUtf16(d.unit);
    r.detail = true;
    r.activeLines = true;
    // A flag returns before tjzb, mask and decimals are set, so those entries in its table line
    // have no effect.
    if (d.flagLength > 0) {
        r.values.flagLength = d.flagLength;
        return r;
    }
    r.values.tjzb = true;
    r.values.valuType = d.mask;
    for (int k = 0; k < 4; ++k)
        r.values.decimals[k] = d.decimals[k];
    return r;
}

} // namespace

int addDemoIndicators(db::Connection& connection)
{
    if (connection.scalar(QStringLiteral("SELECT count(*) FROM sldgZHiBiao")).toInt() > 0)
        return 0;
    const DemoIndicatorGroup groups[] = {
        {u"生产指标",
         {{u"工业总产值", "SC01", u"万元", 0b0101, {-1, 2, -1, 2}, 0},
          {u"产品产量", "SC02", u"吨", 0b1010, {0, -1, 0, -1}, 0},
          {u"产品等级", "SC03", u"", 0, {-1, -1, -1, -1}, 2}}},
        {u"能源指标",
         {{u"用电量", "NY01", u"千瓦时", 0b1111, {2, 2, 2, 2}, 0},
          {u"用水量", "NY02", u"吨", 0b1010, {1, -1, 1, -1}, 0},
          {u"能源类别", "NY03", u"", 0, {-1, -1, -1, -1}, 4}}},
    };
    IndicatorStore store(connection);
    int added = 0;
    for (const DemoIndicatorGroup& g : groups) {
        IndicatorRow group;
        group.name = QString::fromUtf16(g.name);
        group.zjm = common::Mnemonic::of(group.name);
        const IndicatorAddResult parent = store.add(0, {}, group);
        if (!parent.result)
            continue;
        ++added;
        for (const DemoIndicator& d : g.items)
            if (store.add(parent.value.id, group.name, demoIndicatorRow(d)).result)
                ++added;
    }
    return added;
}

} // namespace qm::tools
