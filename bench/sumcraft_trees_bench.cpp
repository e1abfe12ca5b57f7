// The report functions over deep and wide item trees, over the bus through SumcraftLink, on each
// engine (PostgreSQL when QUILLMARK_TEST_PG gives a server): JF filtered by the top of a chain of
// dimension items 1,000 and 10,000 deep and by a group of 40,000 items one level below it, in a
// table of 151,001 items; GF of one goods item and of the top of a chain of goods groups 30,000
// deep, among 151,001 goods; and a batch of the most period calls (GF, XF, GDB, ZYB) the bounds
// allow, no two alike. Over groups that share their trees: a batch of JF naming each of 999
// groups of a chain above the group of 40,000 items, one JF naming 100 of them, 2,000 distinct
// GF of a goods group of 40,000 leaves, a second client's longest wait for a call during each;
// and how soon the server is idle once a client leaves during a batch of 100,000 filter items.
// Each call on a new object, as an object keeps what its names resolved to. Run it under a
// session bus (dbus-run-session).

#include "bench/SumcraftServer.h"
#include "bench/ServerStatistics.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RowInserter.h"
#include "platform/db/Transaction.h"
#include "platform/testing/TestSite.h"
#include "schema/DimensionRegistry.h"
#include "schema/Schema.h"
#include "sumcraft/CallBounds.h"
#include "sumcraft/client/FunCall.h"
#include "sumcraft/client/SumcraftBus.h"
#include "sumcraft/client/SumcraftLink.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "bench/Figures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qm {
namespace {

// The dimension's items: two chains, a wide group and single items, 151,001 in all.
constexpr int kShortChain = 1'000;
constexpr int kLongChain = 10'000;
constexpr int kWideGroup = 40'000;
constexpr int kItems = 151'001;
// The goods: a chain of groups with an item at its foot, and single items, as many.
constexpr int kGoodsChain = 30'000;
constexpr int kDocuments = 6'000;
constexpr int kRowsPerDocument = 4;
constexpr int kSheets = 1'200;
constexpr int kRowsPerSheet = 10;
constexpr int kIndicators = 200;

const QString kAmount = QStringLiteral("金额");

// The first ID of each part of the dimension's items.
constexpr int kLongChainFrom = kShortChain + 1;
constexpr int kWideTop = kLongChainFrom + kLongChain;
constexpr int kSinglesFrom = kWideTop + kWideGroup + 1;
// A chain above the wide group's top, so that it is the 999th group of the chain; the chain's
// items come after the others.
constexpr int kSharedGroups = 999;
constexpr int kSharedChainFrom = kItems + 1;
constexpr int kAllItems = kItems + kSharedGroups;
// A goods group of 40,000 leaves: the last goods item, over the goods the documents carry.
constexpr int kGoodsGroup = kItems;
constexpr int kGroupLeavesFrom = kGoodsChain + 2;
constexpr int kGroupLeaves = 40'000;
// A chain of goods groups as deep as a walk goes, after the other goods, an item at its foot.
constexpr int kShortGoodsChain = 1'000;
constexpr int kShortGoodsFrom = kItems + 1;
// Messages on one object, each of a JF of groups of the chain above the wide group that hold the
// bound's leaves together.
constexpr int kUsedMessages = 20;
constexpr int kGroupsAMessage = 25;

QString itemName(int id)
{
    return QStringLiteral("项%1").arg(id);
}

QString goodsName(int id)
{
    return QStringLiteral("货%1").arg(id);
}

// The groups of the chain above the wide group, from its second: "u2" ... "u999", then the wide
// group's top.
QString sharedGroup(int i)
{
    return i + 2 <= kSharedGroups ? QStringLiteral("u%1").arg(i + 2) : itemName(kWideTop);
}

// The parent of a dimension's item: chains link each item to the one before, the wide group's
// items to its top, the top to the foot of the chain above it.
int itemParent(int id)
{
    if (id == kWideTop)
        return kAllItems;
    if (id == 1 || id == kLongChainFrom || id == kSharedChainFrom || (id >= kSinglesFrom && id <= kItems))
        return 0;
    return id > kWideTop && id <= kItems ? kWideTop : id - 1;
}

void seedItems(db::Connection& c)
{
    db::RowInserter items(c, QStringLiteral("FZ_Item"));
    for (int id = 1; id <= kAllItems; ++id)
        items.add({QStringLiteral("ID"), QStringLiteral("PreItem"), QStringLiteral("Name")},
                  {id, itemParent(id), id > kItems ? QStringLiteral("u%1").arg(id - kItems) : itemName(id)});
    items.flush();
    db::RowInserter goods(c, QStringLiteral("jxcPingZhong"));
    const QStringList columns{QStringLiteral("ID"),   QStringLiteral("Code"),    QStringLiteral("Name"),
                              QStringLiteral("Unit"), QStringLiteral("PreItem"), QStringLiteral("Detail")};
    for (int id = 1; id <= kItems; ++id) {
        const int parent = id <= kGoodsChain + 1                                            ? id - 1
                           : id >= kGroupLeavesFrom && id < kGroupLeavesFrom + kGroupLeaves ? kGoodsGroup
                                                                                            : 0;
        goods.add(columns, {id, QStringLiteral("G%1").arg(id), goodsName(id), QStringLiteral("吨"), parent,
                            id > kGoodsChain && id != kGoodsGroup ? 1 : 0});
    }
    for (int i = 0; i <= kShortGoodsChain; ++i) {
        const int id = kShortGoodsFrom + i;
        goods.add(columns, {id, QStringLiteral("G%1").arg(id), goodsName(id), QStringLiteral("吨"), i == 0 ? 0 : id - 1,
                            i == kShortGoodsChain ? 1 : 0});
    }
    goods.flush();
    db::RowInserter indicators(c, QStringLiteral("sldgZHiBiao"));
    for (int id = 1; id <= kIndicators; ++id)
        indicators.add({QStringLiteral("ID"), QStringLiteral("Code"), QStringLiteral("NAME"), QStringLiteral("PreItem"),
                        QStringLiteral("Detail")},
                       {id, QStringLiteral("Z%1").arg(id), QStringLiteral("指标%1").arg(id), 0, 1});
    indicators.flush();
}

// Purchase and sales documents of the year, audited, their rows over the single goods items; the
// year's statistical sheets of one type with rows of both parts.
void seedDocuments(db::Connection& c)
{
    c.execute(QStringLiteral("INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Type) VALUES "
                             "('0001', '0001', '采购单', '采购单', 2), ('0002', '0002', '销售单', '销售单', 1)"));
    c.execute(QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, Name) VALUES ('01', '生产月报')"));
    for (const QString& side : {QStringLiteral("jxcCaiGou"), QStringLiteral("jxcXiaoShou")}) {
        db::RowInserter headers(c, side + QStringLiteral("Master"));
        db::RowInserter rows(c, side + QStringLiteral("Child"));
        for (int d = 1; d <= kDocuments; ++d) {
            headers.add(
                {QStringLiteral("AutoNum"), QStringLiteral("code"), QStringLiteral("danjuDate"), QStringLiteral("ShengHe")},
                {d, side == QStringLiteral("jxcCaiGou") ? QStringLiteral("0001") : QStringLiteral("0002"),
                 QDate(2026, 1 + (d - 1) * 12 / kDocuments, 1 + d % 28), 1});
            for (int r = 1; r <= kRowsPerDocument; ++r)
                rows.add({QStringLiteral("AutoNum"), QStringLiteral("RowCounts"), QStringLiteral("PingZhong"),
                          QStringLiteral("ShuLiang"), QStringLiteral("JinE")},
                         {d, r, goodsName(kGoodsChain + 2 + (d * kRowsPerDocument + r) % 1'000), r, 10 * r + 0.25});
        }
        headers.flush();
        rows.flush();
    }
    db::RowInserter sheets(c, QStringLiteral("sldgjichubiaoMaster"));
    db::RowInserter sheetRows(c, QStringLiteral("sldgjichubiaoChild"));
    for (int s = 1; s <= kSheets; ++s) {
        sheets.add({QStringLiteral("AutoNum"), QStringLiteral("code"), QStringLiteral("baobiaoDate"), QStringLiteral("ShengHe")},
                   {s, QStringLiteral("01"), QDate(2026, 1 + (s - 1) * 12 / kSheets, 28), 1});
        for (int r = 1; r <= kRowsPerSheet; ++r)
            sheetRows.add({QStringLiteral("AutoNum"), QStringLiteral("gdorzy"), QStringLiteral("RowCounts"),
                           QStringLiteral("ZBID"), QStringLiteral("BQshuliang"), QStringLiteral("BQjiner")},
                          {s, r % 2, r, 1 + (s + r) % kIndicators, r, 2 * r});
    }
    sheets.flush();
    sheetRows.flush();
    // A few voucher lines of month 3 on the account the calls ask, carrying the items.
    c.execute(QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, SurDir) VALUES ('1001', '0001', '现金', "
                             "'现金', '借')"));
    c.execute(QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, JiZhangFlag) VALUES (1, 1, ?, 1)"),
              {QDate(2026, 3, 5)});
    db::RowInserter lines(c, QStringLiteral("CerDetail"));
    const QList<int> carried{kShortChain, kLongChainFrom + kLongChain - 1, kWideTop + 7, kSinglesFrom};
    for (int l = 0; l < carried.size(); ++l)
        lines.add({QStringLiteral("AutoNum"), QStringLiteral("RowsCount"), QStringLiteral("ClassCate"),
                   QStringLiteral("Debit_fs"), QStringLiteral("Credit_fs"), QStringLiteral("FZ_Item")},
                  {1, l + 1, QStringLiteral("1001"), 100 + l, 0, carried.at(l)});
    lines.flush();
}

struct Trees {
    explicit Trees(db::Engine engine) : site(engine)
    {
        database = site.createDatabase(QStringLiteral("sumcraft_trees_bench"));
        auto c = site.connect(database);
        schema::Schema::apply(*c, schema::DatabaseKind::AccountSet);
        schema::DimensionRegistry(*c).createDimension(QStringLiteral("品目核算"), QStringLiteral("FZ_Item"));
        db::Transaction tx(*c, db::Transaction::WriteLock);
        seedItems(*c);
        seedDocuments(*c);
        tx.commit();
        bench::analyzeOnServer(*c);
    }
    testing::TestSite site;
    QString database;
};

std::unique_ptr<sumcraft::SumcraftLink> openedLink(Trees* trees)
{
    return bench::openedLink(trees->site, trees->database, QStringLiteral("TreesBench"));
}

// One call, on a new object each time.
void oneCall(benchmark::State& state, Trees* trees, const sumcraft::FunCall& call)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<sumcraft::SumcraftLink> link = openedLink(trees);
        state.ResumeTiming();
        benchmark::DoNotOptimize(link->number(call));
        state.PauseTiming();
        link.reset();
        state.ResumeTiming();
    }
}

