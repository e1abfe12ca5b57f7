/*
 * Checks how bill types are added and edited, by passing drafts to the store's save and reading
 * the rows back with find. The helper leaf builds a valid draft for a new sub-type and editOf one
 * from a stored row, and each test then changes the part it is about. New codes come from a
 * counter per parent in jxcCodeXH, which prepare only previews and save moves on. The tests also
 * cover the order of refusals, types already in use, the path names of lower types and the
 * placement of dimensions.
 */
#include "documents/billtypes/BillTypeEditorStore.h"
#include "platform/testing/LockedWrites.h"
#include "documents/tests/DocumentsFixture.h"

#include <gtest/gtest.h>

namespace qm::documents {
namespace {

using testing::DocumentsTest;

class BillTypeEditorStoreTest : public DocumentsTest {
protected:
    // Both types are stored with detail false, which makes them groups. A detail type would refuse
    // the sub-types that the tests add below them.
    void SetUp() override
    {
        DocumentsTest::SetUp();
        addType(QStringLiteral("1001"), QStringLiteral("销售"), false);
        addType(QStringLiteral("2001"), QStringLiteral("采购"), false);
    }

    // The draft passes every check as it stands, provided the parent exists and is a group. The
    // prefix is lower case on purpose, since the stored one is expected in capitals.
    static BillTypeDraft leaf(const QString& parent, const QString& name)
    {
        BillTypeDraft d;
        d.mode = EditMode::Add;
        d.cateCode = parent;
        d.name = name;
        // The class is the first digit of the parent's code: 2001-12 gives 2. An empty parent
        // gives 0.
        d.type = parent.left(1).toInt();
        d.detail = true;
        d.signs = {QStringLiteral("xs"), QStringLiteral("YYYYMM"), QStringLiteral("-"),
                   QStringLiteral("DD"), QStringLiteral("-"),      QStringLiteral("0001")};
        return d;
    }

    // The code must exist, as the record is taken without a check. Since the draft copies the
    // stored values, a test's own change is the only difference when it is saved.
    BillTypeDraft editOf(const QString& code)
    {
        BillTypeEditorStore store(db());
        const BillTypeRecord r = store.find(code).value();
        BillTypeDraft d;
        d.mode = EditMode::Edit;
        d.cateCode = code;
        // Keeps the row as it was read now, so call editOf after the test's other writes to that
        // row.
        d.read = common::CodedEditorStore::asRead(db(), QStringLiteral("jxcPiaojuLX"), code);
        d.name = r.name;
        d.zjm = r.zjm;
        d.type = r.type;
        d.detail = r.detail;
        d.quantity = r.quantity;
        d.unit = r.unit;
        for (int i = 0; i < BillTypeRecord::kSigns; ++i)
            d.signs[i] = r.signs[i];
        d.ypjs = r.ypjs;
        // Placement is given only for a dimension that is switched on; one that is off carries no
        // choice. The drafts keep the order of the record, because save matches dimensions by
        // position.
        for (const BillTypeDimension& dim : r.dimensions)
            d.dimensions.append({dim.on, dim.on ? std::optional<bool>(dim.header) : std::nullopt});
        return d;
    }

