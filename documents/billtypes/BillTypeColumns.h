#pragma once

// The columns of jxcPiaojuLX that a query may name by a name read from data (the list layout of
// the bill-type manager): the fixed ones and the switch and placement of every registered
// dimension. Any other name never reaches SQL.

#include "common/lists/ListLayout.h"

namespace qm::documents {

class BillTypeColumns {
public:
    static const QVector<common::ListField>& fixed();
    static std::optional<common::ListField> find(const QString& name, const QVector<schema::Dimension>& dimensions);
    // The list layout of the bill-type manager: jxcrowListOption over these columns.
    static common::ListLayoutSource listSource();
};

} // namespace qm::documents
