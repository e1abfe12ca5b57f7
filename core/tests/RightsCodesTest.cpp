#include "core/RightsCodes.h"

#include <gtest/gtest.h>

using qm::core::holdsRight;

namespace {

struct RightsCase {
    const char* name;
    QStringList codes;
    QString text;
    bool held;
};

class RightsCodesTest : public ::testing::TestWithParam<RightsCase> {};

TEST_P(RightsCodesTest, ExactMatchAgainstEveryCodeButTheLast)
{
    EXPECT_EQ(holdsRight(GetParam().codes, GetParam().text), GetParam().held);
}

const QStringList kHeldRightsCodes{QStringLiteral("项目核算"), QStringLiteral("Dept"), QString()};

INSTANTIATE_TEST_SUITE_P(
    Codes, RightsCodesTest,
    ::testing::Values(RightsCase{"equal", kHeldRightsCodes, QStringLiteral("项目核算"), true},
                      RightsCase{"otherCase", kHeldRightsCodes, QStringLiteral("dept"), false},
                      RightsCase{"part", kHeldRightsCodes, QStringLiteral("项目"), false},
                      RightsCase{"trailingBlank", kHeldRightsCodes, QStringLiteral("Dept "), false},
                      RightsCase{"emptyTextAgainstTheEmptyLast", kHeldRightsCodes, QString(), false},
                      RightsCase{"lastCodeIsNeverTested", {QStringLiteral("仓库管理")}, QStringLiteral("仓库管理"), false},
                      RightsCase{"noCodes", {}, QStringLiteral("仓库管理"), false}),
    [](const ::testing::TestParamInfo<RightsCase>& row) { return std::string(row.param.name); });

} // namespace
