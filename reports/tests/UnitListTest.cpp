/*
 * Checks how a column of sheet keys becomes an ordered list of units with codes. The tests follow
 * the order of use: fromUnitColumn merges neighbouring equal keys, codeOf finds the code for one
 * key, and assignCodes gives the whole list its codes and sorts it by them. The cases use
 * in-memory rows only, with no database.
 */
#include "reports/common/UnitList.h"

#include <gtest/gtest.h>

namespace qm::reports {
namespace {

// A null name or prefix becomes nullopt, which keeps it apart from an empty string; the code must
// not be null.
UnitCodeRow unit(const char* name, const char* prefix, const char* code)
{
    auto text = [](const char* t) { return t ? std::optional<QString>(QString::fromUtf8(t)) : std::nullopt; };
    return {text(name), text(prefix), QString::fromUtf8(code)};
}

TEST(UnitList, KeysMergeOnlyWhenConsecutive)
{
    struct Case {
        const char* name;
        QStringList column;
        QStringList keys;
        bool consolidates;
    };
    const QString a = QStringLiteral("北京2024年3月"), b = QStringLiteral("天津2024年3月");
    // Only neighbours are compared, so {a, b, a} keeps three keys. In these cases the list
    // consolidates exactly when more than one key is left.
    const Case cases[] = {
        {"two sheets of one book make one unit", {a, a}, {a}, false},
        {"two books make two units", {a, a, b}, {a, b}, true},
        {"a key coming back is a unit again", {a, b, a}, {a, b, a}, true},
        {"a first empty key adds no unit", {QString(), a}, {a}, false},
        {"no parameter rows", {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UnitList list = UnitList::fromUnitColumn(c.column);
        EXPECT_EQ(list.keys, c.keys);
        EXPECT_EQ(list.consolidates(), c.consolidates);
    }
}

TEST(UnitList, TheLongestNameOrPrefixBeginningTheKeyGivesTheCode)
{
    struct Case {
        const char* name;
        QVector<UnitCodeRow> units;
        const char* key;
        const char* code;
    };
    // Length decides before row order: "北京分部2008年2月" begins with both "北京" and "北京分部", and the
    // longer one gives 0101. In the last case a name and another row's prefix are equally long, so
    // the earlier row's 01 stays.
    const Case cases[] = {
        {"a shorter name read first loses",
         {unit("北京", "BJ", "01"), unit("北京分部", "BJFB", "0101")},
         "北京分部2008年2月",
         "0101"},
        {"the shorter name still wins its own key",
         {unit("北京", "BJ", "01"), unit("北京分部", "BJFB", "0101")},
         "北京2008年2月",
         "01"},
        {"a prefix matches, upper-cased", {unit("天津", "tj", "02")}, "TJ2008年2月", "02"},
        {"an empty name matches nothing", {unit("", "", "09")}, "北京2008年2月", ""},
        {"a null name matches nothing", {unit(nullptr, nullptr, "09")}, "北京2008年2月", ""},
        {"no unit matches", {unit("上海", "SH", "03")}, "北京2008年2月", ""},
        {"the first of equally long matches", {unit("北京", "", "01"), unit("上海", "北京", "03")}, "北京2008年2月", "01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnitList::codeOf(QString::fromUtf8(c.key), c.units), QString::fromUtf8(c.code));
    }
}

TEST(UnitList, UnitsAreOrderedByCodeWithTheUncodedFirst)
{
    UnitList list = UnitList::fromUnitColumn(
        {QStringLiteral("天津3月"), QStringLiteral("北京分部3月"), QStringLiteral("外地3月"), QStringLiteral("北京3月")});
    UnitList unsorted = list;
    // With no units the codes list stays empty rather than being filled with one blank per key.
    unsorted.assignCodes({});
    EXPECT_EQ(unsorted.keys, list.keys) << "without units the grid's order stays";
    EXPECT_TRUE(unsorted.codes.isEmpty());

    // "外地3月" matches no unit, so its code is null and sorts first. Codes sort as text, which puts
    // 0101 between 01 and 02, under its parent. Keys and codes move together and keep matching
    // positions.
    list.assignCodes({unit("天津", "TJ", "02"), unit("北京", "BJ", "01"), unit("北京分部", "BJFB", "0101")});
    EXPECT_EQ(list.keys, (QStringList{QStringLiteral("外地3月"), QStringLiteral("北京3月"), QStringLiteral("北京分部3月"),
                                      QStringLiteral("天津3月")}));
    EXPECT_EQ(list.codes, (QStringList{QString(), QStringLiteral("01"), QStringLiteral("0101"), QStringLiteral("02")}));
}

} // namespace
} // namespace qm::reports
