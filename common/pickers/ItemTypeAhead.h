#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace qm::common {

// Type-ahead in a list picker's grid: letters look for a name (column 1) that contains them,
// digits for an entry whose number (column 0) equals them; any other key empties the buffer.
class ItemTypeAhead {
public:
    // Handles one key (a virtual-key code) over the data rows; returns the data row that becomes
    // current (the last that matches), or -1 when the current row stays.
    int press(int keyCode, const QVector<QStringList>& rows);
    const QString& buffer() const { return m_buffer; }
    void clear() { m_buffer.clear(); }

private:
    QString m_buffer;
};

} // namespace qm::common
