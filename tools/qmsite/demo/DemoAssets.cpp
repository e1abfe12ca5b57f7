/*
 * Fills an empty asset register with demo categories, change methods and three opening cards, and
 * can add one more card bought in the given month. The cards refer to categories and methods by
 * number, so both lists are written first, in table order. The opening cards are then stamped as
 * already vouchered, while the month's purchase stays unstamped and therefore has to be added
 * after that step. The totals are summed from the same card builder, so they follow a change of
 * its amounts.
 */
#include "tools/qmsite/demo/DemoAssets.h"

#include "assets/common/AssetCondition.h"
#include "assets/common/ClassificationTree.h"
#include "assets/movement/MovementStamps.h"
#include "assets/movement/MovementVoucherLines.h"
#include "assets/register/AssetCardStore.h"
#include "assets/setup/CategoryStore.h"
#include "assets/setup/ChangeMethodStore.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace qm::tools {

namespace {

// The parent is a row's place in kCategories counted from 1, and 0 puts the category at the top of
// the tree. Names are UTF-16 and the rate is Latin-1 text, each converted by the matching QString
// function when stored.
struct DemoCategory {
    int parent;
    const char16_t* name;
    const char16_t* method;
    const char* rate;
};

// The kind sorts an entry as an increase (zengjia), a decrease (jianshao), a change (biandong) or
// a project (xiangmu); all four share one run of numbers.
struct DemoMethod {
    const char* kind;
    const char16_t* name;
    const char* account;
    const char16_t* summary;
};

// The order matters: the rows take the codes 1 to 6, so parent 1 is 房屋及建筑物, and the cards'
// categories 2, 4, 5 and 6 are 办公楼, 机器设备, 运输工具 and 电子设备. A row inserted in the middle would shift
// these references.
const DemoCategory kCategories[] = {
    {0, u"房屋及建筑物", u"平均年限法", "5"}, {1, u"办公楼", u"平均年限法", "5"},   {1, u"仓库", u"平均年限法", "5"},
    {0, u"机器设备", u"平均年限法", "5"},     {0, u"运输工具", u"年数总和法", "5"}, {0, u"电子设备", u"双倍余额递减法", "3"},
};

// Numbered from 1 like the categories: the cards use 1 购入 and 2 在建工程转入 as increase methods, and 8
// 生产线改造 and 9 办公楼维修 as projects. Add new rows at the end to keep those numbers.
const DemoMethod kMethods[] = {
    {"zengjia", u"购入", "1002", u"购入固定资产"},      {"zengjia", u"在建工程转入", "1604", u"在建工程完工转入"},
    {"zengjia", u"盘盈", "1901", u"固定资产盘盈"},      {"jianshao", u"出售", "1606", u"出售固定资产"},
    {"jianshao", u"报废", "1606", u"固定资产报废"},     {"biandong", u"部门调拨", "1601", u"部门调拨"},
    {"biandong", u"计提减值", "1602", u"调整累计折旧"}, {"xiangmu", u"生产线改造", "1601", u"生产线改造"},
    {"xiangmu", u"办公楼维修", "1601", u"办公楼维修"},
};

// Three cards of the three kinds of depreciation the clerk meets most: straight line, sum of the
// years' digits and workload; the codes are those the lists above were given. They were in the
// books when the books were opened.
QVector<assets::AssetCard> demoCards(const QDate& today)
{
    using assets::ShareNumber;
    using core::Money;
    const QDate bought(today.year(), 1, 1);
    // Sets what the cards have in common and assumes a plain purchase (increase method 1, project
    // 8); a card that differs overrides the fields afterwards. Accumulated depreciation is left at
    // its default, so the net value starts equal to the cost.
    auto card = [&](int category, const char16_t* name, int method, const char* cost, int periods) {
        assets::AssetCard c;
        c.category = category;
        c.name = QString::fromUtf16(name);
        c.unit = QStringLiteral("台");
        c.quantity = core::Quantity::fromText(QStringLiteral("1"));
        c.purchased = bought;
        c.registered = bought;
        c.startedUse = bought;
        c.depreciatedTo = bought;
        c.increaseMethod = 1;
        c.project = 8;
        c.useState = 0;
        c.assetAccount = QStringLiteral("1601");
        c.depreciationAccount = QStringLiteral("1602");
        c.cost = Money::fromText(QString::fromLatin1(cost));
        c.net = c.cost;
        // The residual is 5 percent of the cost, the rate of these cards' categories: 1200000 * 5
        // / 100 gives 60000.
        c.residual = Money::quotient(c.cost * 5, core::Fixed<0>::fromUnits(100));
        c.method = method;
        c.expectedPeriods = periods;
        return c;
    };
    assets::AssetCard office = card(2, u"办公楼", 1, "1200000", 240);
    office.unit = QStringLiteral("栋");
    office.increaseMethod = 2;
    office.project = 9;
    office.location = QStringLiteral("本部");
    office.methodParameter = 1;
    office.departments = {{1, QStringLiteral("办公室"), ShareNumber::full()}};
    office.accounts = {{QStringLiteral("5602"), {}, {}, {}, ShareNumber::full()}};
    assets::AssetCard truck = card(5, u"厢式货车", 4, "180000", 60);
    truck.unit = QStringLiteral("辆");
    truck.location = QStringLiteral("车库");
    // The department shares add up to 100, and the expense accounts below repeat the 60 to 40
    // split. The numbers 4 and 1 are the IDs addDemoDimensions gives these departments.
    truck.departments = {{4, QStringLiteral("销售一组"), ShareNumber::of(QStringLiteral("60"))},
                         {1, QStringLiteral("办公室"), ShareNumber::of(QStringLiteral("40"))}};
    truck.accounts = {{QStringLiteral("5601"), {}, {}, {}, ShareNumber::of(QStringLiteral("60"))},
                      {QStringLiteral("5602"), {}, {}, {}, ShareNumber::of(QStringLiteral("40"))}};
    assets::AssetCard lathe = card(4, u"数控车床", 2, "360000", 96);
    lathe.spec = QStringLiteral("CK6140");
    lathe.location = QStringLiteral("一号车间");
    lathe.methodParameter = 8000;
    lathe.departments = {{2, QStringLiteral("财务部"), ShareNumber::full()}};
    lathe.accounts = {{QStringLiteral("4101"), {}, {}, {}, ShareNumber::full()}};
    return {office, truck, lathe};
}

// A computer bought this month, whose increase voucher is still to be made.
assets::AssetCard monthsPurchase(const QDate& today)
{
    // Starts from the office card, so whatever is not overwritten below comes from it:
    // depreciation method 1, quantity 1 and the accounts 1601 and 1602. A new field set on the
    // office card has to be reset here if it does not suit a computer.
    assets::AssetCard c = demoCards(today).constFirst();
    const QDate bought(today.year(), today.month(), 1);
    c.category = 6;
    c.name = QStringLiteral("办公电脑");
    c.unit = QStringLiteral("台");
    c.increaseMethod = 1;
    c.project = 8;
    c.location = QStringLiteral("财务部");
    c.purchased = c.registered = c.startedUse = bought;
    c.depreciatedTo = bought;
    c.cost = c.net = core::Money::fromText(QStringLiteral("6000"));
    c.residual = core::Money::fromText(QStringLiteral("300"));
    c.expectedPeriods = 36;
    // The office card's parameter of 1 must not carry over to this card.
    c.methodParameter.reset();
    c.departments = {{2, QStringLiteral("财务部"), assets::ShareNumber::full()}};
    c.accounts = {{QStringLiteral("5602"), {}, {}, {}, assets::ShareNumber::full()}};
    return c;
}

// The cards in the books at their opening carry the stamp of an increase voucher from before it,
// which counts as posted: their cost is in the opening balances, so no increase voucher books
// it again.
void stampOpeningCards(db::Connection& connection, const QDate& today)
{
    db::Transaction tx(connection, db::Transaction::WriteLock);
    // Gathers the increases with an empty condition over the whole tree rather than naming the
    // three cards, so this has to run before addDemoMonthsPurchase adds a card that should stay
    // without a voucher.
    const assets::MovementLines lines =
        assets::MovementVoucherLines(connection)
            .build(assets::MovementKind::Increases, assets::TreeChoice{assets::TreeChoice::All}, {});
    vouchers::WriteResult before;
    // The stamp is dated the day before the books open: for a year 2024 that is 31 December 2023.
    before.cerDate = QDate(today.year(), 1, 1).addDays(-1);
    if (!lines.printable()
        || !assets::MovementStamps(connection, QStringLiteral("演示用户"))
                .stamp(assets::MovementKind::Increases, lines.records, before))
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("演示账套的固定资产卡片不能入账"));
    tx.commit();
}

} // namespace

