/*
 * Turns the rows of a query into grid entries, with cells in the order of the selected columns, so
 * callers select the code first.
 */
#include "closing/rights/RightsStore.h"

#include "platform/db/Connection.h"

namespace qm::closing {

QVector<GrantEntry> RightsStore::entries(const QString& sql, const QVariantList& values) const
{
    db::RowSet rs = connection().query(sql, values);
    QVector<GrantEntry> out;
    for (; !rs.eof(); rs.moveNext()) {
        GrantEntry entry;
        for (const QString& field : rs.fieldNames())
            entry << rs.text(field).trimmed();
        out << entry;
    }
    return out;
}

} // namespace qm::closing
