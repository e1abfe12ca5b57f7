#pragma once

#include "common/lists/ListLayout.h"
#include "schema/DimensionRegistry.h"

#include <QString>
#include <QVector>

#include <optional>

namespace qm::accounts {

// The columns of Category that a query may name: the fixed ones and one flag per dimension.
// Names that come from data (the list layout, the registry) reach SQL only through here.
using CategoryColumn = common::ListField;

class CategoryColumns {
public:
    static const QVector<CategoryColumn>& fixed();
    // The column named `name` (letter case ignored) in its schema spelling; dimension fields count
    // as flag columns.
    static std::optional<CategoryColumn> find(const QString& name, const QVector<schema::Dimension>& dimensions);
    // The list layout of the chart: CateListOption over these columns.
    static common::ListLayoutSource listSource();
};

} // namespace qm::accounts
