/*
 * Checks how DeptStore adds, saves, renames, deletes and lists units in the DeptDef table of the
 * fixture's account. SetUp gives each test a new store; the tests compare exact message texts and
 * read rows back through find or plain SQL. A unit is addressed by its path and name, and the path
 * of a unit below another carries the parent's name. Changes by another workstation are played by
 * SQL run on a connection taken from site().
 */
#include "reports/units/DeptStore.h"
#include "platform/testing/LockedWrites.h"

#include "platform/db/Connection.h"
#include "reports/consolidate/UnitFiles.h"
#include "reports/tests/ReportsFixture.h"

namespace qm::reports {
namespace {

using testing::ReportsTest;

class DeptStoreTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        store = std::make_unique<DeptStore>(account());
    }

    std::optional<UnitRow> stored(const QString& path, const QString& name) { return store->find({path, name}); }

    std::unique_ptr<DeptStore> store;
};

TEST_P(DeptStoreTest, AddComposesCodeAndPathFromTheParent)
{
    // No parent means the unit goes under kUnitRoot, with its name as its first prefix. The second
    // unit's own code 02 is appended to the parent's 01, giving 0102, and its path becomes the
    // root's path followed by 总部; the blanks around its code and name are dropped.
    ASSERT_TRUE(store->addUnit(std::nullopt, QStringLiteral("01,总部"), kWorkDate));
    ASSERT_TRUE(store->addUnit(UnitRef{kUnitRoot, QStringLiteral("总部")}, QStringLiteral(" 02, 分部 "), kWorkDate));
    const std::optional<UnitRow> top = stored(kUnitRoot, QStringLiteral("总部"));
    ASSERT_TRUE(top);
    EXPECT_EQ(top->code, QStringLiteral("01"));
    EXPECT_EQ(top->prefix, QStringLiteral("总部"));
    const std::optional<UnitRow> below = stored(QStringLiteral("报表单位总部"), QStringLiteral("分部"));
    ASSERT_TRUE(below);
    EXPECT_EQ(below->code, QStringLiteral("0102"));
    // An unset date format is stored as one blank, not as an empty text.
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT DateFormat FROM DeptDef WHERE DeptName = '分部'")).toString(),
              QStringLiteral(" "));
}

