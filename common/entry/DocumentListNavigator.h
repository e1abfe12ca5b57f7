#pragma once

#include <array>
#include <optional>

namespace qm::common {

// The position in a document form's list and the states of its five navigation buttons
// (第一个, 前一个, 后一个, 最后一个, 跳转). It knows rows only by their index: the form keeps the rows,
// finds the one it wants and shows the document of the index it is handed back. Moves on an
// empty list do nothing. Previous on the first row (and next on the last) keeps the row and
// shows nothing new; the buttons then follow the table of the entry and audit forms exactly,
// one-row lists included.
class DocumentListNavigator {
public:
    enum Button { First = 0, Previous = 1, Next = 2, Last = 3, Jump = 4 };
    static constexpr int kButtons = 5;

    // A new list of `count` rows, standing nowhere, every button disabled.
    void reset(int count);
    int count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    // The current row; nothing for an empty list.
    std::optional<int> current() const;

    bool enabled(Button button) const { return m_enabled[button]; }
    void setEnabled(Button button, bool on) { m_enabled[button] = on; }
    // Every button on (after a save) or off (while adding or editing).
    void setAllEnabled(bool on);
    const std::array<bool, kButtons>& states() const { return m_enabled; }

    // After a rebuild or a search: the row found stands with first to last on; with none found
    // (-1) the last row stands with first and previous on, next and last off. Jump is untouched.
    // Answers the row to show; nothing for an empty list.
    std::optional<int> standOn(int found);
    // After a jump: the row found, first and previous off on the first row, next and last off on
    // the last; with none found the last row, next and last off. Jump is untouched.
    std::optional<int> jumpTo(int found);

    // A click on first, previous, next or last. Answers the row to show, or nothing when the list
    // is empty or the move keeps the row shown.
    std::optional<int> move(Button button);

private:
    std::optional<int> first();
    std::optional<int> previous();
    std::optional<int> next();
    std::optional<int> last();
    void setPair(Button a, Button b, bool on);
    int lastRow() const { return m_count - 1; }

    int m_count = 0;
    int m_row = -1;
    std::array<bool, kButtons> m_enabled{};
};

} // namespace qm::common
