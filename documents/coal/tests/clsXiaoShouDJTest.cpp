/*
 * Runs the sales document reader and the line records of ticked documents against prepared tables,
 * once per instantiated engine. A query answers whether it found rows and stands on the first one;
 * some queries also copy that row into the object's variables, and MoveNext then copies the next.
 * Others leave the variables alone, so their columns are read through rows(), which Peek makes
 * public. One reader serves several queries within a test, so an expectation can depend on what an
 * earlier query loaded, and the order of the calls matters.
 */
#include "core/StoredAmount.h"
#include "platform/testing/LockedWrites.h"
#include "documents/coal/clsXiaoShouDJ.h"
#include "documents/coal/clsXiaoShouDJChild.h"
#include "documents/coal/tests/SalesFixture.h"
#include "platform/db/DbError.h"
#include "schema/OperationsSchema.h"
#include "schema/DimensionRegistry.h"

namespace qm::documents {
namespace {

using core::Money;
using core::Quantity;

// The rows of the queries that copy nothing, as a caller of the row set would see them.
template <class T>
struct Peek : T {
    using T::rows;
    using T::T;
};

class XiaoShouDJTest : public testing::SalesTest {
protected:
    // Walks from the current row to the end and so uses the rows up: a second call without a new
    // query returns an empty list, as does a query that found nothing.
    QStringList numbers(clsXiaoShouDJ& dj)
    {
        QStringList out;
        for (; !dj.Eof(); dj.MoveNext())
            out << dj.DjBh;
        return out;
    }
};

// The open documents: audited, not yet delivered, of a type checked at delivery; Nulls read as
// empty or 0; the filter button is enabled through the window's callback, also when none
// qualifies.
TEST_P(XiaoShouDJTest, OpenDocumentsAndTheFilterCallback)
{
    clsXiaoShouDJ dj;
    int enabled = 0;
    dj.enableFilter = [&] { ++enabled; };
    ASSERT_TRUE(dj.GetAtIt({}));
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(dj.DJID, 1);
    EXPECT_EQ(dj.DjBh, QStringLiteral("XS1"));
    EXPECT_EQ(dj.DJLB, QStringLiteral("A"));
    EXPECT_EQ(dj.DJRQ, QStringLiteral("2026-06-01"));
    EXPECT_TRUE(dj.SengHe);
    EXPECT_EQ(dj.SHdate, QStringLiteral("2026-06-02"));
    EXPECT_TRUE(dj.ZDRen.isEmpty() && dj.unit.isEmpty());
    EXPECT_EQ(dj.SLhj, Quantity());
    EXPECT_EQ(dj.JEHJ, Money());
    dj.MoveNext();
    EXPECT_EQ(dj.DjBh, QStringLiteral("XS6"));
    EXPECT_EQ(dj.ZDRen, QStringLiteral("张三"));
    EXPECT_EQ(dj.SLhj, Quantity::fromText(QStringLiteral("12.5")));
    EXPECT_EQ(dj.JEHJ, Money::fromText(QStringLiteral("100.25")));
    EXPECT_EQ(dj.unit, QStringLiteral("吨"));
    dj.MoveNext();
    EXPECT_TRUE(dj.Eof());
    // Stepping off the end loads nothing, so the last document stays in the variables.
    EXPECT_EQ(dj.DjBh, QStringLiteral("XS6"));

    // Marks the whole table so that no document qualifies. The next query has to answer false, run
    // the callback a second time and clear the variables that still hold XS6.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcXiaoShouMaster SET YPflag = 1"));
    EXPECT_FALSE(dj.GetAtIt({}));
    EXPECT_EQ(enabled, 2);
    EXPECT_EQ(dj.DJID, 0);
    EXPECT_TRUE(dj.DjBh.isEmpty() && dj.DJRQ.isEmpty() && !dj.SengHe);
    EXPECT_EQ(dj.JEHJ, Money());
}

// Older-layout headers: every header for 0, empty texts or a negative buyer; each condition
// alone and together; the variables carry what the rows carry.
TEST_P(XiaoShouDJTest, OlderLayoutHeaders)
{
    clsXiaoShouDJ dj;
    ASSERT_TRUE(dj.GetAtIt_JSDW(0));
    EXPECT_EQ(numbers(dj).size(), 10);
    ASSERT_TRUE(dj.GetAtIt_JSDW(2));
    EXPECT_EQ(numbers(dj), QStringList{QStringLiteral("C2")});
    // With an empty settlement number the name isn't compared either: "anyone" still brings the
    // ten headers. Once JS1 is given the name counts, and 李四 finds nothing.
    ASSERT_TRUE(dj.GetAtIt_JSPH({}, QStringLiteral("anyone")));
    EXPECT_EQ(numbers(dj).size(), 10);
    ASSERT_TRUE(dj.GetAtIt_JSPH(QStringLiteral("JS1"), QStringLiteral("张三")));
    EXPECT_EQ(dj.DjBh, QStringLiteral("C1"));
    EXPECT_EQ(dj.ZDRen, QStringLiteral("张三"));
    EXPECT_EQ(dj.DJID, 0) << "not carried: the no-row value";
    EXPECT_TRUE(dj.DJLB.isEmpty());
    EXPECT_FALSE(dj.GetAtIt_JSPH(QStringLiteral("JS1"), QStringLiteral("李四")));

    struct Case {
        QString report;
        int buyer;
        QString settlement;
        QStringList expected;
    };
    // An empty expected list has two meanings: for the first two rows the query is unrestricted,
    // for the last one nothing matches. Conditions add up: WC1 alone gives C1, C2 and C4, and
    // buyer 1 takes C2 away.
    const Case cases[] = {
        {{}, 0, {}, {}},
        {{}, -3, {}, {}},
        {{}, 2, {}, {QStringLiteral("C2")}},
        {QStringLiteral("WC1"), 0, {}, {QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C4")}},
        {QStringLiteral("WC1"), 1, {}, {QStringLiteral("C1"), QStringLiteral("C4")}},
        {QStringLiteral("WC2"), 0, QStringLiteral("JS1"), {QStringLiteral("C3")}},
        {QStringLiteral("WC2"), 0, QStringLiteral("JS9"), {}},
    };
    for (const Case& c : cases) {
        // Tells the two meanings apart. Buyer -3 with empty texts is unrestricted, so ten headers
        // are expected; WC2 with JS9 is not, so the query must answer false and leave no rows to
        // walk.
        const bool all = c.report.isEmpty() && c.buyer <= 0 && c.settlement.isEmpty();
        EXPECT_EQ(dj.GetAtIt_Where(c.report, c.buyer, c.settlement), all || !c.expected.isEmpty());
        const QStringList got = numbers(dj);
        if (all)
            EXPECT_EQ(got.size(), 10);
        else
            EXPECT_EQ(got, c.expected) << c.report.toStdString() << ' ' << c.buyer;
    }
}

// Queries that copy nothing leave the variables; their rows are walked by their own moves. The
// report's lines need a known buyer and method (inner joins) and name the variety by text.
TEST_P(XiaoShouDJTest, RowsThatCopyNothing)
{
    Peek<clsXiaoShouDJ> dj;
    // Loads XS1 first, so that the checks below can tell variables left alone from variables
    // cleared.
    ASSERT_TRUE(dj.GetAtIt({}));
    ASSERT_TRUE(dj.GetAtIt_BH(QStringLiteral("0")));
    int lines = 0;
    // MoveNext would copy each row into the variables, and DjBh has to remain XS1 here.
    for (; !dj.Eof(); dj.BHMoveNext())
        ++lines;
    EXPECT_EQ(lines, 6);
    EXPECT_EQ(dj.DjBh, QStringLiteral("XS1")) << "kept";
    ASSERT_TRUE(dj.GetAtIt_BH(QStringLiteral("C1"))) << "a number that is no figure";
    EXPECT_EQ(dj.rows().recordCount(), 2);
    // Zero is recognised by value, not by spelling: "0.0" brings the same six lines as "0", while
    // "C1" is matched as a document number and brings two.
    EXPECT_TRUE(dj.GetAtIt_BH(QStringLiteral("0.0")));
    EXPECT_EQ(dj.rows().recordCount(), 6);

    ASSERT_TRUE(dj.GetAtIt_WanCDH(QStringLiteral("WC1")));
    EXPECT_EQ(dj.DjBh, QStringLiteral("XS1"));
    QStringList seen;
    for (; !dj.Eof(); dj.MoveNextXS())
        seen << dj.rows().text(QStringLiteral("BianHao")) + u'/' + dj.rows().text(QStringLiteral("品种"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("C1/原煤"), QStringLiteral("C1/精煤")}))
        << "C2's unknown method leaves it out; C4 has no lines";

    ASSERT_TRUE(dj.GetAtIt_JSHZ(QStringLiteral("JS1"), QStringLiteral("张三")));
    EXPECT_EQ(dj.rows().text(QStringLiteral("bianhao")), QStringLiteral("C1"));
    EXPECT_EQ(core::summedAmount(dj.rows(), QStringLiteral("运费")), Money::fromText(QStringLiteral("100.10")));
    dj.JSMoveNext();
    EXPECT_EQ(dj.rows().text(QStringLiteral("bianhao")), QStringLiteral("C2"));
    dj.JSMoveNext();
    EXPECT_TRUE(dj.Eof()) << "audited C3 and settled C4 are left out";
}

// A completion report's documents come from the outside operations database; they carry the
// number as DJBianHao and no key or totals.
TEST_P(XiaoShouDJTest, DocumentsOfACompletionReport)
{
    const QString outside = site().createDatabase(QStringLiteral("outside"));
    schema::createOutsideOperationsTables(*site().connect(outside));
    // R1 lists XS6 twice with equal values, which must come back as one document.
    qm::testing::locked(*site().connect(outside))
        .executeScript(
            QStringLiteral("INSERT INTO DBXS_CukuFinish (\"完成报告单号\", ShengHe, ShengHeRen, \"已经生成出库\") VALUES "
                           "('R1', 1, '审核人', 0), ('R2', 0, NULL, 1);"
                           "INSERT INTO DBXS_CuKuFinishChild VALUES ('R1', 'XS6', 'A', '2026-06-03', '张三'), ('R1', 'XS6', 'A', "
                           "'2026-06-03', '张三'), "
                           "('R2', 'XS1', 'A', '2026-06-01', NULL)"));
    int opened = 0;
    // The opener captures the counter and the database name by reference, so both are declared
    // before the reader and outlive it.
    clsXiaoShouDJ dj([&] {
        ++opened;
        return site().connect(outside);
    });
    int enabled = 0;
    dj.enableFilter = [&] { ++enabled; };
    ASSERT_TRUE(dj.GetAtIt(QStringLiteral("R1")));
    EXPECT_EQ(dj.DjBh, QStringLiteral("XS6"));
    EXPECT_EQ(dj.DJLB, QStringLiteral("A"));
    EXPECT_EQ(dj.ZDRen, QStringLiteral("张三"));
    EXPECT_EQ(dj.SHren, QStringLiteral("审核人"));
    EXPECT_EQ(dj.DJID, 0);
    EXPECT_EQ(dj.JEHJ, Money());
    dj.MoveNext();
    EXPECT_TRUE(dj.Eof()) << "distinct rows";
    EXPECT_FALSE(dj.GetAtIt(QStringLiteral("R2"))) << "already delivered";
    // Two queries, one opening: the connection made for the first is used again for the second.
    EXPECT_EQ(opened, 1);
    // Asking by report number leaves the filter callback alone, unlike the query with an empty
    // argument.
    EXPECT_EQ(enabled, 0);
}

// The line record's document with the names of its items, dimensions included; a document not
// audited or without a stock line still gives a line, standing on nothing.
TEST_P(XiaoShouDJTest, LinesOfTickedDocuments)
{
    // Has to come before the script, which fills the GCHS table and sets GCHS columns on the
    // headers and document types.
    schema::DimensionRegistry(db()).createDimension(QStringLiteral("工程"), QStringLiteral("GCHS"));
    qm::testing::locked(db()).executeScript(QStringLiteral("INSERT INTO GCHS (ID, Name) VALUES (3, '一号井');"
                                                           "UPDATE jxcXiaoShouMaster SET GCHS = 3, WLDW = 2 WHERE AutoNum = 6;"
                                                           "UPDATE jxcPiaojuLX SET GCHS = 1, GCHS_dir = 1 WHERE Code = 'A'"));
    Peek<clsXiaoShouDJChild> line;
    ASSERT_TRUE(line.GetAtIt_PZ(6));
    EXPECT_EQ(line.rows().text(QStringLiteral("GCHS_name")), QStringLiteral("一号井"));
    EXPECT_EQ(line.rows().integer(QStringLiteral("isGCHS")), 1);
    EXPECT_EQ(line.rows().text(QStringLiteral("WLDWMc")), QStringLiteral("东方煤业"));
    EXPECT_EQ(line.rows().text(QStringLiteral("MBmc")), QStringLiteral("销售单"));

    clsXiaoShouDJChildS lines;
    // Takes the document's AutoNum as text. Number 6 yields a row; 4 yields none but still counts
    // as a line.
    lines.AddRange(QStringLiteral("6"));
    lines.AddRange(QStringLiteral("4"));
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_FALSE(lines.PingZhong(0).Eof());
    EXPECT_TRUE(lines.PingZhong(1).Bof() && lines.PingZhong(1).Eof());
    // Remove counts from 1 and PingZhong from 0. Document 6 goes, the empty line of 4 moves up to
    // index 0, and index 1 no longer exists, hence the throw.
    lines.Remove(1);
    EXPECT_TRUE(lines.PingZhong(0).Eof()) << "Remove(1) is PingZhong(0)";
    EXPECT_THROW(lines.PingZhong(1), db::DbError);
    // Text that is no figure throws before a line is added, so the count stays 1.
    EXPECT_THROW(lines.AddRange(QStringLiteral("六")), db::DbError);
    EXPECT_EQ(lines.Count(), 1);
    // Without the clearing, the count after the next addition would be 2.
    lines.Clear();
    lines.AddRange(QStringLiteral("1"));
    EXPECT_EQ(lines.Count(), 1);
}

// TEST_P bodies run only for an instantiated suite, so this line is what makes the tests above
// execute.
QM_INSTANTIATE_ENGINES(XiaoShouDJTest);

} // namespace
} // namespace qm::documents
