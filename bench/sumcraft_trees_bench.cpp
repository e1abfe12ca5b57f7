// The report functions over deep and wide item trees, over the bus through SumcraftLink, on each
// engine (PostgreSQL when QUILLMARK_TEST_PG gives a server): JF filtered by the top of a chain of
// dimension items 1,000 and 10,000 deep and by a group of 40,000 items one level below it, in a
// table of 151,001 items; GF of one goods item and of the top of a chain of goods groups 30,000
// deep, among 151,001 goods; and a batch of the most period calls (GF, XF, GDB, ZYB) the bounds
// allow, no two alike. Each call on a new object, as an object keeps what its names resolved to.
// Run it under a session bus (dbus-run-session).

#include "bench/SumcraftServer.h"
#include "bench/ServerStatistics.h"
#include "platform/db/Connection.h"
#include "platform/db/RowInserter.h"
#include "platform/db/Transaction.h"
#include "platform/testing/TestSite.h"
#include "schema/DimensionRegistry.h"
#include "schema/Schema.h"
#include "sumcraft/CallBounds.h"
#include "sumcraft/client/FunCall.h"
#include "sumcraft/client/SumcraftLink.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>

#include "bench/Figures.h"

#include <benchmark/benchmark.h>

#include <memory>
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

QString itemName(int id)
{
    return QStringLiteral("项%1").arg(id);
}

QString goodsName(int id)
{
    return QStringLiteral("货%1").arg(id);
}

// The parent of a dimension's item: chains link each item to the one before, the wide group's
// items to its top.
int itemParent(int id)
{
    if (id == 1 || id == kLongChainFrom || id == kWideTop || id >= kSinglesFrom)
        return 0;
    return id > kWideTop ? kWideTop : id - 1;
}

void seedItems(db::Connection& c)
{
    db::RowInserter items(c, QStringLiteral("FZ_Item"));
    for (int id = 1; id <= kItems; ++id)
        items.add({QStringLiteral("ID"), QStringLiteral("PreItem"), QStringLiteral("Name")}, {id, itemParent(id), itemName(id)});
    items.flush();
    db::RowInserter goods(c, QStringLiteral("jxcPingZhong"));
    const QStringList columns{QStringLiteral("ID"),   QStringLiteral("Code"),    QStringLiteral("Name"),
                              QStringLiteral("Unit"), QStringLiteral("PreItem"), QStringLiteral("Detail")};
    for (int id = 1; id <= kItems; ++id) {
        const int parent = id <= kGoodsChain + 1 ? id - 1 : 0;
        goods.add(columns,
                  {id, QStringLiteral("G%1").arg(id), goodsName(id), QStringLiteral("吨"), parent, id > kGoodsChain ? 1 : 0});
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
    bench::useSumcraftFor(trees->site, QStringLiteral("TreesBench"));
    auto link = std::make_unique<sumcraft::SumcraftLink>();
    link->OpenCon(trees->site.connectionString(trees->database));
    return link;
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

} // namespace
} // namespace qm

int main(int argc, char** argv)
{
    using qm::sumcraft::FunCall;
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("QUILLMARK_APPDIR"))
        qputenv("QUILLMARK_APPDIR",
                QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath().toUtf8());
    qputenv("QUILLMARK_SUMCRAFT_IDLE_MS", "1000");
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
    }
    qm::bench::runBenchmarks(&argc, argv, [](const QString& work, const QString&) {
        if (work == QStringLiteral("trees/JF/shortChain"))
            return QStringLiteral("a chain %1 deep among %2 items").arg(qm::kShortChain).arg(qm::kItems);
        if (work == QStringLiteral("trees/JF/longChain"))
            return QStringLiteral("a chain %1 deep among %2 items").arg(qm::kLongChain).arg(qm::kItems);
        if (work == QStringLiteral("trees/JF/wideGroup"))
            return QStringLiteral("a group of %1 items among %2").arg(qm::kWideGroup).arg(qm::kItems);
        if (work == QStringLiteral("trees/GF/goodsChain"))
            return QStringLiteral("a chain %1 deep among %2 goods").arg(qm::kGoodsChain).arg(qm::kItems);
        if (work == QStringLiteral("trees/periodBatch"))
            return QStringLiteral("%1 distinct calls").arg(qm::sumcraft::CallBounds::kMostPeriodCalls);
        return QStringLiteral("%1 goods").arg(qm::kItems);
    });
    return 0;
}
