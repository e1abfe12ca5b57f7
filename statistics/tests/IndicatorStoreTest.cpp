/*
 * Exercises IndicatorStore against each database engine: proposing codes, checking entries,
 * adding, editing, deleting, and reading trees and lists. Most tests seed rows with addItem, call
 * the store and compare either the returned message or the stored rows. Several open a second
 * connection to change the data between what one workstation read and what it saves, since the
 * store has to check again at the time of writing. The last test also holds the in-memory paste
 * lookup to the same results as the store's filter.
 */
#include "statistics/indicators/IndicatorStore.h"
#include "platform/testing/LockedWrites.h"
#include "statistics/sheet/IndicatorLookup.h"
#include "statistics/tests/StatisticsFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace qm::statistics {
namespace {

using testing::StatisticsTest;

// Codes are one character for a top item plus four digits for each level below, so a fourth-level
// code such as A000301000001 has 13 characters.
class IndicatorStoreTest : public StatisticsTest {
protected:
    // Returns the proposed code or, if the parent is refused, the message, so that one comparison
    // covers both outcomes. The shown name only serves the text of the refusal.
    QString propose(int parent, const QString& shown = QStringLiteral("父项"))
    {
        const IndicatorCode c = IndicatorStore(db()).proposeCode(parent, shown);
        return c ? c.value : c.result.message;
    }
    // Builds an unsaved row with no code or parent; add determines both. Detail rows get value
    // settings, while group rows keep the defaults.
    static IndicatorRow named(const QString& name, bool detail = true)
    {
        IndicatorRow r;
        r.name = name;
        r.detail = detail;
        r.tjbm = QStringLiteral("T1");
        if (detail) {
            r.values.tjzb = true;
            r.values.valuType = 8;
            r.values.decimals = {2, -1, -1, -1};
        }
        return r;
    }
    static QStringList codes(const QVector<IndicatorRow>& rows)
    {
        QStringList out;
        for (const IndicatorRow& r : rows)
            out << r.code;
        return out;
    }
    // Stands in for a user who answers Yes to the delete question.
    static bool yes(const QString&) { return true; }
};

TEST_P(IndicatorStoreTest, TopCodesFollowTheHighestByCharacterCode)
{
    // An empty table starts at A.
    EXPECT_EQ(propose(0), QStringLiteral("A"));
    addItem(QStringLiteral("A"), QStringLiteral("甲"), 0, false);
    addItem(QStringLiteral("C"), QStringLiteral("丙"), 0, false);
    // The gap at B is not filled: the next code follows the highest one, C.
    EXPECT_EQ(propose(0), QStringLiteral("D"));
    addItem(QStringLiteral("Z"), QStringLiteral("末"), 0, false);
    // The step is by character code, not by letter: Z is 90, so the next is 91, the opening
    // bracket.
    EXPECT_EQ(propose(0), QStringLiteral("["));
    // Whatever the collation orders first, "[" stands above the letters.
    addItem(QStringLiteral("["), QStringLiteral("括"), 0, false);
    EXPECT_EQ(propose(0), QStringLiteral("\\"));
    // Lower case a (97) ranks above B (66), so b follows. An ordering that ignores case would take
    // B as the highest and give C.
    EXPECT_EQ(IndicatorStore::nextTopCode({"a", "B"}), QStringLiteral("b"));
}

TEST_P(IndicatorStoreTest, ChildCodesAndRefusedParents)
{
    const int a = addItem(QStringLiteral("A"), QStringLiteral("甲"), 0, false);
    EXPECT_EQ(propose(a), QStringLiteral("A0001"));
    const int g = addItem(QStringLiteral("A0003"), QStringLiteral("组"), a, false);
    // Child serials also go on from the highest: 0003 is followed by 0004, though 0001 and 0002
    // are free.
    EXPECT_EQ(propose(a), QStringLiteral("A0004"));
    addItem(QStringLiteral("A00030099"), QStringLiteral("停"), g, true, true); // a stopped only child counts
    EXPECT_EQ(propose(g), QStringLiteral("A00030100"));
    const int three = addItem(QStringLiteral("A00030100"), QStringLiteral("三级"), g, false);
    EXPECT_EQ(propose(three), QStringLiteral("A000301000001"));
    const int four = addItem(QStringLiteral("A000301000001"), QStringLiteral("四级"), three, false);
    // A group on the fourth level is refused by its depth, although it is not a detail item.
    EXPECT_EQ(propose(four, QStringLiteral("四级")), QStringLiteral("此项目 四级 已经是4级！不能增加子项"));
    const int leaf = addItem(QStringLiteral("A0004"), QStringLiteral("产量"), a);
    EXPECT_EQ(propose(leaf, QStringLiteral("产量")), QStringLiteral("此项目 产量 为明细项！不能增加子项"));
    // No row has this id, which is how a parent deleted in the meantime looks to the store.
    EXPECT_EQ(propose(9999), IndicatorStore::kGone);
    // The serial keeps four digits, so 9999 + 1 wraps to 0000.
    EXPECT_EQ(IndicatorStore::nextChildCode(QStringLiteral("B"), {"B9999"}), QStringLiteral("B0000"));
}

TEST_P(IndicatorStoreTest, SerialAfterNineThousandNineHundredNinetyNineIsRefusedOnceTaken)
{
    IndicatorStore store(db());
    const int a = addItem(QStringLiteral("A"), QStringLiteral("甲"), 0, false);
    addItem(QStringLiteral("A9999"), QStringLiteral("满"), a);
    const IndicatorAddResult first = store.add(a, QStringLiteral("甲"), named(QStringLiteral("回绕")));
    ASSERT_TRUE(first.result.ok);
    EXPECT_EQ(first.value.code, QStringLiteral("A0000"));
    // A9999 is still the highest code, so the proposal is A0000 again. That row now exists, and
    // the add is refused instead of storing a duplicate.
    const IndicatorAddResult second = store.add(a, QStringLiteral("甲"), named(QStringLiteral("再来")));
    EXPECT_EQ(second.result.message, QStringLiteral("此编号A0000 已经存在，请取消重试！"));
}

// Finding the highest code and inserting the next must be one step under the lock. If two writers
// read the same highest code, both would propose the same new one.
TEST_P(IndicatorStoreTest, WorkstationsAddingUnderOneParentGetDistinctCodes)
{
    const int a = addItem(QStringLiteral("A"), QStringLiteral("甲"), 0, false);
    // The connection string and settings are fetched before the threads start; each thread then
    // opens a connection of its own and shares only the failure counter.
    const QString connStr = site().connectionString(accountName());
    const db::SiteSettings settings = site().settings();
    // SQLite takes one writer at a time; two show the lock, PostgreSQL takes more.
    const int writers = engine() == db::Engine::Sqlite ? 2 : 4;
    std::atomic<int> failures{0};
    auto writer = [&](int who) {
        // An exception that left a thread's function would end the whole test program, so it is
        // caught and counted here.
        try {
            auto conn = db::Connection::open(connStr, settings);
            IndicatorStore store(*conn);
            for (int i = 0; i < 5; ++i)
                if (!store.add(a, QStringLiteral("甲"), named(QStringLiteral("指标%1-%2").arg(who).arg(i))).result)
                    ++failures;
        } catch (const std::exception& e) {
            ++failures;
            ADD_FAILURE() << e.what();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(writers));
    for (int w = 0; w < writers; ++w)
        threads.emplace_back(writer, w);
    // All writers must be joined before the counter is read and before the locals they capture by
    // reference go away.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(failures.load(), 0);
    // Counting distinct codes exposes duplicates: two writers with five adds each must give 10,
    // four must give 20.
    EXPECT_EQ(number(QStringLiteral("SELECT count(DISTINCT Code) FROM sldgZHiBiao WHERE PreItem = ?"), {a}), writers * 5);
}

TEST_P(IndicatorStoreTest, ChecksOfThePanelInOrder)
{
    ValueColumns grid(ValueColumns::Window::Indicators);
    // Returns the first fault found, or an empty string if the entry passes.
    const auto fault = [&grid](const QString& name, const QString& tjbm, bool detail) {
        return IndicatorStore::checkEntry(name, tjbm, detail, grid).message;
    };
    // A name of blanks only counts as empty, and it is reported ahead of the missing tjbm.
    EXPECT_EQ(fault(QStringLiteral("  "), QString(), true), QStringLiteral("名称不能为空！"));
    EXPECT_EQ(fault(QStringLiteral("产量"), QString(), true), QStringLiteral("“统计指标/标志”统计编码不能为空!"));
    // The same entry passes as a group, since tjbm is required of detail items only.
    EXPECT_EQ(fault(QStringLiteral("产量"), QString(), false), QString());
    // Double-clicking the four rows leaves no value column selected, which a detail item may not
    // have but a group may.
    for (int r = 1; r <= 4; ++r)
        grid.doubleClick(r);
    EXPECT_EQ(fault(QStringLiteral("产量"), QStringLiteral("T"), true), QStringLiteral("“宾栏”统计指标必选其一!"));
    EXPECT_EQ(fault(QStringLiteral("产量"), QStringLiteral("T"), false), QString());
    grid.selectKind(ValueColumns::Kind::Flag);
    struct Length {
        QString typed;
        bool refused;
    };
    // The length must lie within 1 to 500, both ends included: 500 passes, while 0, 501 and an
    // empty cell are refused.
    for (const Length& l : {Length{"500", false}, Length{"0", true}, Length{"501", true}, Length{"", true}}) {
        grid.setCell(1, 3, l.typed);
        // A group with the flag option still selected is refused too.
        EXPECT_EQ(fault(QStringLiteral("产量"), QString(), false).isEmpty(), !l.refused) << l.typed.toStdString();
    }
    grid.setCell(1, 3, QStringLiteral("0"));
    EXPECT_EQ(fault(QString(), QString(), true), QStringLiteral("名称不能为空！"));
    // The tjbm is empty here too, yet the length is reported: with the flag option selected, the
    // length is checked before the tjbm.
    EXPECT_EQ(fault(QStringLiteral("x"), QString(), true), QStringLiteral("统计标志长度“1-500” ！"));
}

TEST_P(IndicatorStoreTest, AddEditAndPreItem)
{
    IndicatorStore store(db());
    const IndicatorAddResult top = store.add(0, QString(), named(QStringLiteral("产品"), false));
    ASSERT_TRUE(top.result.ok);
    EXPECT_EQ(top.value.code, QStringLiteral("A"));
    // A new top item is stored with a NULL PreItem, but an edit writes 0, as checked below.
    // Queries for top items therefore have to accept both.
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT PreItem FROM sldgZHiBiao WHERE ID = ?"), {top.value.id}).isNull());
    EXPECT_EQ(number(QStringLiteral("SELECT BQsldec FROM sldgZHiBiao WHERE ID = ?"), {top.value.id}), -1);
    // The first argument is the row as the window read it and the second the row to save; passing
    // the same one twice is a save without changes.
    ASSERT_TRUE(store.edit(store.find(top.value.id).value(), store.find(top.value.id).value()).ok);
    EXPECT_EQ(number(QStringLiteral("SELECT PreItem FROM sldgZHiBiao WHERE ID = ?"), {top.value.id}), 0);

    IndicatorRow flag = named(QStringLiteral("等级"));
    // A flag takes the place of value columns, so the settings filled in by named are cleared
    // before the length is set.
    flag.values = ValueSettings{};
    flag.values.flagLength = 500;
    const IndicatorAddResult added = store.add(top.value.id, QStringLiteral("产品"), flag);
    ASSERT_TRUE(added.result.ok);
    const IndicatorRow stored = store.find(added.value.id).value();
    EXPECT_EQ(stored.code, QStringLiteral("A0001"));
    EXPECT_EQ(stored.preItem, top.value.id);
    EXPECT_TRUE(stored.detail && stored.activeLines);
    // The settings are compared as a whole, so a field lost in writing or reading would show up
    // here.
    EXPECT_EQ(stored.values, flag.values);

    // Renaming to another item's name is allowed; the code never changes.
    IndicatorRow renamed = stored;
    // This is the parent's own name; names need not be unique.
    renamed.name = QStringLiteral("产品");
    renamed.stopped = true;
    ASSERT_TRUE(store.edit(stored, renamed).ok);
    EXPECT_EQ(store.find(added.value.id)->name, QStringLiteral("产品"));
    EXPECT_TRUE(store.find(added.value.id)->stopped);

    IndicatorRow gone = named(QStringLiteral("无"));
    gone.id = 999;
    // The edit finds no row with id 999 and says so, using the name from the row it was given.
    EXPECT_EQ(store.edit(gone, gone).message, QStringLiteral("项目无 已经不存在，请退出重试！"));
}

// The store may not rely on what the window read earlier. It has to read the parent and the
// children again once it holds the write lock, or two workstations could leave a detail item with
// children.
TEST_P(IndicatorStoreTest, SavesRecheckTheParentAndTheChildrenUnderTheLock)
{
    IndicatorStore store(db());
    const int group = addItem(QStringLiteral("A"), QStringLiteral("组"), 0, false);
    const std::optional<IndicatorRow> seen = store.find(group); // what the window read
    // Another workstation adds a child meanwhile: ticking the detail box is refused.
    auto other = site().connect(accountName());
    ASSERT_TRUE(IndicatorStore(*other).add(group, QStringLiteral("组"), named(QStringLiteral("新"))).result.ok);
    IndicatorRow ticked = *seen;
    ticked.detail = true;
    // The row in seen still describes a childless group, so the refusal can only come from a fresh
    // look at the table.
    EXPECT_EQ(store.edit(*seen, ticked).message, QStringLiteral("项目组 存在子项，不能改变明细属性！"));
    // It makes the parent a detail item meanwhile, or deletes it: the add is refused.
    const int second = addItem(QStringLiteral("B"), QStringLiteral("乙"), 0, false);
    // The update goes straight to the table, past the store's checks, to leave the parent in a
    // state this connection has not seen.
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE sldgZHiBiao SET Detail = 1 WHERE ID = ?"), {second});
    EXPECT_EQ(store.add(second, QStringLiteral("乙"), named(QStringLiteral("x"))).result.message,
              QStringLiteral("此项目 乙 为明细项！不能增加子项"));
    qm::testing::locked(*other).execute(QStringLiteral("DELETE FROM sldgZHiBiao WHERE ID = ?"), {second});
    EXPECT_EQ(store.add(second, QStringLiteral("乙"), named(QStringLiteral("x"))).result.message, IndicatorStore::kGone);
}

TEST_P(IndicatorStoreTest, DeleteRefusals)
{
    IndicatorStore store(db());
    const int a = addItem(QStringLiteral("A"), QStringLiteral("甲"), 0, false);
    addItem(QStringLiteral("A0001"), QStringLiteral("停"), a, true, true);
    // The only child is stopped and absent from the management tree, but it still blocks the
    // delete.
    EXPECT_EQ(store.remove(a, QStringLiteral("甲"), yes).message, IndicatorStore::kHasChildren);

    // "[" is a plain prefix: only its own children block it, and a lone "[" goes.
    const int bracket = addItem(QStringLiteral("["), QStringLiteral("括"), 0, false);
    const int child = addItem(QStringLiteral("[0001"), QStringLiteral("括下"), bracket);
    addItem(QStringLiteral("B"), QStringLiteral("乙"), 0, false);
    EXPECT_EQ(store.remove(bracket, QStringLiteral("括"), yes).message, IndicatorStore::kHasChildren);
    // In a LIKE pattern a percent sign matches any text. Used unescaped as a prefix, this code
    // would match the children of other groups and the delete would be refused.
    const int percent = addItem(QStringLiteral("%"), QStringLiteral("百分"), 0, false);
    EXPECT_TRUE(store.remove(percent, QStringLiteral("百分"), yes).ok);

    // In use on a template row, a sheet row or as a sheet's flag.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO sldgjichubiaoMB (code, ZBID, ZBname) VALUES ('1', ?, 'x')"),
                                      {child});
    EXPECT_EQ(store.remove(child, QStringLiteral("括下"), yes).message, QStringLiteral("此项目 [括下] 已经被使用！不能删除"));
    // The template row is removed before the next check, so that the sheet's TJBZ_FZ alone causes
    // the second refusal.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoMB"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, TJBZ_FZ) VALUES (1, ?)"),
                                      {child});
    EXPECT_FALSE(store.remove(child, QStringLiteral("括下"), yes).ok);
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoMaster"));

