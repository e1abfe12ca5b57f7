#include "tools/qmsite/demo/DemoAssets.h"

#include "assets/setup/CategoryStore.h"
#include "assets/setup/ChangeMethodStore.h"
#include "platform/db/Connection.h"

namespace qm::tools {

namespace {

struct DemoCategory {
    int parent;
    const char16_t* name;
    const char16_t* method;
    const char* rate;
};

struct DemoMethod {
    const char* kind;
    const char16_t* name;
    const char* account;
    const char16_t* summary;
};

const DemoCategory kCategories[] = {
    {0, u"房屋及建筑物", u"平均年限法", "5"},
    {1, u"办公楼", u"平均年限法", "5"},
    {1, u"仓库", u"平均年限法", "5"},
    {0, u"机器设备", u"平均年限法", "5"},
    {0, u"运输工具", u"年数总和法", "5"},
    {0, u"电子设备", u"双倍余额递减法", "3"},
};

const DemoMethod kMethods[] = {
    {"zengjia", u"购入", "1002", u"购入固定资产"},
    {"zengjia", u"在建工程转入", "1601", u"在建工程完工转入"},
    {"zengjia", u"盘盈", "1601", u"固定资产盘盈"},
    {"jianshao", u"出售", "1606", u"出售固定资产"},
    {"jianshao", u"报废", "1606", u"固定资产报废"},
    {"biandong", u"部门调拨", "1601", u"部门调拨"},
    {"biandong", u"计提减值", "1602", u"调整累计折旧"},
    {"xiangmu", u"生产线改造", "1601", u"生产线改造"},
    {"xiangmu", u"办公楼维修", "1601", u"办公楼维修"},
};

} // namespace

int addDemoAssets(db::Connection& connection)
{
    assets::CategoryStore categories(connection);
    if (categories.nextId() != 1)
        return 0;
    int written = 0;
    for (const DemoCategory& c : kCategories) {
        if (categories.add(categories.nextId(), c.parent, QString::fromUtf16(c.name), QString::fromLatin1(c.rate),
                           QString::fromUtf16(c.method))
                .isEmpty())
            ++written;
    }
    assets::ChangeMethodStore methods(connection);
    for (const DemoMethod& m : kMethods) {
        if (methods.add(methods.nextId(), QString::fromLatin1(m.kind), QString::fromUtf16(m.name),
                        QString::fromLatin1(m.account), QString::fromUtf16(m.summary))
                .isEmpty())
            ++written;
    }
    return written;
}

} // namespace qm::tools
