/*
 * Tests clsCaiGou, which keeps a document as one header row in jxcCaiGouMaster and its lines in
 * jxcCaiGouChild, joined by AutoNum. Rows are seeded by plain SQL, read or written through the
 * object, and checked by SQL again. A query such as GetAtIt makes a document current and remembers
 * what was read; Modfiy, Delete and EditJS are then refused with moved() if another connection has
 * changed the document since. The write results are compared as texts through outcome.
 */
#include "documents/coal/clsCaiGou.h"
#include "platform/testing/LockedWrites.h"
#include "documents/coal/tests/CoalFixture.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace qm::documents {
namespace {

using testing::moved;
using testing::outcome;

using core::Money;
using core::Quantity;

// Holds the lists that the documents refer to and helpers that seed rows directly, so a test can
// store states the object itself would not write.
class CaiGouTest : public testing::CoalTest {
protected:
    void SetUp() override
    {
        CoalTest::SetUp();
        // The two variety lists number the same names in opposite order: 原煤 is 1 in GRHS_ID but 2
        // in jxcPingZhong, and 精煤 the reverse. An ID passed on without going through the name
        // therefore shows up as the wrong variety. 洗煤 is in the catalogue alone, which is what
        // makes its write fail.
        qm::testing::locked(db()).executeScript(
            QStringLiteral("INSERT INTO IDWldw (ID, Name) VALUES (1, '华北电厂'), (2, '东方煤业');"
                           "INSERT INTO XHFS_ID (ID, NAME) VALUES (1, '汽运'), (2, '铁运');"
                           "INSERT INTO GRHS_ID (ID, NAME) VALUES (1, '原煤'), (2, '精煤');"
                           "INSERT INTO jxcPingZhong (ID, Code, Name, Detail) VALUES (1, '01', '精煤', 1), (2, '02', '原煤', 1), "
                           "(3, '03', '洗煤', 1)"));
    }
    // Bypasses the object's numbering, so the caller picks the key and the number. The operator
    // and the purchase method are the same for every seeded header.
    void addHeader(int autoNum, const QString& number, const QString& report, int partner = 1)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO jxcCaiGouMaster (AutoNum, BianHao, WanChenDH, JieMeiKDW, GouHuoFS, LoginUser) "
                           "VALUES (?, ?, ?, ?, 2, '张三')"),
            {autoNum, number, report, partner});
    }
    // The variety is a QVariant so that a test can store Null or text that is no number. The price
    // is fixed at 10, so a quantity of 5 gets the amount 50.
    void addLine(int autoNum, int row, const QString& number, const QVariant& variety, double quantity)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO jxcCaiGouChild (AutoNum, RowCounts, BianHao, PingZhong, ShuLiang, DanJia, JinE) "
                           "VALUES (?, ?, ?, ?, ?, 10, ?)"),
            {autoNum, row, number, variety, quantity, quantity * 10});
    }
    // Builds a line as a user's entry would, with the variety looked up by its catalogue name. The
    // amount follows from the price of 10: "12.5" gives 125.
    static clsCaiGouChild line(const QString& variety, const QString& quantity)
    {
        clsCaiGouChild l;
        l.PingZhong->GetAtItName(variety);
        l.ShuLiang = Quantity::fromText(quantity);
        l.DanJia = core::UnitPrice::fromText(QStringLiteral("10"));
        l.JinE = Money::fromText(quantity) * 10;
        return l;
    }
};

