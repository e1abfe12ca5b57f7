// The automatic combinations of a definition line on both engines, and the substitution of an
// item into a formula's dimension values.

#include "vouchers/autovouchers/DimensionCombinations.h"
#include "platform/testing/LockedWrites.h"
#include "vouchers/formula/FormulaTools.h"
#include "vouchers/tests/DeskFixture.h"

#include "platform/db/SqlDialect.h"

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

class DimensionCombinationsTest : public testing::DeskTest {
protected:
    DimensionCombinations combos() { return DimensionCombinations(db()); }
    // The dimension's field is also the name of its item table, hence the quoting for the engine.
    // A null parent puts the item at the top level.
    void addTreeItem(const QString& field, int id, const QVariant& parent, const QString& name)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO %1 (ID, PreItem, Name) VALUES (?, ?, ?)").arg(db::quoteIdentifier(db().engine(), field)),
            {id, parent, name});
    }
    // Writes each combination as one string, so that order, names and IDs are compared together:
    // item B with ID 2 gives "<甲,dimA,B=2>".
    static QStringList texts(const QVector<Combination>& list)
    {
        QStringList out;
        for (const Combination& c : list) {
            QString t;
            for (const CombinationPart& p : c)
                t += QStringLiteral("<%1,%2,%3=%4>").arg(p.dimension, p.field, p.item.name).arg(p.item.id);
            out << t;
        }
        return out;
    }
};

// Leaves alone are combined, so 工程 drops out as the parent of P1 and P2. Items go by ID: P2 with 3
// comes before P1 with 40001 although it was added later. The last dimension changes fastest, and
// 2 projects times 4 items give 8 combinations.
TEST_P(DimensionCombinationsTest, ProjectsTimesItemsInOrder)
{
    addDimension(QStringLiteral("dimA"), QStringLiteral("甲"));
    addAccount({QStringLiteral("1405"), QStringLiteral("库存商品"), {QStringLiteral("XMHS_ID"), QStringLiteral("dimA")}});
    addTreeItem(QStringLiteral("XMHS_ID"), 1, {}, QStringLiteral("工程"));
    addTreeItem(QStringLiteral("XMHS_ID"), 40001, 1, QStringLiteral("P1")); // IDs past 16 bits
    addTreeItem(QStringLiteral("XMHS_ID"), 3, 1, QStringLiteral("P2"));
    addTreeItem(QStringLiteral("dimA"), 1, {}, QStringLiteral("A"));
    addTreeItem(QStringLiteral("dimA"), 2, {}, QStringLiteral("B"));
    addTreeItem(QStringLiteral("dimA"), 3, {}, QStringLiteral("C"));
    addTreeItem(QStringLiteral("dimA"), 4, {}, QStringLiteral("B")); // a second B keeps its own ID
    const QVector<AccountDimension> dims = combos().accountDimensions(QStringLiteral("1405")).value;
    ASSERT_EQ(dims.size(), 2);
    EXPECT_EQ(texts(DimensionCombinations::combinations(dims).value),
              (QStringList{
                  QStringLiteral("<项目核算,XMHS_ID,P2=3><甲,dimA,A=1>"), QStringLiteral("<项目核算,XMHS_ID,P2=3><甲,dimA,B=2>"),
                  QStringLiteral("<项目核算,XMHS_ID,P2=3><甲,dimA,C=3>"), QStringLiteral("<项目核算,XMHS_ID,P2=3><甲,dimA,B=4>"),
                  QStringLiteral("<项目核算,XMHS_ID,P1=40001><甲,dimA,A=1>"),
                  QStringLiteral("<项目核算,XMHS_ID,P1=40001><甲,dimA,B=2>"),
                  QStringLiteral("<项目核算,XMHS_ID,P1=40001><甲,dimA,C=3>"),
                  QStringLiteral("<项目核算,XMHS_ID,P1=40001><甲,dimA,B=4>")}));

    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE %1 SET Name = ' ' WHERE ID = 3").arg(db::quoteIdentifier(db().engine(), QStringLiteral("dimA"))));
    // ID 3 is C. The list stops there, which also drops the second B with ID 4, so 2 projects
    // times A and B give 4. Skipping just the blank would leave 3 items and 6 combinations.
    EXPECT_EQ(DimensionCombinations::combinations(combos().accountDimensions(QStringLiteral("1405")).value).value.size(), 4)
        << "a blank leaf ends its dimension's list";
    // 1002 has the sub-account 1002-01. Asking for such an account succeeds with an empty list and
    // is no error.
    const auto noLeaf = combos().accountDimensions(QStringLiteral("1002"));
    EXPECT_TRUE(noLeaf && noLeaf.value.isEmpty()) << "no leaf account";
}

