#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"
#include "sumcraft/ItemTree.h"
#include "sumcraft/LeafCensus.h"
#include "sumcraft/tests/SumcraftFixture.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace qm {
namespace {

using sumcraft::ItemTree;
using sumcraft::LeafCensus;
using sumcraft::test::SumcraftTest;

class LeafCensusTest : public SumcraftTest {
protected:
    // `count` items <prefix><i> (IDs from `first`, i from 0) of `table`, the parent of each given
    // by `parent` over i (an SQL expression); goods and indicators with their Detail.
    void items(const QString& table, const QString& prefix, int first, int count, const QString& parent,
               const QString& detail = {})
    {
        const bool detailed = !detail.isEmpty();
        exec(QStringLiteral("INSERT INTO %1 (ID, PreItem, Name%2) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 "
                            "FROM n WHERE i < %3) SELECT %4 + i, %5, '%6' || CAST(i AS VARCHAR(20))%7 FROM n")
                 .arg(table, detailed ? QStringLiteral(", Code, Detail") : QString())
                 .arg(count - 1)
                 .arg(first)
                 .arg(parent, prefix,
                      detailed ? QStringLiteral(", '%1' || CAST(i AS VARCHAR(20)), %2").arg(prefix, detail) : QString()));
    }
    void dept(const QString& prefix, int first, int count, const QString& parent)
    {
        items(QStringLiteral("FZ_Dept"), prefix, first, count, parent);
    }
    void dept(const QString& prefix, int first, int count, int parent) { dept(prefix, first, count, QString::number(parent)); }
    // A chain: `count` items, each below the one before, the first below `parent`.
    void deptChain(const QString& prefix, int first, int count, int parent)
    {
        dept(prefix, first, count, QStringLiteral("CASE WHEN i = 0 THEN %1 ELSE %2 + i - 1 END").arg(parent).arg(first));
    }
};

// A group's leaves and rows as its read tells them: its walk's leaves (none when too deep), and
// the rows of its own read, the other groups read from their own start.
struct Read {
    qint64 leaves = 0;
    qint64 rows = 0;
};

// The census of some groups tells no more leaves than their trees hold, each group's counted apart
// (a group inside another counts with it), and exactly as many where it counts every level to the
// foot: whether it brings the rows of a level back or counts them by joining on the level above,
// with a row of its own brought back or none. It tells each group's own rows as its read reads
// them, and the rows below each row it brought back add up to them.
TEST_P(LeafCensusTest, TellsTheLeavesAndRowsTheTreesHold)
{
    const int most = ItemTree::kMostLevels;
    exec(QStringLiteral(
        "INSERT INTO FZ_Dept (ID, PreItem, Name) VALUES (1000, 0, '单组'), (2000, 0, '组之组'), (4000, 0, '外组'), "
        "(4001, 4000, '内组'), (8000, 0, '深根'), (9000, 0, '宽组'), (9500, 0, '二层组'), (6000, 0, '四叉'), "
        "(7000, 0, '深先'), (40, 42, '环首'), (41, 40, '环中'), (42, 41, '环尾'), (43, 43, '自环'), "
        "(44, 41, '环叶'), (3000, 0, '长根'), (3500, 0, '满根')"));
    dept(QStringLiteral("单"), 1001, 30, 1000);
    dept(QStringLiteral("组组"), 2001, 5, 2000);
    for (int g = 1; g <= 3; ++g)
        dept(QStringLiteral("组叶%1_").arg(g), 2000 + 10 * g + 1, 10, 2000 + g);
    dept(QStringLiteral("外叶"), 4002, 3, 4000);
    dept(QStringLiteral("内叶"), 4010, 10, 4001);
    // A chain of 11 below 深根, 300 leaves at its foot, two more leaves on the way.
    deptChain(QStringLiteral("深链"), 8001, 11, 8000);
    dept(QStringLiteral("深叶"), 8100, 300, 8011);
    dept(QStringLiteral("深旁"), 8050, 2, 8002);
    // 3,000 leaves below 宽组, one of them a group over a chain of 5 and 10 leaves.
    dept(QStringLiteral("宽叶"), 900'000, 3'000, 9000);
    deptChain(QStringLiteral("宽链"), 9010, 5, 900'005);
    dept(QStringLiteral("宽链叶"), 9020, 10, 9014);
    // 20 items below 二层组 of 200 leaves each, one leaf a group of 3 leaves.
    dept(QStringLiteral("二层"), 9501, 20, 9500);
    dept(QStringLiteral("二层叶"), 950'000, 4'000, QStringLiteral("9501 + i / 200"));
    dept(QStringLiteral("二层下"), 9530, 3, 950'017);
    // A 4-ary tree of 5 levels, a level's IDs together (level L from 1,000,000 L).
    for (int level = 1, width = 4; level <= 5; ++level, width *= 4)
        dept(QStringLiteral("四叉%1_").arg(level), 1'000'000 * level, width,
             level == 1 ? QStringLiteral("6000") : QStringLiteral("%1 + i / 4").arg(1'000'000 * (level - 1)));
    // A 3-ary tree of 4 levels numbered depth first, the levels' IDs mixed.
    {
        QStringList rows;
        int next = 7001;
        const std::function<void(int, int)> below = [&](int parent, int level) {
            for (int k = 0; k < 3 && level <= 4; ++k) {
                const int id = next++;
                rows << QStringLiteral("(%1, %2, '深先%1')").arg(id).arg(parent);
                below(id, level + 1);
            }
        };
        below(7000, 1);
        exec(QStringLiteral("INSERT INTO FZ_Dept (ID, PreItem, Name) VALUES ") + rows.join(u','));
    }
    // Chains as deep as a walk goes (a leaf at the foot), and one level deeper.
    deptChain(QStringLiteral("满链"), 300'000, most, 3500);
    deptChain(QStringLiteral("长链"), 200'000, most + 1, 3000);
    // Levels wide enough to be counted by their IDs' ranges: 25,000 items in a row, the first 100 of
    // them with 3 children each; 25,000 more, the first 1,000 with 30 each (more children than
    // parents); and 25,000 whose range of IDs every other item of another tree shares.
    exec(QStringLiteral("INSERT INTO FZ_Dept (ID, PreItem, Name) VALUES (7100000, 0, '宽一'), (7200000, 0, '宽二'), "
                        "(7300000, 0, '宽三'), (7399999, 0, '旁树')"));
    dept(QStringLiteral("宽一叶"), 7'100'001, 25'000, 7'100'000);
    dept(QStringLiteral("宽一下"), 7'150'000, 300, QStringLiteral("7100001 + i / 3"));
    dept(QStringLiteral("宽二叶"), 7'200'001, 25'000, 7'200'000);
    dept(QStringLiteral("宽二下"), 7'250'000, 30'000, QStringLiteral("7200001 + i / 30"));
    dept(QStringLiteral("宽三叶"), 7'300'001, 50'000, QStringLiteral("CASE WHEN i % 2 = 0 THEN 7300000 ELSE 7399999 END"));
    dept(QStringLiteral("宽三下"), 7'350'001, 40, QStringLiteral("7300001 + i"));
    // Goods: a group with leaves, an empty group, a group with Detail unset and one inside it.
    exec(QStringLiteral("INSERT INTO jxcPingZhong (ID, Code, Name, PreItem, Detail) VALUES (900, 'L0', '看组', 0, 0), "
                        "(901, 'L1', '看一', 900, 1), (902, 'L2', '看二', 900, 0), (903, 'L3', '看三', 902, 1), "
                        "(904, 'L4', '看四', 900, NULL), (905, 'L5', '看五', 900, 1), (906, 'L6', '看六', 904, 1), "
                        "(907, 'L7', '看七', 901, 1), (910, 'M0', '货根', 0, 0)"));
    items(QStringLiteral("jxcPingZhong"), QStringLiteral("货叶"), 20'000, 2'000, QStringLiteral("910"), QStringLiteral("1"));
    items(QStringLiteral("sldgZHiBiao"), QStringLiteral("指组"), 30'000, 10, QStringLiteral("0"), QStringLiteral("0"));
    items(QStringLiteral("sldgZHiBiao"), QStringLiteral("指叶"), 31'000, 500, QStringLiteral("30000 + i / 50"),
          QStringLiteral("CASE WHEN i % 7 = 0 THEN 0 ELSE 1 END"));

    struct Case {
        const char* what;
        ItemTree::Kind kind;
        QString table;
        QVector<int> tops;
        bool told;           // counted to the foot at any number of rows brought back
        bool looped = false; // its leaves not told: its walk fails
    };
    const QString dimension = QStringLiteral("FZ_Dept");
    const std::vector<Case> cases = {
        {"one group", ItemTree::Kind::Dimension, dimension, {1000}, true},
        {"a group and one of its leaves", ItemTree::Kind::Dimension, dimension, {1000, 1007}, true},
        {"groups of groups and leaves", ItemTree::Kind::Dimension, dimension, {2000, 2001}, true},
        {"a group inside another", ItemTree::Kind::Dimension, dimension, {4000, 4001}, true},
        {"a chain of 11 over its leaves", ItemTree::Kind::Dimension, dimension, {8000, 8002, 8003}, true},
        {"a group among a wide level's leaves", ItemTree::Kind::Dimension, dimension, {9000, 900'005, 9012}, true},
        {"a group two levels down", ItemTree::Kind::Dimension, dimension, {9500, 950'017}, true},
        {"a 4-ary tree", ItemTree::Kind::Dimension, dimension, {6000, 1'000'001, 2'000'003}, true},
        {"a tree numbered depth first", ItemTree::Kind::Dimension, dimension, {7000, 7001}, true},
        {"loops", ItemTree::Kind::Dimension, dimension, {40, 43}, true, true},
        {"two groups of one loop", ItemTree::Kind::Dimension, dimension, {40, 41}, true, true},
        {"a wide level in a row", ItemTree::Kind::Dimension, dimension, {7'100'000}, true},
        {"a wide level of fewer rows than the next", ItemTree::Kind::Dimension, dimension, {7'200'000}, false},
        {"a wide level another tree's rows lie among", ItemTree::Kind::Dimension, dimension, {7'300'000}, true},
        {"a chain as deep as a walk goes", ItemTree::Kind::Dimension, dimension, {3500}, false},
        {"a chain deeper than a walk goes", ItemTree::Kind::Dimension, dimension, {3000, 200'001}, false},
        {"goods", ItemTree::Kind::Detailed, QStringLiteral("jxcPingZhong"), {900, 902, 904}, true},
        {"a wide goods group", ItemTree::Kind::Detailed, QStringLiteral("jxcPingZhong"), {910}, true},
        {"indicators", ItemTree::Kind::Detailed, QStringLiteral("sldgZHiBiao"), {30'000, 30'001, 30'009, 31'007}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString sqlName = c.kind == ItemTree::Kind::Dimension ? db::quoteIdentifier(account().engine(), c.table) : c.table;
        // What the trees' reads tell: all at once for the leaves, each group alone for its rows.
        ItemTree all(c.kind, c.table, sqlName);
        all.readBelow(account(), c.tops);
        QHash<int, Read> read;
        for (const int top : c.tops) {
            ItemTree own(c.kind, c.table, sqlName);
            read[top] = {all.tooDeep(top) ? 0 : all.leafCount(top), own.readBelow(account(), {top}, c.tops)};
        }
        for (const qint64 broughtBack : {LeafCensus::kMostBroughtBack, qint64(7), qint64(0)}) {
            SCOPED_TRACE(broughtBack);
            const QHash<int, LeafCensus::Group> counted = LeafCensus(account(), c.kind, sqlName, broughtBack).count(c.tops);
            for (const int top : c.tops) {
                SCOPED_TRACE(top);
                const LeafCensus::Group g = counted.value(top);
                EXPECT_LE(g.leaves, read[top].leaves);
                if (c.told || broughtBack == LeafCensus::kMostBroughtBack) {
                    EXPECT_EQ(g.rows, read[top].rows);
                    if (!c.looped) {
                        EXPECT_EQ(g.leaves, read[top].leaves);
                    }
                }
                if (g.rows >= 0 && !g.levels.isEmpty()) {
                    qint64 rows = 0;
                    for (const LeafCensus::Below& b : g.levels.front())
                        rows += 1 + b.rows;
                    EXPECT_EQ(rows, g.rows) << "the rows below the first level";
                }
            }
        }
    }
}

QM_INSTANTIATE_ENGINES(LeafCensusTest);

} // namespace
} // namespace qm
