#pragma once

// The columns of sldgJiChuBiaoLX that a query may name by a name read from data (the list layout
// of the type list): the fixed ones and the switch and placement of every registered grouping.
// Any other name never reaches SQL.

#include "common/lists/ListLayout.h"
#include "common/masters/CodeTreeStore.h"

namespace qm::statistics {

class TableTypeColumns {
public:
    static const QVector<common::ListField>& fixed();
    static std::optional<common::ListField> find(const QString& name, const QVector<schema::Dimension>& groupings);
    // sldgRowListOption over these columns.
    static common::ListLayoutSource listSource();
    // sldgJiChuBiaoLX as the type list's tree and list read it.
    static const common::CodeTreeTable& table();
};

} // namespace qm::statistics
