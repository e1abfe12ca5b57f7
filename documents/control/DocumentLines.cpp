#include "documents/control/DocumentLines.h"

#include <stdexcept>

namespace qm::documents {

void DocumentLine::takeTemplate(const DocumentLine& t)
{
    PZwldw = t.PZwldw;
    pzyhkm = t.pzyhkm;
    PZxmhs = t.PZxmhs;
    if (dims.size() < t.dims.size())
        dims.resize(t.dims.size());
    for (int j = 1; j < t.dims.size(); ++j) {
        dims[j].on = t.dims[j].on;
        dims[j].field = t.dims[j].field;
        dims[j].name = t.dims[j].name;
    }
}

DocumentLines::DocumentLines(int slotCount) : m_slots(slotCount), m_rows{DocumentLine(slotCount), DocumentLine(slotCount)} {}

DocumentLine& DocumentLines::at(int row)
{
    if (row < 0 || row > count())
        throw std::out_of_range("document line out of range");
    return m_rows[row];
}

const DocumentLine& DocumentLines::at(int row) const
{
    if (row < 0 || row > count())
        throw std::out_of_range("document line out of range");
    return m_rows[row];
}

const LineDimension& DocumentLines::dim(int row, int index) const
{
    const DocumentLine& line = at(row);
    if (index < 0 || index > m_slots)
        throw std::out_of_range("dimension slot out of range");
    return line.dims[index];
}

void DocumentLines::cutToTemplate()
{
    m_rows.resize(1);
}

DocumentLine DocumentLines::emptyLine() const
{
    DocumentLine line(m_slots);
    line.takeTemplate(m_rows[0]);
    return line;
}

void DocumentLines::insert(int row, DocumentLine line)
{
    if (row < 1 || row > count() + 1)
        throw std::out_of_range("document line out of range");
    m_rows.insert(row, std::move(line));
}

void DocumentLines::remove(int row)
{
    if (row < 1 || row > count())
        throw std::out_of_range("document line out of range");
    m_rows.remove(row);
}

void DocumentLines::exchange(int a, int b)
{
    std::swap(at(a), at(b));
}

void DocumentLines::resetLines(int n)
{
    cutToTemplate();
    for (int i = 0; i < n; ++i) {
        DocumentLine line(m_slots);
        line.takeTemplate(m_rows[0]);
        m_rows.push_back(std::move(line));
    }
}

} // namespace qm::documents