    int nextXH(const QString& code) { return number(QStringLiteral("SELECT NextXH FROM jxcCodeXH WHERE Code = ?"), {code}); }
};

// The first nine cases each hold a second mistake that a later check would report, so the message
// proves which check runs first. NoName, for example, also drops the class, yet the answer must be
// about the name.
TEST_P(BillTypeEditorStoreTest, RefusesInTheEditorsOrder)
{
    struct Case {
        const char* name;
        // Spoils a draft that would otherwise be saved as a sub-type of 1001.
        std::function<void(BillTypeDraft&)> change;
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        {"NoCode", [](BillTypeDraft& d) { d.cateCode.clear(); d.code = QStringLiteral(" "); d.name.clear(); },
         "类别代码不能为空!"},
        {"NoName", [](BillTypeDraft& d) { d.name = QStringLiteral("  "); d.type.reset(); }, "类别名称不能为空字符!"},
        {"NumericName", [](BillTypeDraft& d) { d.name = QStringLiteral("12.5"); d.type.reset(); }, "类别名称不能为数字!"},
        {"Backslash", [](BillTypeDraft& d) { d.name = QStringLiteral("零\\售"); d.type.reset(); },
         "类别名称中不能含有字符“\\”!"},
        {"NoClass", [](BillTypeDraft& d) { d.type.reset(); d.quantity = true; }, "类别类型，未选择!"},
        {"NoUnit", [](BillTypeDraft& d) { d.quantity = true; d.unit = QStringLiteral(" "); d.signs[0].clear(); },
         "计量单位不能为空字符!"},
        {"NoPrefix", [](BillTypeDraft& d) { d.signs[0] = QStringLiteral(" "); d.signs[5].clear(); }, "编号前导符不能为空!"},
        {"NoSerial", [](BillTypeDraft& d) { d.signs[5] = QStringLiteral("01"); d.ypjs = true; }, "编号缺少序号段!"},
        {"TicketsNeedTheWarehouseOnTheHeader",
         [](BillTypeDraft& d) { d.ypjs = true; d.dimensions = {{true, false}, {true, std::nullopt}}; },
         "按验票方式出(入)库、结算，必须设为仓库管理主记录核算!"},
        {"PlacementMissing", [](BillTypeDraft& d) { d.dimensions = {{true, true}, {true, std::nullopt}}; },
         "辅助核算：往来单位核算 的“主/子表”未选择！"},
        {"PathTaken", [](BillTypeDraft& d) { d.cateCode.clear(); d.code = QStringLiteral("1002"); d.name = QStringLiteral("采购"); },
         "类别名称  [ 采购 ]  已经存在!"},
        {"ParentGone", [](BillTypeDraft& d) { d.cateCode = QStringLiteral("1009"); }, "父级类别代码已不存在!"},
        {"ParentIsALeaf", [](BillTypeDraft& d) { d.cateCode = QStringLiteral("1001-1"); }, "其 [1001-1] 为明细类别，不能增加子类别！"},
        {"FirstLevelTaken", [](BillTypeDraft& d) { d.cateCode.clear(); d.code = QStringLiteral("2001"); }, "类别代码 [2001] 已存在!"},
        {"FirstLevelShape", [](BillTypeDraft& d) { d.cateCode.clear(); d.code = QStringLiteral("6001"); },
         "票据类型编码应为4位1-5打头的数字串！"},
        {"FirstLevelNotDigits", [](BillTypeDraft& d) { d.cateCode.clear(); d.code = QStringLiteral("1%-_"); },
         "票据类型编码应为4位1-5打头的数字串！"},
    };
    // clang-format on
    addType(QStringLiteral("1001-1"), QStringLiteral("零售"));
    // The counter stands at 2 because 1001-1 is already taken. Any refusal that used up a number
    // would show as 3.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO jxcCodeXH (Code, NextXH) VALUES ('1001', 2)"));
    BillTypeEditorStore store(db());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh valid draft. The database is not reset in between, which
        // works only because a refusal writes nothing.
        BillTypeDraft d = leaf(QStringLiteral("1001"), QStringLiteral("批发"));
        c.change(d);
        const BillTypeSaveResult r = store.save(d);
        EXPECT_FALSE(r.result.ok);
        EXPECT_EQ(r.result.message, QString::fromUtf8(c.message));
        // A refusal writes nothing, the counter included.
        EXPECT_EQ(nextXH(QStringLiteral("1001")), 2);
        // The three are 1001, 2001 and 1001-1.
        EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcPiaojuLX")), 3);
    }
}

TEST_P(BillTypeEditorStoreTest, NumbersSubTypesFromTheCounterSkippingTakenCodes)
{
    // The counter alone decides: 1001 has no sub-types yet, and still the next one is number 3.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO jxcCodeXH (Code, NextXH) VALUES ('1001', 3)"));
    BillTypeEditorStore store(db());
    // Asking for the proposal does not use up the number. Two calls return here, and the save
    // after them still gets 1001-3.
    EXPECT_EQ(store.prepare(QStringLiteral("1001"), EditMode::Add).proposedCode, QStringLiteral("1001-3"));
    EXPECT_EQ(store.prepare(QStringLiteral("1001"), EditMode::Add).caption, QStringLiteral("增加 1001 [销售] 子类别"));
    const BillTypeSaveResult r = store.save(leaf(QStringLiteral("1001"), QStringLiteral("零售")));
    ASSERT_TRUE(r.result.ok) << r.result.message.toStdString();
    EXPECT_EQ(r.value, QStringLiteral("1001-3"));
    EXPECT_EQ(nextXH(QStringLiteral("1001")), 4);
    const BillTypeRecord row = store.find(r.value).value();
    // The sort key is the parent's key followed by the number padded to four digits: 1001 and 3
    // give 10010003.
    EXPECT_EQ(row.codeXH, QStringLiteral("10010003"));
    EXPECT_EQ(row.pathName, QStringLiteral("销售\\零售"));
    EXPECT_EQ(row.layering, 2);
    EXPECT_EQ(row.type, 1);
    EXPECT_EQ(row.typeName, QStringLiteral("应收"));
    EXPECT_EQ(row.signs[0], QStringLiteral("XS"));
    EXPECT_EQ(row.side(), core::DocumentSide::Sales);

    // A code made elsewhere is passed over.
    addType(QStringLiteral("1001-4"), QStringLiteral("外来"));
    // The counter stands at 4, but 1001-4 was stored without moving it. The save steps over the
    // taken code to 5 and leaves the counter at 6, one past the number it used.
    const BillTypeSaveResult next = store.save(leaf(QStringLiteral("1001"), QStringLiteral("批发")));
    EXPECT_EQ(next.value, QStringLiteral("1001-5"));
    EXPECT_EQ(nextXH(QStringLiteral("1001")), 6);
}

TEST_P(BillTypeEditorStoreTest, TwelfthChildSortKeyAndTheFallbackBelowTheFirstLevel)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO jxcCodeXH (Code, NextXH) VALUES ('2001', 12)"));
    BillTypeEditorStore store(db());
    BillTypeDraft group = leaf(QStringLiteral("2001"), QStringLiteral("材料"));
    // The draft still carries the signs that leaf gave it, which shows that save drops them for a
    // group.
    group.detail = false;
    const BillTypeSaveResult twelfth = store.save(group);
    ASSERT_EQ(twelfth.value, QStringLiteral("2001-12"));
    // The padding keeps number order: 20010012 sorts after 20010002, whereas the plain code
    // 2001-12 would sort before 2001-2.
    EXPECT_EQ(store.find(twelfth.value)->codeXH, QStringLiteral("20010012"));
    EXPECT_EQ(store.find(twelfth.value)->signs[1], QString()); // no leaf: no signs