// Numbers: a month's first serial is 0001, 41 gives 42, 9999 gives 10000 (by value, not by
// text), a new year starts again; numbers of documents with a bill type do not count.
TEST_P(CaiGouTest, Numbers)
{
    // A number is the two-digit year and month followed by a serial of at least four digits, so
    // June 2026 begins with 2606 and 0001.
    const QDate june(2026, 6, 15);
    EXPECT_EQ(clsCaiGou::NextBianHao(db(), june), QStringLiteral("26060001"));
    // The higher serial goes in first, so taking the last inserted number plus one would give 0010
    // instead of 0042.
    addHeader(1, QStringLiteral("26060041"), {});
    addHeader(2, QStringLiteral("26060009"), {});
    EXPECT_EQ(clsCaiGou::NextBianHao(db(), june), QStringLiteral("26060042"));
    addHeader(3, QStringLiteral("26069999"), {});
    EXPECT_EQ(clsCaiGou::NextBianHao(db(), june), QStringLiteral("260610000"));
    // Compared as text, 260610000 sorts before 26069999, and the highest would stay 9999, giving
    // 10000 a second time. By value the next serial is 10001.
    addHeader(4, QStringLiteral("260610000"), {});
    EXPECT_EQ(clsCaiGou::NextBianHao(db(), june), QStringLiteral("260610001"));
    // This serial of 20000 would win by value, but the row has a bill type in code and is left
    // out.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO jxcCaiGouMaster (AutoNum, code, BianHao) VALUES (5, 'CG', '260620000')"));
    EXPECT_EQ(clsCaiGou::NextBianHao(db(), june), QStringLiteral("260610001"));
    EXPECT_EQ(clsCaiGou::NextBianHao(db(), QDate(2027, 1, 3)), QStringLiteral("27010001"));
    // The key 9 is new, so it is the repeated number that the database refuses. Two workstations
    // that worked out the same next number can't both store it.
    EXPECT_THROW(qm::testing::locked(db()).execute(
                     QStringLiteral("INSERT INTO jxcCaiGouMaster (AutoNum, BianHao) VALUES (9, '26060041')")),
                 db::DbError);
}

// A new document: the next number and key, lines 1..n with their varieties' coal kind IDs; the
// cursor stands on it with its lines loaded through the names.
TEST_P(CaiGouTest, AddNewAndLoad)
{
    // Key 7 and serial 3 are the highest so far, so the new document must get key 8 and number
    // 26060004.
    addHeader(7, QStringLiteral("26060003"), QStringLiteral("WC0"));
    clsCaiGou cg;
    ASSERT_TRUE(cg.GetAtIt(QStringLiteral("26060003")));
    cg.WCDH = QStringLiteral("WC1");
    cg.JieSDW->GetAtIt(2);
    cg.GHFS.GetAtIt(1);
    cg.LoginUser = QStringLiteral("李四");
    cg.LoginDate = QDate(2026, 6, 20);
    // AddNew writes the lines the object holds, so the list is emptied before the new document's
    // own lines go in.
    cg.CGChild.Clear();
    cg.CGChild.AddRange(line(QStringLiteral("原煤"), QStringLiteral("12.5")));
    cg.CGChild.AddRange(line(QStringLiteral("精煤"), QStringLiteral("3")));
    ASSERT_TRUE(cg.AddNew());
    EXPECT_EQ(cg.BH, QStringLiteral("26060004"));
    EXPECT_EQ(cg.JieSDW->MingCheng, QStringLiteral("东方煤业"));
    EXPECT_EQ(cg.GHFS.MingCheng, QStringLiteral("汽运"));
    EXPECT_EQ(count(QStringLiteral("SELECT AutoNum FROM jxcCaiGouMaster WHERE BianHao = '26060004'")), 8);
    // The line was built with catalogue ID 2 for 原煤, but the table stores the coal kind's ID,
    // which is 1.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PingZhong FROM jxcCaiGouChild WHERE AutoNum = 8 AND RowCounts = 1")).toString(),
              QStringLiteral("1"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PingZhong FROM jxcCaiGouChild WHERE AutoNum = 8 AND RowCounts = 2")).toString(),
              QStringLiteral("2"));
    ASSERT_EQ(cg.CGChild.Count(), 2);
    EXPECT_EQ(cg.CGChild.CoalType(0).PingZhong->MingCheng, QStringLiteral("原煤"));
    // The way back: the stored "1" is kind 原煤, and that name leads to catalogue entry 2.
    EXPECT_EQ(cg.CGChild.CoalType(0).PingZhong->ID, 2) << "the catalogue's entry of the coal kind's name";
    EXPECT_EQ(cg.CGChild.CoalType(0).ShuLiang, Quantity::fromText(QStringLiteral("12.5")));

    // Back on the seeded document, which has no lines; the two lines of the new one must not
    // remain in the list.
    cg.MoveFirst();
    EXPECT_EQ(cg.BH, QStringLiteral("26060003"));
    EXPECT_EQ(cg.CGChild.Count(), 0);
}

