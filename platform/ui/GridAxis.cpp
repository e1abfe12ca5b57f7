/*
 * Keeps one size per row or column in a vector whose length is also the count, so inserting and
 * removing sizes is what changes the count. Single-index access goes through check and throws when
 * out of range; inserted and removed trust their range.
 */
#include "platform/ui/GridAxis.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace qm::ui {

GridAxis::GridAxis(Qt::Orientation orientation, int fixed) : m_orientation(orientation), m_fixed(fixed)
{
}

void GridAxis::setFixed(int fixed)
{
    if (fixed < 0 || fixed > count())
        throw std::invalid_argument("FlexGrid: fixed rows or columns out of range");
    m_fixed = fixed;
}

void GridAxis::check(int index) const
{
    if (index < 0 || index >= count())
        throw std::out_of_range("FlexGrid: subscript out of range");
}

int GridAxis::size(int index) const
{
    check(index);
    return m_sizes[static_cast<std::size_t>(index)];
}

void GridAxis::setSize(int index, int size)
{
    check(index);
    m_sizes[static_cast<std::size_t>(index)] = std::max(0, size);
}

int GridAxis::fixedExtent() const
{
    int extent = 0;
    // The fixed number may exceed the count, as in a new axis that has no sizes yet.
    for (int i = 0; i < m_fixed && i < count(); ++i)
        extent += m_sizes[static_cast<std::size_t>(i)];
    return extent;
}

void GridAxis::inserted(int first, int last)
{
    const int count = last - first + 1;
    m_sizes.insert(m_sizes.begin() + first, static_cast<std::size_t>(count), m_defaultSize);
}

void GridAxis::removed(int first, int last)
{
    m_sizes.erase(m_sizes.begin() + first, m_sizes.begin() + last + 1);
    m_fixed = std::min(m_fixed, count());
}

// With one fixed and sizes 20, 20, 0, 20, step(1, 1) skips the hidden 2 and gives 3; step(1, 5)
// also stops at 3. A delta of 0 returns `from`.
int GridAxis::step(int from, int delta) const
{
    const int direction = delta > 0 ? 1 : -1;
    int at = from;
    int moved = 0;
    for (int i = from + direction; i >= m_fixed && i < count() && moved < std::abs(delta); i += direction) {
        if (m_sizes[static_cast<std::size_t>(i)] > 0) {
            at = i;
            ++moved;
        }
    }
    return at;
}

} // namespace qm::ui