    // 2001-12 has two children made outside the editor and no counter row.
    addType(QStringLiteral("2001-12-1"), QStringLiteral("钢材"));
    addType(QStringLiteral("2001-12-2"), QStringLiteral("木材"));
    // Without a counter row the number comes from the existing children: 1 and 2 are there, so 3
    // is next. The save below then creates the row with 4.
    EXPECT_EQ(store.prepare(QStringLiteral("2001-12"), EditMode::Add).proposedCode, QStringLiteral("2001-12-3"));
    const BillTypeSaveResult third = store.save(leaf(QStringLiteral("2001-12"), QStringLiteral("水泥")));
    EXPECT_EQ(third.value, QStringLiteral("2001-12-3"));
    EXPECT_EQ(store.find(third.value)->codeXH, QStringLiteral("200100120003"));
    EXPECT_EQ(nextXH(QStringLiteral("2001-12")), 4);
}

// The sort key has four digits for each level, so 9999 is the last number that fits. The refusal
// leaves the counter at 10000.
TEST_P(BillTypeEditorStoreTest, RefusesASerialAbove9999)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO jxcCodeXH (Code, NextXH) VALUES ('1001', 10000)"));
    BillTypeEditorStore store(db());
    const BillTypeSaveResult r = store.save(leaf(QStringLiteral("1001"), QStringLiteral("零售")));
    EXPECT_EQ(r.result.message, QStringLiteral("类别 [1001] 的下级类别编号已用完，不能再增加!"));
    EXPECT_EQ(nextXH(QStringLiteral("1001")), 10000);
}

TEST_P(BillTypeEditorStoreTest, TypeInUseChangesOnlyItsNames)
{
    BillTypeEditorStore store(db());
    // With neither a counter row nor children, the first sub-type becomes 1001-1. The document
    // stored next is what puts it in use.
    ASSERT_TRUE(store.save(leaf(QStringLiteral("1001"), QStringLiteral("零售"))).result.ok);
    addDocument(true, 1, QStringLiteral("1001-1"), QStringLiteral("XS1"));
    const BillTypePreparation prep = store.prepare(QStringLiteral("1001-1"), EditMode::Edit);
    EXPECT_TRUE(prep.inUse);
    EXPECT_EQ(prep.inUseMessage, QStringLiteral("在类别：[应收]的1001-1中已存在票据，\n   本次只能改变“票据名称”和“助记码”！"));
    EXPECT_EQ(prep.caption, QStringLiteral("编辑 1001-1 [零售] 类别"));

    BillTypeDraft d = editOf(QStringLiteral("1001-1"));
    d.name = QStringLiteral("门市");
    d.zjm = QStringLiteral("MS");
    // From here on the draft changes things that a type in use may not change. The save still
    // succeeds and silently keeps the stored values, so the caller gets no refusal for them.
    d.quantity = true;
    d.unit = QStringLiteral("吨");
    d.signs[0] = QStringLiteral("MS");
    d.ypjs = true;
    d.dimensions[0] = {true, true};
    ASSERT_TRUE(store.save(d).result.ok);
    const BillTypeRecord after = store.find(QStringLiteral("1001-1")).value();
    EXPECT_EQ(after.name, QStringLiteral("门市"));
    EXPECT_EQ(after.zjm, QStringLiteral("MS"));
    // The path is rebuilt from the new name, because the name is one of the two things that may
    // change.
    EXPECT_EQ(after.pathName, QStringLiteral("销售\\门市"));
    EXPECT_FALSE(after.quantity);
    EXPECT_EQ(after.signs[0], QStringLiteral("XS"));
    EXPECT_FALSE(after.ypjs);
    EXPECT_FALSE(after.dimensions[0].on);
}