// The variety bridge: Null or non-numeric text, or a kind without a catalogue entry, loads no
// variety; a name outside the coal kinds refuses the write, and a failure at line 3 writes
// nothing.
TEST_P(CaiGouTest, VarietyBridgeAndAtomicWrites)
{
    addHeader(1, QStringLiteral("26060001"), QStringLiteral("WC1"));
    addLine(1, 1, QStringLiteral("26060001"), QStringLiteral("原煤"), 1);
    // A null QVariant that still has the string type, so the column receives Null and not an empty
    // text.
    addLine(1, 2, QStringLiteral("26060001"), QVariant(QMetaType(QMetaType::QString)), 2);
    addLine(1, 3, QStringLiteral("26060001"), QStringLiteral("2"), 3);
    clsCaiGou cg;
    // An empty number is not searched for as such; the one stored document is found.
    ASSERT_TRUE(cg.GetAtIt({}));
    ASSERT_EQ(cg.CGChild.Count(), 3);
    EXPECT_EQ(cg.CGChild.CoalType(0).PingZhong->ID, 0);
    EXPECT_TRUE(cg.CGChild.CoalType(0).PingZhong->Bof()) << "cleared, not opened on the whole list";
    EXPECT_EQ(cg.CGChild.CoalType(1).PingZhong->ID, 0);
    EXPECT_EQ(cg.CGChild.CoalType(2).PingZhong->MingCheng, QStringLiteral("精煤"));

    // The line that can't be written comes last, so a write without a transaction would leave a
    // header and two lines behind.
    cg.CGChild.Clear();
    cg.CGChild.AddRange(line(QStringLiteral("原煤"), QStringLiteral("1")));
    cg.CGChild.AddRange(line(QStringLiteral("精煤"), QStringLiteral("2")));
    cg.CGChild.AddRange(line(QStringLiteral("洗煤"), QStringLiteral("3")));
    cg.LoginDate = QDate(2026, 6, 1);
    // Caught by hand because the message is checked too: it has to name the variety that was
    // refused.
    try {
        cg.AddNew();
        FAIL() << "a variety outside the coal kinds";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("品种<洗煤>不在品种列表中"));
    }
    // Just the seeded header and its three lines, so nothing of the failed document stayed.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM jxcCaiGouMaster")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM jxcCaiGouChild")), 3);
    // Modfiy replaces the stored lines, so a failure at the third new line must also bring back
    // the old ones.
    EXPECT_THROW(cg.Modfiy(), db::DbError);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM jxcCaiGouChild WHERE AutoNum = 1")), 3) << "old lines kept";
}

