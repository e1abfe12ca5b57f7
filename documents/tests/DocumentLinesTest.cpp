/*
 * Drives DocumentLines through commit, paste, append and totals, and reads back both sides of a
 * line: the stored field and the text of its cell. The two can differ, so the checks take them
 * separately. Typed entry works out the amount from quantity and price, while a paste leaves the
 * amount at zero. Rows count from 1.
 */
#include "documents/control/DocumentLines.h"

#include <gtest/gtest.h>

namespace qm::documents {
namespace {

// The lines of a document as the control keeps them, without a window: what a commit stores and
// shows, what a paste lays where, what the totals count.

QString shown(const DocumentLines& lines, int row, LineField field)
{
    // Reads the cell's text, not the field behind it: a pasted quantity of 1234.5 is stored as
    // that but shown as 1234.500.
    return lines.at(row).cell(field).text;
}

TEST(DocumentLines, ATypedNumberShowsWhatIsStoredAndMakesTheAmount)
{
    DocumentLines lines(2);
    // 2.0005 lies exactly between 2.000 and 2.001, so it tells the rounding rules apart: half to
    // even gives 2.000, half up would give 2.001.
    lines.commit(1, LineField::SL, QStringLiteral("2.0005"), DocumentLines::Entry::Typed);
    lines.commit(1, LineField::DJ, QStringLiteral("3.5"), DocumentLines::Entry::Typed);
    EXPECT_EQ(shown(lines, 1, LineField::SL), QStringLiteral("2.000")) << "halves to even at the quantity's places";
    EXPECT_EQ(shown(lines, 1, LineField::DJ), QStringLiteral("3.5000000")) << "a price with its seven places";
    EXPECT_EQ(lines.at(1).JinE.fixedText(), QStringLiteral("7.00"));
    EXPECT_EQ(shown(lines, 1, LineField::JinE), QStringLiteral("7.00")) << "the amount cell shows the amount kept";

    // The 2.000 committed before must not survive behind the new text; the field falls back to
    // zero.
    lines.commit(1, LineField::SL, QStringLiteral("-"), DocumentLines::Entry::Typed);
    EXPECT_EQ(shown(lines, 1, LineField::SL), QStringLiteral("-")) << "a text that is no number shows as typed";
    EXPECT_FALSE(lines.at(1).cell(LineField::SL).value.isValid()) << "and keeps no value";
    EXPECT_TRUE(lines.at(1).SL.isZero());
}

TEST(DocumentLines, APasteGrowsTheLinesAndLeavesWhatAShortRowDoesNotReach)
{
    DocumentLines lines(2);
    lines.commit(1, LineField::JLdw, QStringLiteral("个"), DocumentLines::Entry::Typed);
    lines.commit(1, LineField::SL, QStringLiteral("4"), DocumentLines::Entry::Typed);
    // The field list names the columns from the left and the block starts at row 1. Its first row
    // holds one text, so just PingZhong changes there; its second row falls on row 2.
    lines.paste(1, {LineField::PingZhong, LineField::JLdw, LineField::SL},
                {{QStringLiteral("甲")}, {QStringLiteral("乙"), QStringLiteral("箱"), QStringLiteral("1,234.5")}});
    ASSERT_EQ(lines.count(), 2);
    EXPECT_EQ(lines.at(1).PingZhong, QStringLiteral("甲"));
    EXPECT_EQ(lines.at(1).JLdw, QStringLiteral("个")) << "a cell the short row does not reach keeps its text";
    EXPECT_EQ(shown(lines, 1, LineField::SL), QStringLiteral("4.000"));
    EXPECT_EQ(lines.at(2).SL.plainText(), QStringLiteral("1234.5")) << "grouping commas go from a pasted number";
    EXPECT_EQ(shown(lines, 2, LineField::SL), QStringLiteral("1234.500"));
    EXPECT_TRUE(lines.at(2).JinE.isZero()) << "a paste makes no amount";

    // A blank replaces the 1234.5 of row 2 and leaves an empty cell, unlike the typed "-", which
    // stays visible.
    lines.paste(2, {LineField::SL}, {{QStringLiteral(" ")}});
    EXPECT_EQ(shown(lines, 2, LineField::SL), QString()) << "an empty pasted number shows nothing";
    EXPECT_TRUE(lines.at(2).SL.isZero());
}

TEST(DocumentLines, TotalsCountChargesInTheAmountButNotInTheMainAmount)
{
    DocumentLines lines(2);
    lines.commit(1, LineField::SL, QStringLiteral("2"), DocumentLines::Entry::Typed);
    lines.commit(1, LineField::DJ, QStringLiteral("5"), DocumentLines::Entry::Typed);
    lines.append(lines.emptyLine());
    // Row 2 gets an amount without quantity or price. Row 1 makes 2 x 5 = 10.00, so the amount
    // totals 13.25, while the main amount stays 10.00 and the quantity 2.
    lines.commit(2, LineField::JinE, QStringLiteral("3.25"), DocumentLines::Entry::Typed); // a charge
    const DocumentLines::Totals t = lines.totals();
    EXPECT_EQ(t.quantity.plainText(), QStringLiteral("2"));
    EXPECT_EQ(t.amount.fixedText(), QStringLiteral("13.25"));
    EXPECT_EQ(t.mainAmount.fixedText(), QStringLiteral("10.00"));
}

} // namespace
} // namespace qm::documents
