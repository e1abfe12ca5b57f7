/*
 * Walks DocumentListNavigator through lists of known length and checks after each step the row
 * returned, the row stood on and the buttons. A walk starts with reset, which gives the row count,
 * and goes on with standOn, jumpTo or move from the state the step before left. Rows count from 0.
 * Further tests cover the empty list and a second reset on a used navigator.
 */
#include "common/entry/DocumentListNavigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm::documents {

using common::DocumentListNavigator;

namespace {

using Nav = DocumentListNavigator;

// One step of a walk through a list and what follows it: the row shown (-1: nothing new shown),
// the row the list stands on and the buttons first, previous, next, last as "1" on, "0" off.
struct NavStep {
    enum Action { Stand, JumpTo, Move } action;
    int argument; // the row found for Stand and JumpTo, the button for Move
    // This is what the call returned, not the position: a move against the edge returns nothing
    // while the row in standing remains.
    int shown;
    int standing;
    const char* buttons;
};

struct NavCase {
    const char* name;
    int rows;
    std::vector<NavStep> steps;
};

// Stands both for "no row found" as an argument and for an empty optional in the results. Rows
// start at 0, so it cannot be taken for a real one.
constexpr int kNone = -1;

// Standing on a found row turns all four buttons on, even at an edge; the edge shows after the
// first move that fails. Found on row 0 gives "1111", and Previous then returns nothing and gives
// "0011". A jump to a listed row sets the buttons by position at once: row 0 of three gives
// "0011", the only row "0000". A number not found leads to the last row with "1100" in both calls.
const NavCase kNavCases[] = {
    {"RebuildWithoutTheSavedNumberStandsOnTheLast", 3, {{NavStep::Stand, kNone, 2, 2, "1100"}}},
    {"RebuildFindingTheSavedNumberEnablesAllFour", 3, {{NavStep::Stand, 1, 1, 1, "1111"}}},
    {"OneRowPreviousThenNext",
     1,
     {{NavStep::Stand, kNone, 0, 0, "1100"},
      {NavStep::Move, Nav::Previous, kNone, 0, "0011"},
      {NavStep::Move, Nav::Next, kNone, 0, "1100"}}},
    {"FoundOnTheFirstRowThenPrevious", 3, {{NavStep::Stand, 0, 0, 0, "1111"}, {NavStep::Move, Nav::Previous, kNone, 0, "0011"}}},
    {"FoundOnTheLastRowThenNext", 3, {{NavStep::Stand, 2, 2, 2, "1111"}, {NavStep::Move, Nav::Next, kNone, 2, "1100"}}},
    {"NextFromTheNextToLast",
     3,
     {{NavStep::Stand, 0, 0, 0, "1111"}, {NavStep::Move, Nav::Next, 1, 1, "1111"}, {NavStep::Move, Nav::Next, 2, 2, "1100"}}},
    {"PreviousToTheFirst",
     3,
     {{NavStep::Stand, kNone, 2, 2, "1100"},
      {NavStep::Move, Nav::Previous, 1, 1, "1111"},
      {NavStep::Move, Nav::Previous, 0, 0, "0011"}}},
    {"FirstAndLast",
     4,
     {{NavStep::Stand, 2, 2, 2, "1111"}, {NavStep::Move, Nav::First, 0, 0, "0011"}, {NavStep::Move, Nav::Last, 3, 3, "1100"}}},
    {"JumpToAMiddleRow", 3, {{NavStep::Stand, kNone, 2, 2, "1100"}, {NavStep::JumpTo, 1, 1, 1, "1111"}}},
    {"JumpToTheFirstRow", 3, {{NavStep::Stand, kNone, 2, 2, "1100"}, {NavStep::JumpTo, 0, 0, 0, "0011"}}},
    {"JumpToTheOnlyRow", 1, {{NavStep::Stand, kNone, 0, 0, "1100"}, {NavStep::JumpTo, 0, 0, 0, "0000"}}},
    {"JumpToAnUnlistedNumberStandsOnTheLast", 3, {{NavStep::Stand, 0, 0, 0, "1111"}, {NavStep::JumpTo, kNone, 2, 2, "1100"}}},
    {"JumpUnlistedInAOneRowList", 1, {{NavStep::Stand, kNone, 0, 0, "1100"}, {NavStep::JumpTo, kNone, 0, 0, "1100"}}},
};

std::string navButtons(const Nav& nav)
{
    std::string s;
    // Counting from First to Last relies on the four buttons being consecutive in the enum, in the
    // order of the expected string. Jump is left out and checked by itself.
    for (int b = Nav::First; b <= Nav::Last; ++b)
        s += nav.enabled(static_cast<Nav::Button>(b)) ? '1' : '0';
    return s;
}

class DocumentListNavigatorTest : public ::testing::TestWithParam<NavCase> {};

TEST_P(DocumentListNavigatorTest, WalksAsTheFormsDo)
{
    const NavCase& c = GetParam();
    Nav nav;
    // The reset has to come first, because it turns the buttons off and would undo the jump button
    // set next.
    nav.reset(c.rows);
    nav.setEnabled(Nav::Jump, true);
    int index = 0;
    for (const NavStep& step : c.steps) {
        std::optional<int> shown;
        switch (step.action) {
        case NavStep::Stand: shown = nav.standOn(step.argument); break;
        case NavStep::JumpTo: shown = nav.jumpTo(step.argument); break;
        case NavStep::Move: shown = nav.move(static_cast<Nav::Button>(step.argument)); break;
        }
        // The trace lives until the end of the loop body, so a failure in the checks below names
        // its step, counted from 0.
        SCOPED_TRACE("step " + std::to_string(index++));
        EXPECT_EQ(shown.value_or(kNone), step.shown);
        EXPECT_EQ(nav.current().value_or(kNone), step.standing);
        EXPECT_EQ(navButtons(nav), step.buttons);
        EXPECT_TRUE(nav.enabled(Nav::Jump)) << "only the form sets the jump button";
    }
}

// The case name becomes part of the test name, so it has to be unique and hold letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Walks, DocumentListNavigatorTest, ::testing::ValuesIn(kNavCases),
                         [](const ::testing::TestParamInfo<NavCase>& row) { return std::string(row.param.name); });

TEST(DocumentListNavigatorEmptyTest, NothingMovesAndEveryButtonIsOff)
{
    Nav nav;
    nav.reset(0);
    EXPECT_FALSE(nav.standOn(kNone).has_value());
    // Row 0 does not exist in an empty list, so even a jump given a row must return nothing.
    EXPECT_FALSE(nav.jumpTo(0).has_value());
    for (int b = Nav::First; b <= Nav::Last; ++b)
        EXPECT_FALSE(nav.move(static_cast<Nav::Button>(b)).has_value());
    EXPECT_FALSE(nav.current().has_value());
    for (bool on : nav.states())
        EXPECT_FALSE(on);
}

TEST(DocumentListNavigatorEmptyTest, ARebuildForgetsTheOldPositionAndButtons)
{
    Nav nav;
    nav.reset(3);
    nav.standOn(1);
    // Turns the buttons on beforehand, so that finding them off can be put down to the second
    // reset.
    nav.setAllEnabled(true);
    nav.reset(2);
    EXPECT_FALSE(nav.current().has_value());
    for (bool on : nav.states())
        EXPECT_FALSE(on);
    // Index 1 is the last of the two rows now listed; a row count kept from the first reset would
    // give 2.
    EXPECT_EQ(nav.standOn(kNone).value_or(kNone), 1);
}

} // namespace
} // namespace qm::documents