// Path names are stored in each row, so renaming 1001 must rewrite those of all levels below it,
// here down to 1001-1-1.
TEST_P(BillTypeEditorStoreTest, RenameCarriesDownAndKeepsItsOwnName)
{
    BillTypeEditorStore store(db());
    BillTypeDraft group = leaf(QStringLiteral("1001"), QStringLiteral("零售"));
    group.detail = false;
    ASSERT_TRUE(store.save(group).result.ok);
    ASSERT_TRUE(store.save(leaf(QStringLiteral("1001-1"), QStringLiteral("门市"))).result.ok);
    BillTypeDraft rename = editOf(QStringLiteral("1001"));
    rename.name = QStringLiteral("销货");
    ASSERT_TRUE(store.save(rename).result.ok);
    EXPECT_EQ(text(QStringLiteral("SELECT PathName FROM jxcPiaojuLX WHERE Code = '1001-1-1'")),
              QStringLiteral("销货\\零售\\门市"));
    // The name check then accepts a sub-type keeping its name.
    BillTypeDraft keep = editOf(QStringLiteral("1001-1-1"));
    // The path of this draft is already in the table, but in its own row, which must not count as
    // taken.
    EXPECT_TRUE(store.save(keep).result.ok);
    BillTypeDraft detail = editOf(QStringLiteral("1001-1"));
    detail.detail = true;
    // A group has no signs, and a detail type is refused without them. Borrowing valid ones leaves
    // the existing sub-type as the only reason to refuse.
    detail.signs = leaf({}, {}).signs;
    EXPECT_EQ(store.save(detail).result.message, QStringLiteral("此类别存在下级类别，不能设置为明细类别！"));
}

TEST_P(BillTypeEditorStoreTest, DimensionPairsBuiltInFirstThenTheRegistry)
{
    addDimension(QStringLiteral("BM"), QStringLiteral("部门"));
    BillTypeEditorStore store(db());
    const QVector<BillTypeDimension>& dims = store.dimensionSlots();
    // Four built-in dimensions come first, so the one registered above is at index 4. Drafts rely
    // on these positions.
    ASSERT_EQ(dims.size(), 5);
    EXPECT_EQ(dims[0].switchColumn, QStringLiteral("CKGL"));
    EXPECT_EQ(dims[4].caption, QStringLiteral("部门"));
    EXPECT_EQ(dims[4].placementColumn, QStringLiteral("BM_dir"));
    BillTypeDraft d = leaf(QStringLiteral("1001"), QStringLiteral("零售"));
    // The empty entries at 2 and 3 are switched off. They are needed to bring the department to
    // its place at index 4.
    d.dimensions = {{true, true}, {true, false}, {}, {}, {true, true}};
    ASSERT_TRUE(store.save(d).result.ok);
    const BillTypeRecord r = store.find(QStringLiteral("1001-1")).value();
    EXPECT_TRUE(r.dimensions[0].on && r.dimensions[0].header);
    EXPECT_TRUE(r.dimensions[1].on && !r.dimensions[1].header);
    EXPECT_FALSE(r.dimensions[2].on);
    EXPECT_TRUE(r.dimensions[4].on && r.dimensions[4].header);
    // A Null placement reads as the lines, a Null switch as off.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcPiaojuLX SET BM_dir = NULL, CKGL = NULL WHERE Code = '1001-1'"));
    const BillTypeRecord nulls = store.find(QStringLiteral("1001-1")).value();
    EXPECT_TRUE(nulls.dimensions[4].on && !nulls.dimensions[4].header);
    EXPECT_FALSE(nulls.dimensions[0].on);
}

QM_INSTANTIATE_ENGINES(BillTypeEditorStoreTest);

} // namespace
} // namespace qm::documents