    // No keeps the row; Yes deletes it; a second delete finds it gone.
    const StoreResult no = store.remove(child, QStringLiteral("括下"), [](const QString& q) {
        EXPECT_EQ(q, QStringLiteral("您真的要删除 [括下] 吗？"));
        return false;
    });
    EXPECT_FALSE(no.ok);
    EXPECT_TRUE(no.message.isEmpty());
    EXPECT_TRUE(store.remove(child, QStringLiteral("括下"), yes).ok);
    EXPECT_EQ(store.remove(child, QStringLiteral("括下"), yes).message, IndicatorStore::kGoneForDelete);
}

// The question must be asked without holding the write lock: the callback adds a row through
// another connection on this same thread, and remove cannot go on until it returns.
TEST_P(IndicatorStoreTest, DeleteSeesAChildAddedWhileTheQuestionWasOpen)
{
    IndicatorStore store(db());
    const int a = addItem(QStringLiteral("A"), QStringLiteral("甲"), 0, false);
    auto other = site().connect(accountName());
    const StoreResult r = store.remove(a, QStringLiteral("甲"), [&](const QString&) {
        IndicatorStore(*other).add(a, QStringLiteral("甲"), named(QStringLiteral("新")));
        return true;
    });
    // The children are checked again after the Yes; a check made only before the question would
    // delete the parent and orphan the new child.
    EXPECT_EQ(r.message, IndicatorStore::kHasChildren);
    // Both the group and the child added meanwhile are still there.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgZHiBiao")), 2);
}

