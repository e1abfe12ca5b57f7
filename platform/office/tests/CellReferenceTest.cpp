/*
 * Checks the translation between reference texts and blocks of rows and columns. A table of cases
 * goes through parseReference and back through formatReference, malformed or out-of-sheet texts
 * have to raise an OfficeError, and columnLetters is checked where the number of letters changes.
 */
#include "OfficeTest.h"

#include "platform/office/CellReference.h"

using namespace qm::office;

namespace {

constexpr SheetSize kSheet{1048576, 16384};

// The block lists first row, first column, last row, last column. The formatted text may differ
// from the input: $c$4:h20 comes back as C4:H20, without dollars and in capitals.
struct ReferenceCase {
    const char* name;
    const char* text;
    CellBlock block;
    const char* formatted;
};

class ReadsReferences : public ::testing::TestWithParam<ReferenceCase> {};

} // namespace

TEST_P(ReadsReferences, ToBlockAndBack)
{
    const ReferenceCase& c = GetParam();
    const CellBlock block = parseReference(QString::fromUtf8(c.text), kSheet);
    EXPECT_EQ(block, c.block);
    EXPECT_EQ(formatReference(block, kSheet), QString::fromUtf8(c.formatted));
}

INSTANTIATE_TEST_SUITE_P(
    CellReference, ReadsReferences,
    ::testing::Values(ReferenceCase{"Cell", "B3", {3, 2, 3, 2}, "B3"},
                      ReferenceCase{"TwoLetterColumn", "AA12", {12, 27, 12, 27}, "AA12"},
                      ReferenceCase{"LowerCaseAndDollars", "$c$4:h20", {4, 3, 20, 8}, "C4:H20"},
                      ReferenceCase{"CornersSwapped", "H20:C4", {4, 3, 20, 8}, "C4:H20"},
                      ReferenceCase{"OneRow", "5", {5, 1, 5, 16384}, "5"}, ReferenceCase{"Rows", "5:9", {5, 1, 9, 16384}, "5:9"},
                      ReferenceCase{"OneColumn", "C", {1, 3, 1048576, 3}, "C"},
                      ReferenceCase{"Columns", "C:E", {1, 3, 1048576, 5}, "C:E"},
                      ReferenceCase{"LastCell", "XFD1048576", {1048576, 16384, 1048576, 16384}, "XFD1048576"}),
    [](const ::testing::TestParamInfo<ReferenceCase>& row) { return std::string(row.param.name); });

TEST(CellReference, RefusesWhatIsNoReference)
{
    // XFE1 is column 16385 and A1048577 is row 1048577, each just one past the sheet. ZZZZZZZZ1
    // names a column number too large for 32 bits.
    for (const char* text : {"", "A0", "1A", "A1:B", "A:5", "A1:B2:C3", "B-3", "XFE1", "A1048577", "ZZZZZZZZ1", "$"})
        EXPECT_OFFICE_ERROR(parseReference(QString::fromUtf8(text), kSheet), OfficeError::kApplicationDefined);
}

TEST(CellReference, ColumnLetters)
{
    EXPECT_EQ(columnLetters(1), QStringLiteral("A"));
    EXPECT_EQ(columnLetters(26), QStringLiteral("Z"));
    EXPECT_EQ(columnLetters(27), QStringLiteral("AA"));
    // Letters have no zero digit: ZZ is 26 * 26 + 26 = 702, so 703 needs a third letter.
    EXPECT_EQ(columnLetters(702), QStringLiteral("ZZ"));
    EXPECT_EQ(columnLetters(703), QStringLiteral("AAA"));
}
