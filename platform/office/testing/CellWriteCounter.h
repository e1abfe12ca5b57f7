#pragma once

namespace qm::testing {

// Counts the cells whose values are set through the office while it lives.
class CellWriteCounter {
public:
    CellWriteCounter();
    ~CellWriteCounter();
    CellWriteCounter(const CellWriteCounter&) = delete;
    CellWriteCounter& operator=(const CellWriteCounter&) = delete;

    int cells() const { return m_cells; }
    void reset() { m_cells = 0; }

private:
    int m_cells = 0;
};

} // namespace qm::testing
