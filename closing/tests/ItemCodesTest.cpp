// The codes of restriction lists: the six-digit codes of small tables, wider codes once IDs pass
// 999 (IDs 5 and 1005 shared "005" before), and stored codes read back as the items they name.

#include "closing/rights/ItemCodes.h"

#include <gtest/gtest.h>

namespace qm::closing {
namespace {

// One row of the code table: the item, the size of its table and the code expected for it.
struct CodeCase {
    const char* name;
    // Sets the width of each half of a code: three digits up to 999, four for 1005.
    int largestId;
    DimensionItem item;
    bool project;
    const char* code;
};

class ItemCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ItemCodeTest, CodeOfAnItem)
{
    const CodeCase& c = GetParam();
    const ItemCodes codes(c.largestId);
    EXPECT_EQ(codes.code(c.item, c.project), QString::fromLatin1(c.code));
    // itemOf is static and does not know the table size, so the code alone must suffice: "005007"
    // names 7, and "005000", with an empty second half, names 5.
    EXPECT_EQ(ItemCodes::itemOf(codes.code(c.item, c.project)), c.item.id) << "a code names its own item";
}

// A member's code is its parent's ID followed by its own. An item that heads a group takes the
// first half itself even if it has a parent, so 12 under 5 gives "012000". Projects ignore the
// parent: 7 under 5 gives "007000".
INSTANTIATE_TEST_SUITE_P(
    Items, ItemCodeTest,
    ::testing::Values(CodeCase{"headOfAGroup", 9, {5, std::nullopt, "生产部", true}, false, "005000"},
                      CodeCase{"memberOfAGroup", 9, {7, 5, "一车间", false}, false, "005007"},
                      CodeCase{"withoutParentOrChildren", 9, {9, std::nullopt, "后勤", false}, false, "009000"},
                      CodeCase{"memberThatHeadsItsOwnGroup", 13, {12, 5, "二车间", true}, false, "012000"},
                      CodeCase{"projectUnderAParent", 9, {7, 5, "二期", false}, true, "007000"},
                      CodeCase{"smallIdInALargeTable", 1005, {5, std::nullopt, "生产部", false}, false, "00050000"},
                      CodeCase{"largeIdInALargeTable", 1005, {1005, std::nullopt, "仓储部", false}, false, "10050000"},
                      CodeCase{"memberInALargeTable", 1005, {1005, 5, "仓储组", false}, false, "00051005"},
                      CodeCase{"largestIdOf999", 999, {999, std::nullopt, "末项", false}, false, "999000"}),
    [](const ::testing::TestParamInfo<CodeCase>& row) { return std::string(row.param.name); });

// An entry is the code, a tab and the name. Two spaces precede the name of a member, and of a
// project even when it has no parent.
TEST(ItemCodesTest, EntriesIndentMembersAndProjects)
{
    const ItemCodes codes(9);
    EXPECT_EQ(codes.entry({5, std::nullopt, QStringLiteral("生产部"), true}, false), QStringLiteral("005000\t生产部"));
    EXPECT_EQ(codes.entry({7, 5, QStringLiteral("一车间"), false}, false), QStringLiteral("005007\t  一车间"));
    EXPECT_EQ(codes.entry({3, std::nullopt, QStringLiteral("一号工程"), false}, true), QStringLiteral("003000\t  一号工程"));
}

// Only codes ended by a comma count, so "005000,005007" yields just 5. Each code is read by its
// own length, which keeps six-digit lists readable after the table grows. Repeated items stay
// repeated, and malformed pieces are dropped.
TEST(ItemCodesTest, StoredListsNameTheirItems)
{
    const struct {
        const char* name;
        const char* list;
        QVector<int> items;
    } cases[] = {
        {"headAndMember", "005000,005007,", {5, 7}},
        {"oldSixDigitListInAGrownTable", "005000,", {5}},
        {"widerCodes", "00050000,10050000,00051005,", {5, 1005, 1005}},
        {"lastCodeWithoutItsComma", "005000,005007", {5}},
        {"empty", "", {}},
        {"notCodes", "abc,12345,,", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ItemCodes::itemsOf(QString::fromLatin1(c.list)), c.items) << c.name;
}

} // namespace
} // namespace qm::closing
