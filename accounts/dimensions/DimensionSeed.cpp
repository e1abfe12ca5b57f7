/*
 * Adds the department dimension to an account set through the registry, after looking through the
 * dimensions already there.
 */
#include "accounts/dimensions/DimensionSeed.h"

#include "schema/DimensionRegistry.h"

#include <algorithm>

namespace qm::accounts {

void installStandardDimensions(db::Connection& connection)
{
    schema::DimensionRegistry registry(connection);
    const QVector<schema::Dimension> present = registry.dimensions();
    // Letter case is ignored, so a field stored as "bmhs_id" counts as present and is not created
    // a second time.
    const auto has = [&present](const QString& field) {
        return std::any_of(present.begin(), present.end(),
                           [&field](const schema::Dimension& d) { return d.field.compare(field, Qt::CaseInsensitive) == 0; });
    };
    if (!has(QStringLiteral("BMHS_ID")))
        registry.createDimension(QStringLiteral("部门核算"), QStringLiteral("BMHS_ID"));
}

} // namespace qm::accounts
