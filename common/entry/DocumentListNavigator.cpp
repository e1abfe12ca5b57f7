/*
 * Keeps a row index and the enabled states of five buttons for a list whose rows are held
 * elsewhere. reset gives the count first; standOn or jumpTo then picks a row, and move steps from
 * there, setting the buttons to suit and answering the index to show.
 */
#include "common/entry/DocumentListNavigator.h"

namespace qm::common {

void DocumentListNavigator::reset(int count)
{
    m_count = count > 0 ? count : 0;
    m_row = -1;
    m_enabled.fill(false);
}

std::optional<int> DocumentListNavigator::current() const
{
    // After reset the row is -1 even when the list has rows, so nothing is current until one is
    // chosen.
    if (m_row < 0 || m_row >= m_count)
        return std::nullopt;
    return m_row;
}

void DocumentListNavigator::setAllEnabled(bool on)
{
    m_enabled.fill(on);
}

void DocumentListNavigator::setPair(Button a, Button b, bool on)
{
    m_enabled[a] = on;
    m_enabled[b] = on;
}

std::optional<int> DocumentListNavigator::standOn(int found)
{
    if (isEmpty())
        return std::nullopt;
    // A found row turns all four on, even at an end of the list: standOn(0) leaves first and
    // previous on, where jumpTo(0) turns them off.
    if (found >= 0 && found < m_count) {
        m_row = found;
        setPair(First, Previous, true);
        setPair(Next, Last, true);
    } else {
        m_row = lastRow();
        setPair(First, Previous, true);
        setPair(Next, Last, false);
    }
    return m_row;
}

std::optional<int> DocumentListNavigator::jumpTo(int found)
{
    if (isEmpty())
        return std::nullopt;
    const bool listed = found >= 0 && found < m_count;
    m_row = listed ? found : lastRow();
    setPair(First, Previous, true);
    setPair(Next, Last, true);
    // Only a row really found turns these off. With a single row, jumpTo(0) disables all four,
    // while jumpTo(-1) falls back to row 0 and leaves first and previous on.
    if (listed && m_row == 0)
        setPair(First, Previous, false);
    if (m_row == lastRow())
        setPair(Next, Last, false);
    return m_row;
}

std::optional<int> DocumentListNavigator::move(Button button)
{
    // The steps below rely on this test: on an empty list first() would stand on row 0 and last()
    // on row -1.
    if (isEmpty())
        return std::nullopt;
    switch (button) {
    case First: return first();
    case Previous: return previous();
    case Next: return next();
    case Last: return last();
    case Jump: break;
    }
    return std::nullopt;
}

std::optional<int> DocumentListNavigator::first()
{
    m_row = 0;
    setPair(First, Previous, false);
    setPair(Next, Last, true);
    return m_row;
}

std::optional<int> DocumentListNavigator::previous()
{
    setPair(Next, Last, true);
    if (m_row <= 0) {
        setPair(First, Previous, false);
        return std::nullopt;
    }
    --m_row;
    if (m_row == 0)
        setPair(First, Previous, false);
    else
        m_enabled[First] = true;
    return m_row;
}

std::optional<int> DocumentListNavigator::next()
{
    setPair(First, Previous, true);
    if (m_row >= lastRow()) {
        setPair(Next, Last, false);
        return std::nullopt;
    }
    // Straight after reset the row is -1, so this step lands on row 0.
    ++m_row;
    if (m_row == lastRow())
        setPair(Next, Last, false);
    else
        m_enabled[Last] = true;
    return m_row;
}

std::optional<int> DocumentListNavigator::last()
{
    m_row = lastRow();
    setPair(First, Previous, true);
    setPair(Next, Last, false);
    return m_row;
}

} // namespace qm::common