TEST_P(DeptStoreTest, AddAnswers)
{
    unit(QStringLiteral("01"), kUnitRoot, QStringLiteral("总部"));
    struct Case {
        const char* name;
        const char* answer;
        const char* message;    // nullptr: added
        const char* storedName; // and found under the root with this code
        const char* code;
    };
    // The cases share one table and run in order, so units added by earlier ones remain. Some rows
    // also fix which check wins: 总部 without a comma is reported as a duplicate, not passed over,
    // and "01," is told of its missing name although code 01 is taken as well.
    const Case cases[] = {
        {"several commas: split at the first", "03,北京,朝阳", nullptr, "北京,朝阳", "03"},
        {"blanks before the comma stay in the code", "04 ,天津", nullptr, "天津", "04 "},
        {"a full-width comma is no separator", "05，上海", "", nullptr, nullptr},
        {"no comma adds nothing", "广州", "", nullptr, nullptr},
        {"no comma but a sibling of that name", "总部", "该单位已存在,请先处理.", nullptr, nullptr},
        {"a name differing only by blanks", "06,  总部  ", "该单位已存在,请先处理.", nullptr, nullptr},
        {"no name after the comma", "01,", "单位名称不能为空，请检查核实。", nullptr, nullptr},
        {"only blanks after the comma", "08,   ", "单位名称不能为空，请检查核实。", nullptr, nullptr},
        {"no code before the comma", " ,广州", "本级编码不能为空，请检查核实。", nullptr, nullptr},
        {"a code another unit holds", "01,广州", "单位代码已在数据库中存在，请检查核实。", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const common::StoreResult result = store->addUnit(std::nullopt, QString::fromUtf8(c.answer), kWorkDate);
        // An empty message differs from nullptr: the unit is refused, but without a word to the
        // user.
        if (!c.message) {
            ASSERT_TRUE(result) << result.message.toStdString();
            const std::optional<UnitRow> row = stored(kUnitRoot, QString::fromUtf8(c.storedName));
            ASSERT_TRUE(row);
            EXPECT_EQ(account().scalar(QStringLiteral("SELECT Code FROM DeptDef WHERE DeptName = ?"), {row->name}).toString(),
                      QString::fromUtf8(c.code));
        } else {
            EXPECT_FALSE(result);
            EXPECT_EQ(result.message, QString::fromUtf8(c.message));
        }
    }
    // Three rows are 总部 from the start plus the two cases that add, 北京,朝阳 and 天津; the refused ones
    // left nothing behind.
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT count(*) FROM DeptDef")).toInt(), 3);
    // The same name under another parent is a unit of its own.
    EXPECT_TRUE(store->addUnit(UnitRef{kUnitRoot, QStringLiteral("总部")}, QStringLiteral("07,总部"), kWorkDate));
    // The parent removed by another workstation: nothing is added, nothing is said.
    qm::testing::locked(*site().connect(accountName())).execute(QStringLiteral("DELETE FROM DeptDef WHERE DeptName = '天津'"));
    // 天津 existed until the delete above because the second case added it, so its reference is one
    // a window could still hold.
    const common::StoreResult gone =
        store->addUnit(UnitRef{kUnitRoot, QStringLiteral("天津")}, QStringLiteral("01,和平"), kWorkDate);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(gone.message.isEmpty());
}

// A received file names its unit by the prefix as saving wrote it, whatever the case of its letters.
TEST_P(DeptStoreTest, AReceivedFileFindsItsUnitByThePrefixInAnyCase)
{
    unit(QStringLiteral("01"), kUnitRoot, QStringLiteral("北京分公司"), QStringLiteral("BJ"));
    EXPECT_EQ(UnitNameByPrefix(account(), QStringLiteral("BJ")), QStringLiteral("北京分公司"));
    EXPECT_EQ(UnitNameByPrefix(account(), QStringLiteral("bj")), QStringLiteral("北京分公司"));
    // A prefix no unit holds gives an empty name.
    EXPECT_EQ(UnitNameByPrefix(account(), QStringLiteral("SH")), QString());
}

TEST_P(DeptStoreTest, SaveChecksInOrderAndExcludesTheUnitsOwnRow)
{
    unit(QStringLiteral("01"), kUnitRoot, QStringLiteral("北京"), QStringLiteral("BJ"));
    unit(QStringLiteral("02"), kUnitRoot, QStringLiteral("天津"), QStringLiteral("TJ"));
    const UnitRef tianjin{kUnitRoot, QStringLiteral("天津")};
    struct Case {
        const char* name;
        const char* code;
        const char* prefix;
        const char* message;
    };
    // Each save works on the same unit, 天津, and an empty message means it was stored. Keeping 02
    // and TJ must pass, which shows that the unit's own row is left out of the duplicate checks.
    // The case with new values comes last, since the row is compared with them after the loop.
    const Case cases[] = {
        {"empty code", "  ", "TJ", "单位代码或报表前缀为空，请检查核实。"},
        {"empty prefix", "02", "", "单位代码或报表前缀为空，请检查核实。"},
        {"both taken: the code is named", "01", "BJ", "单位代码已在数据库中存在，请检查核实。"},
        {"the prefix taken, in other case", "03", "bj", "报表前缀已在数据库中存在，请检查核实。"},
        {"its own code and prefix", "02", "TJ", ""},
        {"new values, trimmed", " 0201 ", " TJS ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row is read again for each case; find keeps matching because saving changes the code
        // and prefix, not the path or name.
        EXPECT_EQ(store->saveUnit(*store->find(tianjin), QString::fromUtf8(c.code), QString::fromUtf8(c.prefix)).message,
                  QString::fromUtf8(c.message));
    }
    const std::optional<UnitRow> row = stored(kUnitRoot, QStringLiteral("天津"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->code, QStringLiteral("0201"));
    EXPECT_EQ(row->prefix, QStringLiteral("TJS"));

    // Renamed by another workstation after the window read it.
    const UnitRow& read = *row;
    qm::testing::locked(*site().connect(accountName()))
        .execute(QStringLiteral("UPDATE DeptDef SET DeptName = '天津市' WHERE DeptName = '天津'"));
    // 02 and TJ are free again after the last case, so the vanished name is the only ground for
    // refusal.
    EXPECT_EQ(store->saveUnit(read, QStringLiteral("02"), QStringLiteral("TJ")).message,
              QStringLiteral("单位在数据库中不存在，请检查核实。"));
}

TEST_P(DeptStoreTest, RenameAndDeleteKeepTheUnitsBelowFound)
{
    unit(QStringLiteral("01"), kUnitRoot, QStringLiteral("北京"));
    unit(QStringLiteral("0101"), QStringLiteral("报表单位北京"), QStringLiteral("朝阳"));
    unit(QStringLiteral("02"), kUnitRoot, QStringLiteral("天津"));
    const UnitRef beijing{kUnitRoot, QStringLiteral("北京")};

    // 朝阳 is found through a path that contains 北京, so a new name for the parent, or its removal,
    // would leave the unit below unreachable. Both are refused while it exists.
    EXPECT_EQ(store->renameUnit(beijing, QStringLiteral("北京市")).message, QStringLiteral("此项目存在子名称，不能改名!"));
    EXPECT_EQ(store->deleteUnit(*store->find(beijing)).message, QStringLiteral("此项目存在子名称，不能删除!"));
    EXPECT_EQ(store->renameUnit({kUnitRoot, QStringLiteral("天津")}, QStringLiteral("北京")).message,
              QStringLiteral("单位名称已存在"));
    ASSERT_TRUE(store->renameUnit({QStringLiteral("报表单位北京"), QStringLiteral("朝阳")}, QStringLiteral(" 朝阳区 ")));
    EXPECT_TRUE(stored(QStringLiteral("报表单位北京"), QStringLiteral("朝阳区")));
    const UnitRow chaoyang = *store->find({QStringLiteral("报表单位北京"), QStringLiteral("朝阳区")});
    ASSERT_TRUE(store->deleteUnit(chaoyang));
    // chaoyang is a copy read before the first delete, so the second delete looks for a row that
    // is gone.
    EXPECT_EQ(store->deleteUnit(chaoyang).message, QStringLiteral("报表在数据库中不存在，请检查核实。"));

    QStringList listed;
    for (const UnitRow& r : store->list(beijing))
        listed << r.name;
    // The list of a unit includes the unit itself, here alone because 朝阳区 was deleted. Without a
    // unit the list covers the two that remain, 北京 and 天津.
    EXPECT_EQ(listed, QStringList{QStringLiteral("北京")});
    EXPECT_EQ(store->list(std::nullopt).size(), 2);
}

QM_INSTANTIATE_ENGINES(DeptStoreTest);

} // namespace
} // namespace qm::reports
