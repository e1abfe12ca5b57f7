#pragma once

#include "accounts/opening/OpeningBalanceStore.h"

#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::accounts {

// The amount columns shared by the opening-balance grids: the direction, the currency or unit,
// the year opening (typed with build month 1, derived otherwise) and, after build month 1, the
// debits, the credits and the build month's balance in the three columns after it. Most grids
// have them in columns 2 to 7.
class BalanceGrid {
public:
    static constexpr int kDirection = 2;
    static constexpr int kUnit = 3;
    static constexpr int kYearOpening = 4;

    struct Layout {
        int direction = kDirection;
        int yearOpening = kYearOpening;
    };

    struct Heading {
        const char16_t* text;
        int width; // twips
    };

    explicit BalanceGrid(ui::FlexGrid& grid) : m_grid(grid) {}
    BalanceGrid(ui::FlexGrid& grid, Layout layout) : m_grid(grid), m_layout(layout) {}

    // Empties the grid of the usual layout to its heading row: columns 0 to 4, and 5 to 7 after
    // build month 1.
    void setup(int month, const Heading (&headings)[8]);
    // Writes a row's amounts from its stored row (money or quantity half); empty without one.
    void fill(int row, int month, bool quantity, const std::optional<BalanceValues>& stored);
    // The year opening worked back from the build month's balance and the totals before it;
    // a quantity row's is rounded to two decimals.
    void deriveYearOpening(int row, bool quantity);

    // Whether keys go into the current cell's column for this build month.
    bool typedColumn(int month) const;
    // A typed key on the current cell (see BalanceCellTyping); Enter moves on: down a row with
    // build month 1, else across the typed columns and on to the next row.
    void typeKey(int keyAscii, int month, bool& editFlag);
    // The current cell, its text turned into its value (an amount to the fen, a quantity to its
    // places), as the cell to store (the key columns left to the caller). A value that no amount
    // or quantity holds is refused with its message: the cell is emptied and nothing is returned,
    // so the caller stores nothing and shows the stored row again.
    std::optional<BalanceCell> takeCell(int month, bool quantity);

    // Runs `store` whenever the grid loses the focus, so that a value typed into the last cell is
    // not lost; a failure is shown as unexpected errors are.
    static QObject* onFocusOut(ui::FlexGrid& grid, std::function<void()> store);

private:
    void clearAmounts(int row);
    void pressEnter(int month);
    template <class T>
    T value(int row, int col) const;
    bool isZero(int row, int col, bool quantity) const;
    int debit() const { return m_layout.yearOpening + 1; }
    int credit() const { return m_layout.yearOpening + 2; }
    int balance() const { return m_layout.yearOpening + 3; }

    ui::FlexGrid& m_grid;
    Layout m_layout;
};

} // namespace qm::accounts
