/*
 * Holds every cursor class in a table to the same contract: where it stands before a query, after
 * an empty result and beyond either end, and what happens when it is made without a connection.
 * The classes have different queries, steps and fields, so each table row wraps them in functions
 * that take the common base, and the two tests loop over the rows. To put another cursor under the
 * contract, add a row and make sure the fixture holds data its query can find.
 */
#include "documents/coal/ClsXSJS.h"
#include "platform/testing/LockedWrites.h"
#include "documents/coal/CodeListCursor.h"
#include "documents/coal/clsCaiGou.h"
#include "documents/coal/clsPingZhong.h"
#include "documents/coal/clsXiaoShouDJ.h"
#include "documents/coal/clsXiaoShouDJChild.h"
#include "documents/coal/tests/SalesFixture.h"
#include "platform/db/DbError.h"
#include "platform/testing/EventLogRecorder.h"

#include <functional>
#include <memory>

namespace qm::documents {
namespace {

// One row of the frame table: how to make the class, run a query that finds rows or none, move
// on, and tell which row the variables show.
struct Frame {
    const char* name;
    // Makes a new cursor on each call, so neither test inherits a position from the other.
    std::function<std::shared_ptr<core::RecordCursor>()> make;
    std::function<bool(core::RecordCursor&, bool hit)> query;
    std::function<void(core::RecordCursor&)> next;
    std::function<QString(core::RecordCursor&)> shown;
    const char* logLine; // without a connection: the class's line, or none when it raises
};

// Turns functions written for T into functions on the base class. The casts down are unchecked and
// hold only because a row's functions are given cursors from that same row's make.
template <class T>
Frame frame(const char* name, std::function<bool(T&, bool)> query, std::function<void(T&)> next, std::function<QString(T&)> shown,
            const char* logLine)
{
    // The functions are captured by value, since the row outlives the arguments of this call.
    return {name,
            [] { return std::make_shared<T>(); },
            [query](core::RecordCursor& c, bool hit) { return query(static_cast<T&>(c), hit); },
            [next](core::RecordCursor& c) { next(static_cast<T&>(c)); },
            [shown](core::RecordCursor& c) { return shown(static_cast<T&>(c)); },
            logLine};
}

std::vector<Frame> frames()
{
    // Each query turns hit into arguments that do or do not match the fixture: key 0 lists
    // everything while 99 matches no entry. clsXiaoShouDJChild copies no fields, so its row shows
    // an empty text and the test covers just its position.
    return {
        frame<clsJSFS>(
            "clsJSFS", [](clsJSFS& c, bool hit) { return c.GetAtIt(hit ? 0 : 99); }, [](clsJSFS& c) { c.MoveNext(); },
            [](clsJSFS& c) { return c.MingCheng; }, "[jxcJieSuanFS] 数据连接初始化 产生错误!"),
        frame<clsPingZhong>(
            "clsPingZhong", [](clsPingZhong& c, bool hit) { return c.GetAtIt(hit ? 0 : 99); },
            [](clsPingZhong& c) { c.MoveNext(); }, [](clsPingZhong& c) { return c.MingCheng; },
            "[PingZhong] 数据连接初始化 产生错误!"),
        frame<ClsCRKFS>(
            "ClsCRKFS", [](ClsCRKFS& c, bool hit) { return c.GetAtIt(hit ? 0 : 99); }, [](ClsCRKFS& c) { c.MoveNext(); },
            [](ClsCRKFS& c) { return c.MingCheng; }, "[PlanType] 数据连接初始化 产生错误!"),
        frame<clsJHXZ>(
            "clsJHXZ", [](clsJHXZ& c, bool hit) { return c.GetAtIt(hit ? 0 : 99); }, [](clsJHXZ& c) { c.MoveNext(); },
            [](clsJHXZ& c) { return c.MingCheng; }, "[PlanType] 数据连接初始化 产生错误!"),
        frame<clsXiaoShouDJ>(
            "clsXiaoShouDJ", [](clsXiaoShouDJ& c, bool hit) { return c.GetAtIt_JSDW(hit ? 0 : 77); },
            [](clsXiaoShouDJ& c) { c.MoveNext(); }, [](clsXiaoShouDJ& c) { return c.DjBh; }, nullptr),
        frame<clsXiaoShouDJChild>(
            "clsXiaoShouDJChild", [](clsXiaoShouDJChild& c, bool hit) { return c.GetAtIt_PZ(hit ? 6 : 4); },
            [](clsXiaoShouDJChild& c) { c.MoveNext(); }, [](clsXiaoShouDJChild&) { return QString(); },
            "[XSDJMX] 数据连接初始化 产生错误!"),
        frame<ClsXSJS>(
            "ClsXSJS", [](ClsXSJS& c, bool hit) { return c.GetAtIt_BH(hit ? QStringLiteral("C1") : QStringLiteral("none")); },
            [](ClsXSJS& c) { c.BHMoveNext(); }, [](ClsXSJS& c) { return c.SL.text(); }, "[XiaoShou] 数据连接初始化 产生错误!"),
        frame<clsCaiGou>(
            "clsCaiGou", [](clsCaiGou& c, bool hit) { return c.GetAtIt_WCDH(hit ? QString() : QStringLiteral("none")); },
            [](clsCaiGou& c) { c.MoveNext(); }, [](clsCaiGou& c) { return c.BH; }, "[采购] 数据连接初始化 产生错误!"),
    };
}

class CursorFrameTest : public testing::SalesTest {
protected:
    void SetUp() override
    {
        SalesTest::SetUp();
        // Adds what the lists and the purchase cursor need on top of the sales data, two rows
        // each, so that a walk has a step between first and last.
        qm::testing::locked(db()).executeScript(
            QStringLiteral("INSERT INTO jxcJieSuanFS (ZJM, MingCheng) VALUES ('a', '现金'), ('b', '支票');"
                           "INSERT INTO DBCRK_FS (ID, NAME, PreItem) VALUES (1, '入库', 1), (2, '出库', 2);"
                           "INSERT INTO jxcCaiGouMaster (AutoNum, BianHao) VALUES (1, '26060001'), (2, '26060002')"));
    }
};

TEST_P(CursorFrameTest, EveryClass)
{
    for (const Frame& f : frames()) {
        SCOPED_TRACE(f.name);
        auto c = f.make();
        EXPECT_TRUE(c->Bof() && c->Eof()) << "before a query";
        f.next(*c);
        c->MoveLast();
        c->MoveFirst();
        EXPECT_TRUE(c->Bof() && c->Eof());

        // The miss comes before the hit on the same cursor, so an empty result must not keep a
        // later query from working.
        EXPECT_FALSE(f.query(*c, false));
        EXPECT_TRUE(c->Bof() && c->Eof()) << "empty result";
        f.next(*c);

        ASSERT_TRUE(f.query(*c, true));
        EXPECT_FALSE(c->Bof() || c->Eof());
        const QString first = f.shown(*c);
        c->MovePrevious();
        EXPECT_TRUE(c->Bof());
        // This step starts from before the first row; it may neither fail nor alter the fields.
        c->MovePrevious();
        EXPECT_EQ(f.shown(*c), first) << "off the start the variables stay";
        c->MoveFirst();
        // The row's own step is used because classes differ in it: ClsXSJS walks its lines with
        // BHMoveNext.
        while (!c->Eof())
            f.next(*c);
        // Read when the cursor is already past the end, so the comparison below covers the two
        // further steps.
        const QString last = f.shown(*c);
        f.next(*c);
        f.next(*c);
        EXPECT_TRUE(c->Eof());
        EXPECT_EQ(f.shown(*c), last) << "off the end the variables stay";
    }
}

// Without the shared connection the quiet classes log their own line and stand on nothing; the
// sales document cursor, whose creation needs nothing, reaches its caller with the error.
TEST_P(CursorFrameTest, WithoutRowSet)
{
    for (const Frame& f : frames()) {
        SCOPED_TRACE(f.name);
        // A recorder for each class keeps one class's line from passing for another's: ClsCRKFS
        // and clsJHXZ log the same text.
        qm::testing::EventLogRecorder log;
        auto held = std::move(gConn);
        auto c = f.make();
        if (!f.logLine) {
            // The cursor was created without trouble; the error comes with its first query.
            EXPECT_THROW(f.query(*c, true), db::DbError);
            // Must happen before the loop goes on, or the held connection would be closed at the
            // end of this pass and lost to the classes that follow.
            gConn = std::move(held);
            continue;
        }
        // Looks through all the lines because one creation can log several: clsXiaoShouDJChild
        // also makes a clsPingZhong, which logs its own.
        EXPECT_TRUE(log.lines.join(u'\n').contains(QString::fromUtf8(f.logLine)));
        gConn = std::move(held);
        // The connection is back by now, yet the cursor keeps the state it was created in and
        // finds nothing.
        EXPECT_FALSE(f.query(*c, true));
        EXPECT_TRUE(c->Bof() && c->Eof());
        f.next(*c);
        c->MovePrevious();
        c->MoveLast();
        EXPECT_TRUE(c->Bof() && c->Eof());
    }
}

QM_INSTANTIATE_ENGINES(CursorFrameTest);

} // namespace
} // namespace qm::documents