// Modfiy rewrites the header and lines; Delete removes both and clears the number, the report
// and the lines; a change by another workstation in between is refused.
TEST_P(CaiGouTest, ModifyAndDelete)
{
    addHeader(1, QStringLiteral("26060001"), QStringLiteral("WC1"));
    addLine(1, 1, QStringLiteral("26060001"), QStringLiteral("1"), 5);
    clsCaiGou cg;
    ASSERT_TRUE(cg.GetAtIt(QStringLiteral("26060001")));
    cg.WCDH = QStringLiteral("WC2");
    // Modfiy stores the list as it stands, so an empty list removes the stored line while the
    // header stays.
    cg.CGChild.Clear();
    ASSERT_EQ(outcome(cg.Modfiy()), QStringLiteral("written"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT WanChenDH FROM jxcCaiGouMaster WHERE AutoNum = 1")).toString(),
              QStringLiteral("WC2"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM jxcCaiGouChild")), 0);

    // The change comes after the object's last write and touches a column that EditJS is not asked
    // to set; the write is refused all the same.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcCaiGouMaster SET JieSuanBH = 'JS9' WHERE AutoNum = 1"));
    cg.JieS = true;
    EXPECT_EQ(outcome(cg.EditJS()), moved());
    // count returns the first value of whatever is selected, here the flag itself, which is still
    // 0.
    EXPECT_EQ(count(QStringLiteral("SELECT IsJieSuan FROM jxcCaiGouMaster")), 0);

    // Reading again takes in the foreign change, and only then can the next write go through.
    ASSERT_TRUE(cg.GetAtIt(QStringLiteral("26060001")));
    cg.ShengH = true;
    cg.ShengHR = QStringLiteral("王五");
    cg.ShengHRQ = QDate(2026, 6, 30);
    ASSERT_EQ(outcome(cg.EditSH()), QStringLiteral("written"));
    EXPECT_EQ(cg.ShengHR, QStringLiteral("王五"));
    EXPECT_EQ(cg.ShengHRQ, QDate(2026, 6, 30));

    // No query is needed after EditSH, since the object's own write does not count as a change
    // made by others.
    ASSERT_EQ(outcome(cg.Delete()), QStringLiteral("written"));
    EXPECT_TRUE(cg.BH.isEmpty() && cg.WCDH.isEmpty() && cg.LoginUser.isEmpty());
    EXPECT_EQ(cg.ShengHR, QStringLiteral("王五")) << "the rest still shows the deleted document";
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM jxcCaiGouMaster")), 0);
    // After a Delete no document is current, so a second one reports "nothing" and not a conflict.
    EXPECT_EQ(outcome(cg.Delete()), QStringLiteral("nothing"));
}

// Another workstation changes the document between the read and the write: an audit of the
// header or a changed line stops the edit and the delete; nothing is written.
TEST_P(CaiGouTest, AChangeMadeSinceTheReadStopsTheEditAndTheDelete)
{
    struct Case {
        const char* name;
        const char* change;
    };
    // The last case reuses both the key and the number, so comparing those two would miss it; the
    // partner, the operator and the line differ. Every case keeps the report WC1, which the check
    // at the end relies on.
    const Case cases[] = {
        {"audited", "UPDATE jxcCaiGouMaster SET ShengHe = 1, ShengHeRen = '王五' WHERE AutoNum = 1"},
        {"a line changed", "UPDATE jxcCaiGouChild SET ShuLiang = 9 WHERE AutoNum = 1"},
        {"a line added", "INSERT INTO jxcCaiGouChild (AutoNum, RowCounts, BianHao, ShuLiang) VALUES (1, 2, '26060001', 3)"},
        {"deleted, another document taking its key and number",
         "DELETE FROM jxcCaiGouChild; DELETE FROM jxcCaiGouMaster; INSERT INTO jxcCaiGouMaster (AutoNum, BianHao, WanChenDH, "
         "JieMeiKDW, GouHuoFS, LoginUser) VALUES (1, '26060001', 'WC1', 2, 2, '李四'); INSERT INTO jxcCaiGouChild (AutoNum, "
         "RowCounts, BianHao, PingZhong, ShuLiang, DanJia, JinE) VALUES (1, 1, '26060001', '1', 7, 10, 70)"},
    };
    auto other = otherWorkstation();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case leaves its changed document behind, so both tables are emptied and document 1
        // is seeded again.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcCaiGouChild"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcCaiGouMaster"));
        addHeader(1, QStringLiteral("26060001"), QStringLiteral("WC1"));
        addLine(1, 1, QStringLiteral("26060001"), QStringLiteral("1"), 5);
        clsCaiGou cg;
        // The object's copy dates from here, before the other workstation's statements run.
        ASSERT_TRUE(cg.GetAtIt(QStringLiteral("26060001")));
        // A case may hold several statements, run one by one. They are cut at a semicolon followed
        // by a blank, so that pair must not occur inside a statement.
        for (const QString& statement : QString::fromUtf8(c.change).split(QStringLiteral("; ")))
            qm::testing::locked(*other).execute(statement);
        // Counted after the change, because the added line makes it 2 where the other cases have
        // 1.
        const int lines = count(QStringLiteral("SELECT count(*) FROM jxcCaiGouChild"));
        cg.WCDH = QStringLiteral("WC2");
        EXPECT_EQ(outcome(cg.Modfiy()), moved());
        // The refused Modfiy must not have taken in the new state, or this Delete would go
        // through.
        EXPECT_EQ(outcome(cg.Delete()), moved());
        // A Modfiy that got through would have left WC2 here, and a Delete no row at all.
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM jxcCaiGouMaster WHERE WanChenDH = 'WC1'")), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM jxcCaiGouChild")), lines);
    }
}