// Items written with PreItem 0 instead of Null at the top level dropped out with their children.
TEST_P(DimensionCombinationsTest, APreItemOfZeroIsTheTopLevelAsNullIs)
{
    addDimension(QStringLiteral("dimA"), QStringLiteral("甲"));
    addAccount({QStringLiteral("1405"), QStringLiteral("库存商品"), {QStringLiteral("dimA")}});
    // Items 1 and 3 have parent 0, item 2 has null. A and B are leaves at the top, and 3 is a
    // group that gives way to its child C.
    addTreeItem(QStringLiteral("dimA"), 1, 0, QStringLiteral("A"));
    addTreeItem(QStringLiteral("dimA"), 2, {}, QStringLiteral("B"));
    addTreeItem(QStringLiteral("dimA"), 3, 0, QStringLiteral("组"));
    addTreeItem(QStringLiteral("dimA"), 4, 3, QStringLiteral("C"));
    EXPECT_EQ(texts(DimensionCombinations::combinations(combos().accountDimensions(QStringLiteral("1405")).value).value),
              (QStringList{QStringLiteral("<甲,dimA,A=1>"), QStringLiteral("<甲,dimA,B=2>"), QStringLiteral("<甲,dimA,C=4>")}));
}

TEST_P(DimensionCombinationsTest, RefusesWhatAFormulaCannotCarry)
{
    addDimension(QStringLiteral("dimA"), QStringLiteral("甲"));
    addAccount({QStringLiteral("1405"), QStringLiteral("库存商品"), {QStringLiteral("dimA")}});
    // Succeeds with an empty list, so a caller has to tell an empty result from a failed one.
    const auto none = DimensionCombinations::combinations(combos().accountDimensions(QStringLiteral("1405")).value);
    EXPECT_TRUE(none && none.value.isEmpty()) << "a dimension without items";
    addTreeItem(QStringLiteral("dimA"), 1, {}, QStringLiteral("A,1"));
    // A formula holds its values in a comma-separated list inside quotes, as in "<*>,W1", so a
    // comma in a name would read as two values.
    const auto comma = combos().accountDimensions(QStringLiteral("1405"));
    EXPECT_FALSE(comma) << "a name with a comma";
    EXPECT_EQ(comma.result.message, QStringLiteral("辅助核算项目 A,1 名称含有逗号、引号或>，不能自动组合!"));
    // Removes the comma, or the next call could be refused for the name instead of the loop. The
    // table has one row at this point, so no condition is needed.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE %1 SET Name = 'A'").arg(db::quoteIdentifier(db().engine(), QStringLiteral("dimA"))));
    // 5 and 6 name each other as parent, so climbing from either one does not reach the top.
    addTreeItem(QStringLiteral("dimA"), 5, 6, QStringLiteral("环一"));
    addTreeItem(QStringLiteral("dimA"), 6, 5, QStringLiteral("环二"));
    const auto loop = combos().accountDimensions(QStringLiteral("1405"));
    EXPECT_FALSE(loop) << "a PreItem loop";
    // Just the start is compared, which leaves open the ID at which the loop is reported.
    EXPECT_TRUE(loop.result.message.startsWith(QStringLiteral("辅助核算项目的上级项目构成循环(ID ")))
        << loop.result.message.toStdString();
}

QM_INSTANTIATE_ENGINES(DimensionCombinationsTest);

// The last two arguments of a call are parallel lists of dimension names and values, and the item
// replaces the value at its dimension's place. In SecondOfTwo 仓库核算 stands second, so "<*>,<*>"
// becomes "<*>,W1". This works on text alone, so a plain TEST without the engines will do.
TEST(ReplacedDimensionValueTest, FillsThePlaceOfTheDimension)
{
    struct Row {
        const char* name;
        const char* formula;
        const char* dimension;
        const char* item;
        const char* expected;
    };
    // In ValuesTooShort the dimension stands second but there is one value, so the formula comes
    // back unchanged, as it does for an unknown dimension. A quote in a name is doubled to stay
    // inside the quoted argument.
    const Row rows[] = {
        {"SecondOfTwo", R"(QM("1405","月","借","金额","项目核算,仓库核算","<*>,<*>"))", "仓库核算", "W1",
         R"(QM("1405","月","借","金额","项目核算,仓库核算","<*>,W1"))"},
        {"FirstOfTwo", R"(QM("1405","月","借","金额","项目核算,仓库核算","<*>,W1"))", "项目核算", "P1",
         R"(QM("1405","月","借","金额","项目核算,仓库核算","P1,W1"))"},
        {"BothPairsOfTwoCalls", R"(QM("1","月","借","金额","甲","<*>")+QC("1",3,"借","金额","甲","<*>"))", "甲", "A",
         R"(QM("1","月","借","金额","甲","A")+QC("1",3,"借","金额","甲","A"))"},
        {"ValuesTooShort", R"(QM("1","月","借","金额","项目核算,仓库核算","<*>"))", "仓库核算", "W1",
         R"(QM("1","月","借","金额","项目核算,仓库核算","<*>"))"},
        {"NoSuchDimension", R"(QM("1","月","借","金额","甲","<*>"))", "乙", "B", R"(QM("1","月","借","金额","甲","<*>"))"},
        {"NameWithQuoteDoubled", R"(QM("1","月","借","金额","甲","<*>"))", "甲", "一\"号",
         R"(QM("1","月","借","金额","甲","一""号"))"},
        {"Empty", "", "甲", "A", ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(formula::FormulaTools::replacedDimensionValue(QString::fromUtf8(r.formula), QString::fromUtf8(r.dimension),
                                                                QString::fromUtf8(r.item)),
                  QString::fromUtf8(r.expected))
            << r.name;
}

} // namespace
} // namespace qm::vouchers
