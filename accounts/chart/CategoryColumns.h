#pragma once

#include "schema/DimensionRegistry.h"

#include <QString>
#include <QVector>

#include <optional>

namespace qm::accounts {

// The columns of Category that a query may name: the fixed ones and one flag per dimension.
// Names that come from data (the list layout, the registry) reach SQL only through here.
struct CategoryColumn {
    enum Kind { Text, Number, Flag };
    QString name;
    Kind kind = Text;
};

class CategoryColumns {
public:
    static const QVector<CategoryColumn>& fixed();
    // The column named `name` (letter case ignored) in its schema spelling; dimension fields count
    // as flag columns.
    static std::optional<CategoryColumn> find(const QString& name, const QVector<schema::Dimension>& dimensions);
};

} // namespace qm::accounts
