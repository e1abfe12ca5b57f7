#pragma once

#include <Qt>

#include <vector>

namespace qm::ui {

// One direction of a FlexGrid, its rows or its columns: how many there are, how many of the first
// are fixed, and their sizes in pixels (0 hides one). Rows and columns follow the same rules, so
// the grid keeps one of these for each.
class GridAxis {
public:
    GridAxis(Qt::Orientation orientation, int fixed);

    // Qt::Vertical for the rows (they are stacked up and down), Qt::Horizontal for the columns.
    Qt::Orientation orientation() const { return m_orientation; }
    int count() const { return static_cast<int>(m_sizes.size()); }
    int fixed() const { return m_fixed; }
    void setFixed(int fixed);
    bool isFixed(int index) const { return index < m_fixed; }

    int size(int index) const;
    void setSize(int index, int size);
    int defaultSize() const { return m_defaultSize; }
    void setDefaultSize(int size) { m_defaultSize = size; }
    // Room taken by the fixed ones.
    int fixedExtent() const;

    void inserted(int first, int last);
    void removed(int first, int last);

    // Throws std::out_of_range unless 0 <= index < count().
    void check(int index) const;
    // The index `delta` places on from `from`, counting only shown ones below the fixed part and
    // stopping at its ends; `from` itself when there is none.
    int step(int from, int delta) const;

private:
    Qt::Orientation m_orientation;
    int m_fixed;
    int m_defaultSize = 0;
    std::vector<int> m_sizes;
};

} // namespace qm::ui