int addDemoAssets(db::Connection& connection, const QDate& today)
{
    assets::CategoryStore categories(connection);
    // The first free number being 1 is the test for an empty set. Only categories are looked at,
    // so existing methods or cards do not stop the run.
    if (categories.nextId() != 1)
        return 0;
    int written = 0;
    for (const DemoCategory& c : kCategories) {
        // An entry the store turns down is left out of the count and raises no error; with nothing
        // turned down the result is 6 + 9 + 3 = 18.
        if (categories.add(categories.nextId(), c.parent, QString::fromUtf16(c.name), QString::fromLatin1(c.rate),
                           QString::fromUtf16(c.method)))
            ++written;
    }
    assets::ChangeMethodStore methods(connection);
    for (const DemoMethod& m : kMethods) {
        if (methods.add(methods.nextId(), QString::fromLatin1(m.kind), QString::fromUtf16(m.name), QString::fromLatin1(m.account),
                        QString::fromUtf16(m.summary)))
            ++written;
    }
    assets::AssetCardStore cards(connection);
    for (const assets::AssetCard& card : demoCards(today)) {
        if (cards.add(card, QStringLiteral("演示用户")))
            ++written;
    }
    stampOpeningCards(connection, today);
    return written;
}

int addDemoMonthsPurchase(db::Connection& connection, const QDate& today)
{
    return assets::AssetCardStore(connection).add(monthsPurchase(today), QStringLiteral("演示用户")) ? 1 : 0;
}

DemoAssetTotals demoAssetTotals()
{
    DemoAssetTotals totals;
    // The date only fills the cards' date fields and does not affect the sums. The costs come to
    // 1200000 + 180000 + 360000 = 1740000.
    for (const assets::AssetCard& card : demoCards(QDate::currentDate())) {
        totals.cost += card.cost;
        totals.accumulated += card.accumulated;
    }
    return totals;
}

} // namespace qm::tools
