#pragma once

#include "documents/control/DocumentLine.h"

#include <QVector>

#include <utility>

namespace qm::documents {

// The line records of a document control: element 0 is the template row, element n belongs to
// grid row n. A line number outside them throws std::out_of_range.
class DocumentLines {
public:
    explicit DocumentLines(int slotCount);

    int slotCount() const { return m_slots; }
    // The number of lines (the template row not counted).
    int count() const { return static_cast<int>(m_rows.size()) - 1; }
    DocumentLine& templateRow() { return m_rows[0]; }
    const DocumentLine& templateRow() const { return m_rows[0]; }
    // Rows 0 to count(); 0 is the template row.
    DocumentLine& at(int row);
    const DocumentLine& at(int row) const;
    // A dimension slot from 0 to slotCount() of line `row`.
    const LineDimension& dim(int row, int index) const;

    // Keeps the template row alone.
    void cutToTemplate();
    // Keeps the template row and `n` empty lines that take the template's flags.
    void resetLines(int n);
    void append(DocumentLine line) { m_rows.push_back(std::move(line)); }
    // An empty line that takes the template's flags.
    DocumentLine emptyLine() const;
    // Lines 1 to count() + 1: `line` becomes line `row` and the lines from there move down.
    void insert(int row, DocumentLine line);
    void remove(int row);
    // Exchanges two lines whole.
    void exchange(int a, int b);

private:
    int m_slots;
    QVector<DocumentLine> m_rows;
};

} // namespace qm::documents