// Header queries and their conditions; the line summary of a report walks with its own copy.
TEST_P(CaiGouTest, QueriesAndSummary)
{
    addHeader(1, QStringLiteral("26060001"), QStringLiteral("WC1"), 1);
    // Partner 0 is stored on purpose, to show that the two queries below treat a zero differently.
    addHeader(2, QStringLiteral("26060002"), QStringLiteral("WC1"), 0);
    addHeader(3, QStringLiteral("26060003"), QStringLiteral("WC2"), 2);
    addLine(1, 1, QStringLiteral("26060001"), QStringLiteral("1"), 5);
    addLine(1, 2, QStringLiteral("26060001"), QStringLiteral("x"), 6);
    clsCaiGou cg;
    // Here 0 is a value to match and finds the second document, while in GetAtIt_Find it sets no
    // condition.
    EXPECT_TRUE(cg.GetAtIt_JSDW(0));
    EXPECT_EQ(cg.BH, QStringLiteral("26060002"));
    struct Case {
        QString report;
        int partner;
        QString from, to;
        QString first;
        int rows;
    };
    // A partner of 0 or -1 does not restrict, and neither does a lower number without an upper
    // one: the second case still begins at 26060001 and has 3 rows. In the fourth the range
    // 26060002 to 26060003 would give two, but the latter belongs to WC2, so 1 is left.
    const Case cases[] = {
        {{}, 0, {}, {}, QStringLiteral("26060001"), 3},
        {{}, -1, QStringLiteral("26060002"), {}, QStringLiteral("26060001"), 3},
        {QStringLiteral("WC1"), 0, {}, {}, QStringLiteral("26060001"), 2},
        {QStringLiteral("WC1"), 0, QStringLiteral("26060002"), QStringLiteral("26060003"), QStringLiteral("26060002"), 1},
        {{}, 2, {}, {}, QStringLiteral("26060003"), 1},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(cg.GetAtIt_Find(c.report, c.partner, c.from, c.to)) << c.report.toStdString();
        EXPECT_EQ(cg.BH, c.first);
        // GetAtIt_Find already stands on the first match, so the walk counts from there and ends
        // at Eof; the next query sets the cursor anew.
        int rows = 0;
        for (; !cg.Eof(); cg.MoveNext())
            ++rows;
        EXPECT_EQ(rows, c.rows);
    }

    // Two documents carry WC1, but 26060002 has no lines and adds no row. The summary therefore
    // gives the quantities 5 and 6, one row for each line.
    ASSERT_TRUE(cg.GetAtIt_WanCDH(QStringLiteral("WC1")));
    EXPECT_EQ(cg.SL, Quantity::fromText(QStringLiteral("5")));
    EXPECT_EQ(cg.PZ.MingCheng, QStringLiteral("原煤"));
    EXPECT_EQ(cg.JieSDW->MingCheng, QStringLiteral("华北电厂"));
    // The summary has its own step, MoveNextCG, which also refreshes SL and PZ; Eof turns true
    // after its last row.
    cg.MoveNextCG();
    EXPECT_EQ(cg.SL, Quantity::fromText(QStringLiteral("6")));
    EXPECT_EQ(cg.PZ.ID, 0) << "a line whose variety text is no coal kind";
    cg.MoveNextCG();
    EXPECT_TRUE(cg.Eof());
    // A report without lines empties the number and the quantity, so nothing of the previous
    // summary is left showing.
    EXPECT_FALSE(cg.GetAtIt_WanCDH(QStringLiteral("WC9")));
    EXPECT_TRUE(cg.BH.isEmpty());
    EXPECT_EQ(cg.SL, Quantity());
}

// The tests are parameterized and run only through this instantiation.
QM_INSTANTIATE_ENGINES(CaiGouTest);

} // namespace
} // namespace qm::documents
