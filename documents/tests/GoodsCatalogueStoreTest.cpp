/*
 * Tests the goods catalogue against a real database: how codes are proposed and given out, what
 * adding, editing and deleting refuse, and how goods are queried and read as a tree. Rows are
 * mostly planted with addGood, which sets ID, code and parent directly, so a test can build states
 * such as gaps, full ranges, orphans and cycles. The store, the query or the tree reader then runs
 * on them, and its result or message is compared, often along with the stored columns.
 */
#include "common/pickers/GoodsTree.h"
#include "documents/goods/GoodsCatalogueStore.h"
#include "documents/goods/GoodsQuery.h"
#include "documents/tests/DocumentsFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace qm::documents {
namespace {

using testing::DocumentsTest;

class GoodsCatalogueStoreTest : public DocumentsTest {
protected:
    // Folds success and refusal into one string, the code or the message, so a test can compare
    // either in a single line. Parent 0 asks for a first level code.
    QString propose(int parent, const QString& shown = QStringLiteral("父项"))
    {
        const GoodsCode c = GoodsCatalogueStore(db()).proposeCode(parent, shown);
        return c ? c.value : c.result.message;
    }
    // Sets the name and the detail flag and leaves the rest at its defaults, code and ID included,
    // as those are given out by the store.
    static GoodsItem named(const QString& name, bool detail = true)
    {
        GoodsItem g;
        g.name = name;
        g.detail = detail;
        return g;
    }
};

TEST_P(GoodsCatalogueStoreTest, FirstLevelCodesAreLettersOnly)
{
    EXPECT_EQ(propose(0), QStringLiteral("A"));
    addGood(1, QStringLiteral("A"), QStringLiteral("甲"), 0, false);
    addGood(2, QStringLiteral("B"), QStringLiteral("乙"), 0, false);
    addGood(3, QStringLiteral("D"), QStringLiteral("丁"), 0, false);
    // The next letter follows the highest one in use, so after A, B and D it is E, and the gap at
    // C is left alone for now.
    EXPECT_EQ(propose(0), QStringLiteral("E"));
    addGood(4, QStringLiteral("Z"), QStringLiteral("末"), 0, false);
    EXPECT_EQ(propose(0), QStringLiteral("C")); // after Z the lowest free letter, never "["
    int id = 10;
    // Fills in the 22 letters still free. IDs start at 10 to stay clear of the four rows above,
    // and the ID in the name keeps the names distinct.
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        if (!QStringList({"A", "B", "D", "Z"}).contains(QString(QChar(c)))) {
            addGood(id, QString(QChar(c)), QStringLiteral("类%1").arg(id), 0, false);
            ++id;
        }
    EXPECT_EQ(propose(0), QStringLiteral("一级品种编号已用完，不能再增加！"));
}

TEST_P(GoodsCatalogueStoreTest, SerialsBelowAParent)
{
    addGood(1, QStringLiteral("B"), QStringLiteral("乙"), 0, false);
    addGood(2, QStringLiteral("B0003"), QStringLiteral("组"), 1, false);
    // A child's code is the parent's code followed by a serial of four digits, starting at 0001.
    EXPECT_EQ(propose(2), QStringLiteral("B00030001"));
    addGood(3, QStringLiteral("B00030002"), QStringLiteral("二"), 2);
    // The serial follows the highest child, 0002, and does not go back to the unused 0001.
    EXPECT_EQ(propose(2), QStringLiteral("B00030003"));
    addGood(4, QStringLiteral("B00030099"), QStringLiteral("九九"), 2);
    // 0099 is followed by 0100, so the serial is counted as a number and padded to four digits
    // again.
    EXPECT_EQ(propose(2), QStringLiteral("B00030100"));
    addGood(5, QStringLiteral("B00039999"), QStringLiteral("满"), 2);
    // Unlike the letters, serials do not fall back to a gap: 0001 is still free here, yet 9999
    // ends the range.
    EXPECT_EQ(propose(2, QStringLiteral("组")), QStringLiteral("此项 组 的子项编号已用完！不能增加子项"));
    addGood(6, QStringLiteral("B000300010001"), QStringLiteral("三级"), 2, false);
    addGood(7, QStringLiteral("B0003000100010001"), QStringLiteral("四级"), 6, false);
    // Following the parents from 7 through 6 and 2 to 1 gives four levels, the deepest a parent's
    // place in the tree may be without being refused children.
    EXPECT_EQ(propose(7, QStringLiteral("四级")), QStringLiteral("此项 四级 已经是4级！不能增加子项"));
    EXPECT_EQ(propose(3, QStringLiteral("二")), QStringLiteral("此项 二 为明细项！不能增加子项"));
    // A parent that is not in the table gets its own message instead of a code.
    EXPECT_EQ(propose(99), GoodsCatalogueStore::kGone);
}

TEST_P(GoodsCatalogueStoreTest, TwoWorkstationsAddingUnderOneParentGetTwoCodes)
{
    addGood(1, QStringLiteral("A"), QStringLiteral("甲"), 0, false);
    const QString connStr = site().connectionString(accountName());
    const db::SiteSettings settings = site().settings();
    // Both threads count into this, so it has to be atomic.
    std::atomic<int> failures{0};
    auto writer = [&](int who) {
        try {
            // Each thread opens its own connection, as two workstations would, so that the adds
            // really compete in the database.
            auto conn = db::Connection::open(connStr, settings);
            GoodsCatalogueStore store(*conn);
            for (int i = 0; i < 5; ++i)
                if (!store.add(1, QStringLiteral("甲"), named(QStringLiteral("品%1-%2").arg(who).arg(i))).result)
                    ++failures;
        } catch (const std::exception& e) {
            // An exception leaving a thread's function would end the whole test program, so it is
            // turned into a counted failure here.
            ++failures;
            ADD_FAILURE() << e.what();
        }
    };
    std::thread a(writer, 1);
    std::thread b(writer, 2);
    a.join();
    b.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT count(DISTINCT Code) FROM jxcPingZhong WHERE PreItem = 1")), 10);
    // Ten different codes with A0010 as the highest can only be A0001 to A0010, so no number was
    // given twice or skipped.
    EXPECT_EQ(text(QStringLiteral("SELECT max(Code) FROM jxcPingZhong")), QStringLiteral("A0010"));
}

TEST_P(GoodsCatalogueStoreTest, NamesAreUniqueAcrossTheCatalogueAndGoodsAreFoundById)
{
    addGood(1, QStringLiteral("A"), QStringLiteral("甲"), 0, false);
    addGood(2, QStringLiteral("B"), QStringLiteral("乙"), 0, false);
    addGood(3, QStringLiteral("A0001"), QStringLiteral("螺丝"), 1);
    addGood(4, QStringLiteral("B0001"), QStringLiteral("停用件"), 2, true, true);
    GoodsCatalogueStore store(db());
    // The name is taken under another group and comes with spaces around it, and it still counts
    // as a duplicate. The next check shows the same for a stopped good.
    EXPECT_EQ(store.add(2, QStringLiteral("乙"), named(QStringLiteral(" 螺丝 "))).result.message,
              GoodsCatalogueStore::kDuplicate);
    EXPECT_EQ(store.add(2, QStringLiteral("乙"), named(QStringLiteral("停用件"))).result.message,
              GoodsCatalogueStore::kDuplicate);
    // An edit is checked against every other row, never against itself.
    GoodsItem screw = store.find(3).value();
    screw.name = QStringLiteral("停用件");
    // edit takes the row as it was read and the row as it should become, which is why the stored
    // good is fetched again for the first argument.
    EXPECT_EQ(store.edit(store.find(3).value(), screw).message, GoodsCatalogueStore::kDuplicate);
    screw.name = QStringLiteral("螺丝");
    screw.guige = QStringLiteral("M6");
    EXPECT_TRUE(store.edit(store.find(3).value(), screw).ok);
    EXPECT_EQ(text(QStringLiteral("SELECT guige FROM jxcPingZhong WHERE ID = 3")), QStringLiteral("M6"));
    // An edit of the details leaves the code as it was.
    EXPECT_EQ(text(QStringLiteral("SELECT Code FROM jxcPingZhong WHERE ID = 3")), QStringLiteral("A0001"));
    // A stopped good without a tree node is edited by its ID.
    GoodsItem stopped = store.find(4).value();
    stopped.stopped = false;
    EXPECT_TRUE(store.edit(store.find(4).value(), stopped).ok);
    EXPECT_EQ(number(QStringLiteral("SELECT delflag FROM jxcPingZhong WHERE ID = 4")), 0);
}

TEST_P(GoodsCatalogueStoreTest, PreItemNullAfterAnAddAndZeroAfterAnEdit)
{
    GoodsCatalogueStore store(db());
    const GoodsAddResult top = store.add(0, QString(), named(QStringLiteral("原料"), false));
    ASSERT_TRUE(top.result.ok);
    EXPECT_EQ(top.value.code, QStringLiteral("A"));
    // A first level good is stored with NULL as its parent by an add and with 0 by an edit, even
    // one that changes nothing. Readers have to take both as the top level.
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT PreItem FROM jxcPingZhong WHERE ID = ?"), {top.value.id}).isNull());
    ASSERT_TRUE(store.edit(store.find(top.value.id).value(), store.find(top.value.id).value()).ok);
    EXPECT_EQ(number(QStringLiteral("SELECT PreItem FROM jxcPingZhong WHERE ID = ?"), {top.value.id}), 0);
    // The edited row with parent 0 still counts as a first level one, so the next letter is B and
    // not A again.
    EXPECT_EQ(propose(0), QStringLiteral("B"));
    // A group with goods below it cannot become a single good.
    ASSERT_TRUE(store.add(top.value.id, QStringLiteral("原料"), named(QStringLiteral("钢"))).result.ok);
    GoodsItem group = store.find(top.value.id).value();
    group.detail = true;
    EXPECT_EQ(store.edit(store.find(top.value.id).value(), group).message,
              QStringLiteral("项目原料 存在子项，不能改变明细属性！"));
}

TEST_P(GoodsCatalogueStoreTest, DeleteRefusesItemsWithGoodsBelowThemStoppedOnesToo)
{
    addGood(1, QStringLiteral("A"), QStringLiteral("甲"), 0, false);
    // The child is stopped, but it still blocks the deletion of its parent.
    addGood(2, QStringLiteral("A0001"), QStringLiteral("停"), 1, true, true);
    GoodsCatalogueStore store(db());
    const auto yes = [](const QString&) { return true; };
    EXPECT_EQ(store.remove(1, QStringLiteral("甲"), yes).message,
              QStringLiteral("存在子结点,不能删除,请先删除其子结点后,再删除本结点!"));
    QString asked;
    // The callback keeps the question and declines, so nothing is deleted; the next call can still
    // remove the same good.
    EXPECT_FALSE(store
                     .remove(2, QStringLiteral("停"),
                             [&asked](const QString& q) {
                                 asked = q;
                                 return false;
                             })
                     .ok);
    EXPECT_EQ(asked, QStringLiteral("您真的要删除 [停] 吗？"));
    EXPECT_TRUE(store.remove(2, QStringLiteral("停"), yes).ok);
    EXPECT_TRUE(store.remove(1, QStringLiteral("甲"), yes).ok);
    // Deleting what is already gone is reported, not passed over as done.
    EXPECT_EQ(store.remove(1, QStringLiteral("甲"), yes).message, QStringLiteral("此项目已经不存在，请退出重新进入！"));
}

TEST_P(GoodsCatalogueStoreTest, DanjuTextsNameWholeClassesInOrder)
{
    // Classes come back in rising order whatever order the text had, and danjuText writes them in
    // rising order with a comma after each.
    EXPECT_EQ(GoodsCatalogueStore::danjuClasses(QStringLiteral("3,1,")), (QVector<int>{1, 3}));
    EXPECT_EQ(GoodsCatalogueStore::danjuText({3, 1}), QStringLiteral("1,3,"));
    // A class counts when its comma follows. In "1,3" the 3 has none and is dropped.
    EXPECT_EQ(GoodsCatalogueStore::danjuClasses(QStringLiteral("1,3")), QVector<int>{1}); // no final comma
    // The letter, the 9 and the empty piece between two commas are left out without an error, and
    // the 2 is kept.
    EXPECT_EQ(GoodsCatalogueStore::danjuClasses(QStringLiteral("x,9,,2,")), QVector<int>{2});
}

TEST_P(GoodsCatalogueStoreTest, GoodsQueryMatchesTextAsTextAndWholeClasses)
{
    addGood(1, QStringLiteral("A"), QStringLiteral("甲"), 0, false);
    addGood(2, QStringLiteral("A0001"), QStringLiteral("O'Brien 螺丝"), 1, true, false, QStringLiteral("1,"),
            QStringLiteral("LS"));
    addGood(3, QStringLiteral("A0002"), QStringLiteral("百分之50%"), 1, true, false, QStringLiteral("11,"));
    addGood(4, QStringLiteral("A0003"), QStringLiteral("百分之50"), 1, true, false, QStringLiteral("2,1,"));
    addGood(5, QStringLiteral("A0004"), QStringLiteral("停用螺丝"), 1, true, true, QStringLiteral("1,"));
    addGood(6, QStringLiteral("A_05"), QStringLiteral("下划线"), 1, true, false, QStringLiteral("1,"));
    // Column 2 of the result is the name. Rows stay in the order the query gives them, so the
    // expected lists check the sorting too.
    const auto names = [this](const GoodsCondition& c, const QString& group = {}) {
        const db::RowSet rs = GoodsQuery::goods(db(), c, group);
        QStringList out;
        for (int i = 0; i < rs.recordCount(); ++i)
            out << db::RowSet::toText(rs.valueAt(i, 2));
        return out;
    };
    EXPECT_EQ(names({{1}, QStringLiteral("o'b")}), QStringList{"O'Brien 螺丝"});
    // Taken as a wildcard, the percent sign would also let 百分之50 through.
    EXPECT_EQ(names({{}, QStringLiteral("50%")}), QStringList{"百分之50%"});
    // The order follows the names, not the codes, since A_05 stands before A0003. The stopped good
    // has class 1 too and does not appear.
    EXPECT_EQ(names({{1}, {}}), (QStringList{"O'Brien 螺丝", "下划线", "百分之50"})); // "11," holds no class 1
    EXPECT_EQ(names({{1}, QStringLiteral("ls")}), QStringList{"O'Brien 螺丝"});       // the mnemonic, case ignored
    // As a wildcard, the underscore would stand for one character and bring in A0001 and the rest
    // of the group.
    EXPECT_EQ(names({{}, {}}, QStringLiteral("A_")), QStringList{"下划线"});          // the group's code as text
    EXPECT_EQ(names({{2, 11}, {}}), (QStringList{"百分之50", "百分之50%"}));          // either class
}

TEST_P(GoodsCatalogueStoreTest, TreeOrderDepthOrphansAndCycles)
{
    addGood(1, QStringLiteral("B"), QStringLiteral("乙"), 0, false);
    addGood(2, QStringLiteral("A"), QStringLiteral("甲"), 0, false);
    addGood(3, QStringLiteral("A0002"), QStringLiteral("甲二"), 2, false);
    addGood(4, QStringLiteral("A0001"), QStringLiteral("甲一"), 2, true, true);
    addGood(5, QStringLiteral("A00020001"), QStringLiteral("甲二一"), 3);
    // Its parent 99 does not exist, so no path leads to it from the top and it is left out of the
    // tree.
    addGood(6, QStringLiteral("C0001"), QStringLiteral("孤儿"), 99);
    // This row and the next are each other's parent. Neither can be reached from the top, so both
    // are left out and the reading still comes to an end.
    addGood(7, QStringLiteral("D"), QStringLiteral("环一"), 8, false);
    addGood(8, QStringLiteral("E"), QStringLiteral("环二"), 7, false);
    const QVector<common::GoodsNode> all = common::GoodsTree::read(db());
    QStringList order;
    for (const common::GoodsNode& n : all)
        order << QStringLiteral("%1:%2").arg(n.code).arg(n.depth);
    // A parent comes directly before its children, and siblings go by code, not by ID: A has ID 2
    // and still precedes B with ID 1. The number after the colon is the depth, starting at 1.
    EXPECT_EQ(order, (QStringList{"A:1", "A0001:2", "A0002:2", "A00020001:3", "B:1"}));
    QStringList live;
    for (const common::GoodsNode& n : common::GoodsTree::read(db(), common::GoodsTree::Stopped::HiddenBelowTop))
        live << n.code;
    // A0001 is stopped and below the top, so this mode leaves it out.
    EXPECT_EQ(live, (QStringList{"A", "A0002", "A00020001", "B"}));
}

// Supplies the suite's parameter values, without which the TEST_P bodies above would not run.
QM_INSTANTIATE_ENGINES(GoodsCatalogueStoreTest);

} // namespace
} // namespace qm::documents
