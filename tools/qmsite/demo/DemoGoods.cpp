/*
 * Fills an empty goods catalogue from a literal table, written through GoodsCatalogueStore. A
 * group goes in before its goods, which need the ID the store returned for it, so a refused group
 * takes its goods with it. A full run returns 9: three groups and six goods.
 */
#include "tools/qmsite/demo/DemoGoods.h"

#include "documents/goods/GoodsCatalogueStore.h"
#include "platform/db/Connection.h"

namespace qm::tools {

using documents::GoodsAddResult;
using documents::GoodsCatalogueStore;
using documents::GoodsItem;

namespace {

struct DemoGood {
    const char16_t* name;
    const char16_t* unit;
    const char* price;
    // Class numbers, each followed by a comma, the last one too; the text goes into the item
    // unchanged.
    const char* classes;
};

struct DemoGroup {
    const char16_t* name;
    QVector<DemoGood> goods;
};

} // namespace

int addDemoGoods(db::Connection& connection)
{
    // Any row stops the run, not only a demo one, so a catalogue in use is left alone and a partly
    // filled one is not completed.
    if (connection.scalar(QStringLiteral("SELECT count(*) FROM jxcPingZhong")).toInt() > 0)
        return 0;
    // Each document kind of the demo's bill types finds goods: sold and bought (1 应收, 2 应付), the
    // money received or paid for them (3 收款, 4 付款), and the charges paid (4 付款, 5 其他).
    const DemoGroup groups[] = {
        {u"钢材", {{u"螺纹钢", u"吨", "3850", "1,2,3,4,"}, {u"盘螺", u"吨", "3920", "1,2,3,4,"}}},
        {u"建材", {{u"水泥", u"吨", "420", "1,2,3,4,"}, {u"砂石", u"方", "95", "2,4,"}}},
        {u"费用", {{u"运输费", u"次", "0", "4,5,"}, {u"装卸费", u"次", "0", "4,5,"}}},
    };
    GoodsCatalogueStore store(connection);
    int added = 0;
    for (const DemoGroup& g : groups) {
        GoodsItem group;
        group.name = QString::fromUtf16(g.name);
        // Parent 0 with an empty parent name: a group hangs under no other item.
        const GoodsAddResult parent = store.add(0, {}, group);
        if (!parent.result)
            continue;
        ++added;
        for (const DemoGood& d : g.goods) {
            GoodsItem good;
            good.name = QString::fromUtf16(d.name);
            good.unit = QString::fromUtf16(d.unit);
            good.detail = true;
            good.kc = true;
            good.bzsl = core::Quantity::fromText(QStringLiteral("1"));
            good.xsPrice = core::UnitPrice::fromText(QString::fromLatin1(d.price));
            good.danjulx = QString::fromLatin1(d.classes);
            if (store.add(parent.value.id, group.name, good).result)
                ++added;
        }
    }
    return added;
}

} // namespace qm::tools
