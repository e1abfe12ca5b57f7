#include "core/CodeHelpers.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qm::core;

namespace {

struct TextCase {
    const char* name;
    std::function<QString()> call;
    QString expected;
};

void expectAll(const std::vector<TextCase>& cases)
{
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), c.expected);
    }
}

} // namespace

TEST(CodeHelpers, ParentsOfCodesAndTreeKeys)
{
    expectAll({
        {"first level has no parent key", [] { return ParentNodeKey(QStringLiteral("1002")); }, QString()},
        {"parent key of a third level", [] { return ParentNodeKey(QStringLiteral("1002-01-03")); }, QStringLiteral("K1002-01")},
        {"parent code of a third level", [] { return ParentCode(QStringLiteral("1002-01-03")); }, QStringLiteral("1002-01")},
        {"parent code of a second level", [] { return ParentCode(QStringLiteral("1002-01")); }, QStringLiteral("1002")},
        {"leading hyphen is no parent", [] { return ParentCode(QStringLiteral("-1002")); }, QString()},
        {"leading hyphen gives no key", [] { return ParentNodeKey(QStringLiteral("-1002")); }, QString()},
        {"empty code", [] { return ParentCode(QString()); }, QString()},
    });
}

TEST(CodeHelpers, PartsOfAccountPaths)
{
    expectAll({
        {"parent of a three-level path", [] { return PathParent(QStringLiteral("银行存款\\工行\\基本户")); },
         QStringLiteral("银行存款\\工行")},
        {"leaf of a three-level path", [] { return PathLeaf(QStringLiteral("银行存款\\工行\\基本户")); },
         QStringLiteral("基本户")},
        {"parent of a first level", [] { return PathParent(QStringLiteral("库存现金")); }, QStringLiteral("库存现金")},
        {"parent with only a leading backslash", [] { return PathParent(QStringLiteral("\\库存现金")); },
         QStringLiteral("\\库存现金")},
        {"leaf with only a leading backslash", [] { return PathLeaf(QStringLiteral("\\库存现金")); },
         QStringLiteral("\\库存现金")},
        {"leaf of a path ending in a backslash", [] { return PathLeaf(QStringLiteral("银行存款\\")); }, QString()},
        {"after second level of two levels", [] { return PathAfterSecondLevel(QStringLiteral("a\\b")); }, QString()},
        {"after second level of three levels", [] { return PathAfterSecondLevel(QStringLiteral("a\\b\\c")); },
         QStringLiteral("c")},
        {"after second level of four levels", [] { return PathAfterSecondLevel(QStringLiteral("a\\b\\c\\d")); },
         QStringLiteral("c\\d")},
    });
}

TEST(CodeHelpers, LevelCounts)
{
    EXPECT_EQ(PathLevelCount(QString()), 1);
    EXPECT_EQ(CodeLevelCount(QString()), 1);
    EXPECT_EQ(PathLevelCount(QStringLiteral("a\\b\\c")), 3);
    EXPECT_EQ(CodeLevelCount(QStringLiteral("1002-01-03")), 3);
}

TEST(CodeHelpers, CommaFieldsAreClosedByCommas)
{
    expectAll({
        {"third field, closed", [] { return CommaField(QStringLiteral("a,b,c,"), 3); }, QStringLiteral("c")},
        {"third field, not closed", [] { return CommaField(QStringLiteral("a,b,c"), 3); }, QString()},
        {"first field of a text without comma", [] { return CommaField(QStringLiteral("abc"), 1); }, QStringLiteral("abc")},
        {"second field of a text without comma", [] { return CommaField(QStringLiteral("abc"), 2); }, QString()},
        {"first field of a list", [] { return CommaField(QStringLiteral("XMHS_ID,DBck_ID,"), 1); }, QStringLiteral("XMHS_ID")},
        {"empty field", [] { return CommaField(QStringLiteral("a,,c,"), 2); }, QString()},
        {"field 0", [] { return CommaField(QStringLiteral("a,b,"), 0); }, QString()},
        {"negative field", [] { return CommaField(QStringLiteral("a,b,"), -1); }, QString()},
    });
}

TEST(CodeHelpers, RemoveText)
{
    expectAll({
        {"thousands separators", [] { return RemoveText(QStringLiteral("7,500.25"), QStringLiteral(",")); },
         QStringLiteral("7500.25")},
        {"empty find text", [] { return RemoveText(QStringLiteral("7,500"), QString()); }, QStringLiteral("7,500")},
        {"letter case counts", [] { return RemoveText(QStringLiteral("aAbB"), QStringLiteral("a")); }, QStringLiteral("AbB")},
        {"longer find text", [] { return RemoveText(QStringLiteral("-1-2-"), QStringLiteral("-1")); }, QStringLiteral("-2-")},
    });
}

TEST(CodeHelpers, MaskTexts)
{
    EXPECT_EQ(BIN_to_DEC(QStringLiteral("1010")), 10);
    EXPECT_EQ(BIN_to_DEC(QStringLiteral("0000")), 0);
    EXPECT_EQ(BIN_to_DEC(QStringLiteral("12")), 4);  // each digit is added to the doubled value
    EXPECT_EQ(BIN_to_DEC(QStringLiteral("1x1")), 5); // other characters count 0
    EXPECT_EQ(BIN_to_DEC(QString()), 0);

    expectAll({
        {"five", [] { return DEC_to_BIN(5, 4); }, QStringLiteral("0101")},
        {"zero", [] { return DEC_to_BIN(0, 4); }, QStringLiteral("0000")},
        {"fifteen", [] { return DEC_to_BIN(15, 4); }, QStringLiteral("1111")},
        {"only the four lowest bits stay", [] { return DEC_to_BIN(20, 4); }, QStringLiteral("0100")},
        {"only four zeros are put in front", [] { return DEC_to_BIN(1, 8); }, QStringLiteral("00001")},
        {"negative number", [] { return DEC_to_BIN(-3, 4); }, QStringLiteral("0000")},
    });
    for (int mask = 0; mask < 16; ++mask)
        EXPECT_EQ(BIN_to_DEC(DEC_to_BIN(mask, 4)), mask) << mask;
}