// The most period calls a batch may carry, over the four members, the months and the goods items
// and indicators, no two alike.
QVector<sumcraft::FunCall> periodCalls()
{
    QVector<sumcraft::FunCall> calls;
    for (int i = 0; calls.size() < sumcraft::CallBounds::kMostPeriodCalls; ++i) {
        const int month = 1 + i % 12;
        switch (i % 4) {
        case 0:
        case 1:
            calls << sumcraft::FunCall::period(i % 4 ? QStringLiteral("XF") : QStringLiteral("GF"), 2026, month,
                                               i % 4 ? QStringLiteral("0002") : QStringLiteral("0001"), kAmount,
                                               goodsName(kGoodsChain + 2 + i / 4 % 100'000), {}, {}, true);
            break;
        default:
            calls << sumcraft::FunCall::period(
                i % 4 == 2 ? QStringLiteral("GDB") : QStringLiteral("ZYB"), 2026, month, QStringLiteral("01"),
                QStringLiteral("宾栏1列"),
                i / 4 % 2 ? QStringLiteral("指标%1").arg(1 + i / 8 % kIndicators) : QStringLiteral("无"), {}, {}, i / 4 % 3 != 0);
        }
    }
    return calls;
}

void periodBatch(benchmark::State& state, Trees* trees)
{
    const QVector<sumcraft::FunCall> calls = periodCalls();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<sumcraft::SumcraftLink> link = openedLink(trees);
        state.ResumeTiming();
        benchmark::DoNotOptimize(link->Answers(calls).size());
        state.PauseTiming();
        link.reset();
        state.ResumeTiming();
    }
}

// The size of a work, as the figures name it.
QString sizeOf(const QString& work)
{
    if (work == QStringLiteral("trees/JF/shortChain"))
        return QStringLiteral("a chain %1 deep among %2 items").arg(kShortChain).arg(kAllItems);
    if (work == QStringLiteral("trees/JF/longChain"))
        return QStringLiteral("a chain %1 deep among %2 items").arg(kLongChain).arg(kAllItems);
    if (work == QStringLiteral("trees/JF/wideGroup"))
        return QStringLiteral("a group of %1 items among %2").arg(kWideGroup).arg(kAllItems);
    if (work == QStringLiteral("trees/GF/goodsChain"))
        return QStringLiteral("a chain %1 deep among %2 goods").arg(kGoodsChain).arg(kItems);
    if (work == QStringLiteral("trees/periodBatch"))
        return QStringLiteral("%1 distinct calls").arg(sumcraft::CallBounds::kMostPeriodCalls);
    if (work.startsWith(QStringLiteral("trees/JF/sharedGroups")))
        return QStringLiteral("%1 groups over one group of %2 items").arg(kSharedGroups).arg(kWideGroup);
    if (work.startsWith(QStringLiteral("trees/JF/manyGroups")))
        return QStringLiteral("one call of %1 groups over one group of %2 items")
            .arg(sumcraft::CallBounds::kMostListItems)
            .arg(kWideGroup);
    if (work.startsWith(QStringLiteral("trees/GF/groupBatch")))
        return QStringLiteral("%1 distinct calls of a group of %2 goods")
            .arg(sumcraft::CallBounds::kMostPeriodCalls)
            .arg(kGroupLeaves);
    if (work.startsWith(QStringLiteral("trees/GF/shortChainGroups")))
        return QStringLiteral("%1 distinct calls over the groups of a chain %2 deep")
            .arg(sumcraft::CallBounds::kMostPeriodCalls)
            .arg(kShortGoodsChain);
    if (work.startsWith(QStringLiteral("trees/GF/longChainGroups")))
        return QStringLiteral("%1 distinct groups of a chain %2 deep")
            .arg(sumcraft::CallBounds::kMostPeriodCalls)
            .arg(kGoodsChain);
    if (work == QStringLiteral("trees/JF/manyGroups/usedObject"))
        return QStringLiteral("one call of %1 groups over one group of %2 items, after %3 messages")
            .arg(sumcraft::CallBounds::kMostListItems)
            .arg(kWideGroup)
            .arg(kUsedMessages);
    if (work == QStringLiteral("trees/leavingClient"))
        return QStringLiteral("%1 filter items").arg(sumcraft::CallBounds::kMostFilterItems);
    return QStringLiteral("%1 goods").arg(kItems);
}

const QString kDimension = QStringLiteral("品目核算");

// A JF of every group of the chain above the wide group, each its own call.
QVector<sumcraft::FunCall> sharedGroupCalls()
{
    QVector<sumcraft::FunCall> calls;
    for (int i = 0; i < kSharedGroups; ++i)
        calls << sumcraft::FunCall::account("JF", 3, "1001", kAmount, kDimension, sharedGroup(i), true);
    return calls;
}

// One JF filtered by 100 of those groups at once, the most pairs a list takes.
sumcraft::FunCall manyGroupsCall()
{
    QStringList values;
    for (int i = 0; i < sumcraft::CallBounds::kMostListItems; ++i)
        values << sharedGroup(i);
    return sumcraft::FunCall::account("JF", 3, "1001", kAmount,
                                      QStringList(sumcraft::CallBounds::kMostListItems, kDimension).join(u','), values.join(u','),
                                      true);
}

// The most period calls a batch may carry, all GF of the goods group, no two alike: the months,
// the measures and the flag, over the year of the documents and the years before it.
QVector<sumcraft::FunCall> goodsGroupCalls()
{
    static const QStringList measures{kAmount, QStringLiteral("总量"), QStringLiteral("盈亏"), QStringLiteral("实量"),
                                      QStringLiteral("支数")};
    QVector<sumcraft::FunCall> calls;
    for (int i = 0; calls.size() < sumcraft::CallBounds::kMostPeriodCalls; ++i)
        calls << sumcraft::FunCall::period("GF", 2026 - i / 120, 1 + i % 12, "0001", measures.at(i / 12 % 5),
                                           goodsName(kGoodsGroup), {}, {}, i / 60 % 2 == 0);
    return calls;
}

// The most period calls a batch may carry, all GF of groups of the chain 1,000 deep, each group in
// two months.
QVector<sumcraft::FunCall> shortChainCalls()
{
    QVector<sumcraft::FunCall> calls;
    for (int i = 0; calls.size() < sumcraft::CallBounds::kMostPeriodCalls; ++i)
        calls << sumcraft::FunCall::period("GF", 2026, 1 + i / kShortGoodsChain, "0001", kAmount,
                                           goodsName(kShortGoodsFrom + i % kShortGoodsChain), {}, {}, true);
    return calls;
}

// As many GF of distinct groups of the chain 30,000 deep, most of them deeper than a walk goes.
QVector<sumcraft::FunCall> longChainCalls()
{
    QVector<sumcraft::FunCall> calls;
    for (int i = 0; calls.size() < sumcraft::CallBounds::kMostPeriodCalls; ++i)
        calls << sumcraft::FunCall::period("GF", 2026, 3, "0001", kAmount, goodsName(1 + i * 15), {}, {}, true);
    return calls;
}

// The server's resident memory, in megabytes.
double serverMegabytes()
{
    const uint pid = QDBusConnection::sessionBus().interface()->servicePid(sumcraft::SumcraftBus::serviceName()).value();
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("no server process");
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// On one object, messages one after another, each a JF naming groups of the chain above the wide
// group not named before, which hold the bound's leaves together: the server's memory after the
// first and after the last, and then the time of a JF naming 100 of those groups, beyond the
// bound, refused as on a new object.
void usedObject(benchmark::State& state, Trees* trees)
{
    for (auto _ : state) {
        state.PauseTiming();
        const std::unique_ptr<sumcraft::SumcraftLink> link = openedLink(trees);
        double first = 0;
        for (int m = 0; m < kUsedMessages; ++m) {
            QStringList groups;
            for (int g = 0; g < kGroupsAMessage; ++g)
                groups << sharedGroup(m * kGroupsAMessage + g);
            const sumcraft::FunCall call = sumcraft::FunCall::account(
                "JF", 3, "1001", kAmount, QStringList(groups.size(), kDimension).join(u','), groups.join(u','), true);
            if (link->number(call) != 102 || !link->LastError().isEmpty())
                state.SkipWithError("a message within the bound was not answered");
            if (m == 0)
                first = serverMegabytes();
        }
        const QString size = QStringLiteral("%1 messages of %2 groups over one group of %3 items")
                                 .arg(kUsedMessages)
                                 .arg(kGroupsAMessage)
                                 .arg(kWideGroup);
        bench::reportFigure(QStringLiteral("trees/usedObject/memory"), size, trees->site.engine(), serverMegabytes());
        bench::reportFigure(QStringLiteral("trees/usedObject/memory/firstMessage"), size, trees->site.engine(), first);
        state.ResumeTiming();
        benchmark::DoNotOptimize(link->number(manyGroupsCall()));
        state.PauseTiming();
        if (link->LastError().isEmpty())
            state.SkipWithError("a message beyond the bound was answered");
        state.ResumeTiming();
    }
}

// 20,000 JF calls of five items each, 100,000 distinct single items in all.
QVector<sumcraft::FunCall> distinctItemCalls()
{
    constexpr int kPairs = 5;
    const QString names = QStringList(kPairs, kDimension).join(u',');
    QVector<sumcraft::FunCall> calls;
    for (int i = 0; i < sumcraft::CallBounds::kMostFilterItems / kPairs; ++i) {
        QStringList values;
        for (int p = 0; p < kPairs; ++p)
            values << itemName(kSinglesFrom + (i * kPairs + p) % (kItems - kSinglesFrom));
        calls << sumcraft::FunCall::account("JF", 1 + i % 12, "1001", kAmount, names, values.join(u','), true);
    }
    return calls;
}

// A message that may fail with an error reply: its failure is an answer too.
void answersOrFailure(sumcraft::SumcraftLink& link, const QVector<sumcraft::FunCall>& calls)
{
    try {
        benchmark::DoNotOptimize(link.Answers(calls).size());
    } catch (const db::DbError&) {
    }
}

void batchOnANewObject(benchmark::State& state, Trees* trees, const QVector<sumcraft::FunCall>& calls)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<sumcraft::SumcraftLink> link = openedLink(trees);
        state.ResumeTiming();
        answersOrFailure(*link, calls);
        state.PauseTiming();
        link.reset();
        state.ResumeTiming();
    }
}

