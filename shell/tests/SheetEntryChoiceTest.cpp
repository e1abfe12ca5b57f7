#include "shell/SheetEntryChoice.h"

#include <gtest/gtest.h>

namespace qm::shell {
namespace {

using Kind = statistics::SheetLayout::Kind;

TEST(SheetEntryChoiceTest, TheLayoutTextPicksTheEntryForm)
{
    const struct {
        QString text;
        Kind expected;
        // clang-format off
    } cases[] = {
        {QStringLiteral("1"), Kind::Fixed}, {QStringLiteral(" 2 "), Kind::Free}, {QStringLiteral("3"), Kind::Mixed},
        {QStringLiteral("0"), Kind::Mixed}, {QString(), Kind::Mixed},            {QStringLiteral(""), Kind::Mixed},
        {QStringLiteral("x"), Kind::Mixed}, {QStringLiteral("12"), Kind::Mixed}, {QStringLiteral("-1"), Kind::Mixed},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(SheetEntryChoice::layoutOf(c.text), c.expected) << c.text.toStdString();
}

} // namespace
} // namespace qm::shell