TEST_P(IndicatorStoreTest, TreesListsAndTheFilter)
{
    IndicatorStore store(db());
    const int a = addItem(QStringLiteral("A"), QStringLiteral("产品"), 0, false);
    const int stoppedTop = addItem(QStringLiteral("B"), QStringLiteral("旧类"), 0, false, true);
    const int sub = addItem(QStringLiteral("A0001"), QStringLiteral("停组"), a, false, true);
    addItem(QStringLiteral("A00010001"), QStringLiteral("Steel_产量"), sub, true, false, QStringLiteral("GCL"));
    addItem(QStringLiteral("A0002"), QStringLiteral("产值"), a, true, false, QStringLiteral("CZ"));
    addItem(QStringLiteral("A0003"), QStringLiteral("废品"), a, true, true, QStringLiteral("FP"));
    addItem(QStringLiteral("B0001"), QStringLiteral("旧项"), stoppedTop, true);

    // The management tree leaves stopped items out with everything below them.
    EXPECT_EQ(codes(store.liveTree()), QStringList({"A", "A0002"}));
    // The picker keeps stopped top groups but no stopped subgroup.
    EXPECT_EQ(codes(store.groupTree()), QStringList({"A", "B"}));
    // Unlike the tree, the list goes by each row's own state: A00010001 is live and listed, though
    // its group A0001 is stopped.
    EXPECT_EQ(codes(store.listed(QStringLiteral("A"), false)), QStringList({"A", "A00010001", "A0002"}));
    // With true, only stopped rows come back. B0001 is live itself and is left out, although its
    // group B is stopped.
    EXPECT_EQ(codes(store.listed(QString(), true)), QStringList({"A0001", "A0003", "B"}));

    // The default filter keeps stopped items such as A0003 and leaves groups out; the live filter
    // on the next line drops A0003.
    EXPECT_EQ(codes(store.details(QString(), {})), QStringList({"A00010001", "A0002", "A0003", "B0001"}));
    EXPECT_EQ(codes(store.details(QStringLiteral("A"), {true, {}})), QStringList({"A00010001", "A0002"}));
    // Typed text is matched literally and without regard to case, in the name or the mnemonic. The
    // underscore finds only the name containing one, and the percent sign and the quote find
    // nothing. The text 停 occurs only in a group's name, so it finds nothing either.
    struct Case {
        const char* typed;
        QStringList found;
    };
    // clang-format off
    const Case cases[] = {
        {"steel", {"A00010001"}}, {"gc", {"A00010001"}}, {"cz", {"A0002"}}, {"_", {"A00010001"}},
        {"%", {}},                {"'", {}},             {"产", {"A00010001", "A0002"}},
        {"STEEL", {"A00010001"}}, {"fp", {}},            {"停", {}},            {"旧", {"B0001"}},
    };
    // clang-format on
    // A paste matches its names in memory among the live entries read once; it finds what the
    // store's filter finds, in the same order.
    PasteIndicatorLookup paste(db());
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(codes(store.details(QString(), {true, typed})), c.found) << c.typed;
        EXPECT_EQ(codes(paste.matches(typed)), c.found) << c.typed;
    }
    // Two live items contain this text, A00010001 and A0002, so there is no single match to
    // choose.
    EXPECT_FALSE(paste.choose(QStringLiteral("产")));
}

QM_INSTANTIATE_ENGINES(IndicatorStoreTest);

} // namespace
} // namespace qm::statistics