// A call sent to the link's object without waiting.
QDBusPendingCall sentCall(const sumcraft::SumcraftLink& link, const sumcraft::FunCall& call)
{
    QDBusMessage msg = QDBusMessage::createMethodCall(sumcraft::SumcraftBus::serviceName(), link.path(),
                                                      sumcraft::SumcraftBus::objectInterface(), call.member);
    QVariantList arguments = call.args;
    arguments[0] = QVariant::fromValue(qint16(arguments.at(0).toInt()));
    msg.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(msg, 600'000);
}

// While one client's message (a batch, or one call) is answered, a second client asks for an
// account's name again and again: its longest wait for an answer (timed by hand); beside it, for
// one call, the call's own time in that run, as "<work>/itself".
void secondClientWait(benchmark::State& state, Trees* trees, const QVector<sumcraft::FunCall>& calls, const QString& work)
{
    const std::unique_ptr<sumcraft::SumcraftLink> second = openedLink(trees);
    for (auto _ : state) {
        const std::unique_ptr<sumcraft::SumcraftLink> first = openedLink(trees);
        QElapsedTimer itself;
        itself.start();
        const QDBusPendingCall sent = calls.size() == 1 ? sentCall(*first, calls.front()) : first->sendAnswers(calls);
        qint64 longest = 0;
        int asked = 0;
        while (!sent.isFinished()) {
            QElapsedTimer wait;
            wait.start();
            benchmark::DoNotOptimize(second->CateName(QStringLiteral("1001")));
            ++asked;
            longest = std::max(longest, wait.nsecsElapsed());
            QCoreApplication::processEvents();
        }
        const qint64 called = itself.nsecsElapsed();
        state.SetIterationTime(double(longest) / 1e9);
        state.counters["calls of the second client"] = asked;
        if (calls.size() == 1)
            bench::reportFigure(work + QStringLiteral("/itself"), sizeOf(work), trees->site.engine(), double(called) / 1e9);
    }
}

// The server's time on the processor so far, in clock ticks.
qint64 serverTicks(uint pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        throw std::runtime_error("no server process");
    const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong(); // utime, stime
}

// A client sends a batch of 100,000 filter items on a bus connection of its own and leaves the
// bus a moment later, as a killed client does: the time until the server is idle, that is until
// it takes no more than a tick of the processor in 100 ms.
void leavingClient(benchmark::State& state, Trees* trees)
{
    const QVector<sumcraft::FunCall> calls = distinctItemCalls();
    const std::unique_ptr<sumcraft::SumcraftLink> keeper = openedLink(trees); // the server stays
    const uint pid = QDBusConnection::sessionBus().interface()->servicePid(sumcraft::SumcraftBus::serviceName()).value();
    for (auto _ : state) {
        const QString name = QStringLiteral("leaving");
        {
            QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
            const QDBusMessage created = bus.call(
                QDBusMessage::createMethodCall(sumcraft::SumcraftBus::serviceName(), sumcraft::SumcraftBus::factoryPath(),
                                               sumcraft::SumcraftBus::factoryInterface(), QStringLiteral("Create")));
            const QString path = created.arguments().value(0).value<QDBusObjectPath>().path();
            QDBusMessage open = QDBusMessage::createMethodCall(
                sumcraft::SumcraftBus::serviceName(), path, sumcraft::SumcraftBus::objectInterface(), QStringLiteral("OpenCon"));
            open << trees->site.connectionString(trees->database);
            bus.call(open);
            const sumcraft::FunBatch batch = sumcraft::FunBatch::of(calls);
            QDBusMessage answers = QDBusMessage::createMethodCall(
                sumcraft::SumcraftBus::serviceName(), path, sumcraft::SumcraftBus::objectInterface(), QStringLiteral("Answers"));
            answers << QVariant::fromValue(batch.members) << QVariant::fromValue(batch.counts) << batch.kinds
                    << QVariant::fromValue(batch.values) << batch.texts;
            bus.asyncCall(answers);
            QThread::msleep(300);
        }
        QElapsedTimer sinceLeft;
        QDBusConnection::disconnectFromBus(name);
        sinceLeft.start();
        qint64 quietFrom = 0;
        for (qint64 ticks = serverTicks(pid);;) {
            QThread::msleep(100);
            const qint64 now = serverTicks(pid);
            if (now - ticks <= 1)
                break;
            ticks = now;
            quietFrom = sinceLeft.nsecsElapsed();
        }
        state.SetIterationTime(double(quietFrom) / 1e9);
    }
}

} // namespace
} // namespace qm

int main(int argc, char** argv)
{
    using qm::sumcraft::FunCall;
    QCoreApplication app(argc, argv);
    qm::bench::useBuiltSumcraft();
    const QString dimension = QStringLiteral("品目核算");
    const std::vector<std::pair<std::string, FunCall>> calls = {
        {"trees/JF/shortChain", FunCall::account("JF", 3, "1001", qm::kAmount, dimension, qm::itemName(1), true)},
        {"trees/JF/longChain", FunCall::account("JF", 3, "1001", qm::kAmount, dimension, qm::itemName(qm::kLongChainFrom), true)},
        {"trees/JF/wideGroup", FunCall::account("JF", 3, "1001", qm::kAmount, dimension, qm::itemName(qm::kWideTop), true)},
        {"trees/GF/goodsItem",
         FunCall::period("GF", 2026, 3, "0001", qm::kAmount, qm::goodsName(qm::kGoodsChain + 9), {}, {}, true)},
        {"trees/GF/goodsChain", FunCall::period("GF", 2026, 3, "0001", qm::kAmount, qm::goodsName(1), {}, {}, true)},
    };
    std::vector<std::unique_ptr<qm::Trees>> all;
    for (qm::db::Engine engine : qm::testing::testEngines()) {
        all.push_back(std::make_unique<qm::Trees>(engine));
        qm::Trees* trees = all.back().get();
        const std::string e = qm::db::engineName(engine).toStdString();
        for (const auto& [work, call] : calls)
            benchmark::RegisterBenchmark((work + '/' + e).c_str(), qm::oneCall, trees, call)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        benchmark::RegisterBenchmark(("trees/periodBatch/" + e).c_str(), qm::periodBatch, trees)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
        const std::vector<std::pair<std::string, QVector<FunCall>>> messages = {
            {"trees/JF/sharedGroups", qm::sharedGroupCalls()},
            {"trees/JF/manyGroups", {qm::manyGroupsCall()}},
            {"trees/GF/groupBatch", qm::goodsGroupCalls()},
        };
        for (const auto& [work, message] : messages) {
            if (message.size() == 1)
                benchmark::RegisterBenchmark((work + '/' + e).c_str(), qm::oneCall, trees, message.front())
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            else
                benchmark::RegisterBenchmark((work + '/' + e).c_str(), qm::batchOnANewObject, trees, message)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            benchmark::RegisterBenchmark((work + "/secondClientWait/" + e).c_str(), qm::secondClientWait, trees, message,
                                         QString::fromStdString(work))
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(1);
        }
        for (const auto& [work, message] : std::vector<std::pair<std::string, QVector<FunCall>>>{
                 {"trees/GF/shortChainGroups", qm::shortChainCalls()}, {"trees/GF/longChainGroups", qm::longChainCalls()}})
            benchmark::RegisterBenchmark((work + '/' + e).c_str(), qm::batchOnANewObject, trees, message)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(1);
        benchmark::RegisterBenchmark(("trees/JF/manyGroups/usedObject/" + e).c_str(), qm::usedObject, trees)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark(("trees/leavingClient/" + e).c_str(), qm::leavingClient, trees)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }
    qm::bench::runBenchmarks(&argc, argv, [](const QString& work, const QString&) { return qm::sizeOf(work); });
    return 0;
}
