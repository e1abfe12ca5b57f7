/*
 * Builds the list of dimensions to choose from and reads the items of one of them. The id of a
 * dimension listed after "无" is the table name that items() takes. Nothing is kept here between
 * calls.
 */
#include "reports/generate/DimensionItems.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"
#include "schema/DimensionRegistry.h"

namespace qm::reports {

namespace {

// The two dimensions every account set has, by their item tables as the page lists them.
const QVector<DimensionItem>& fixedDimensions()
{
    static const QVector<DimensionItem> fixed{{QStringLiteral("项目核算"), QStringLiteral("xmhs_ID")},
                                              {QStringLiteral("仓库核算"), QStringLiteral("DBCK_ID")}};
    return fixed;
}

} // namespace

DimensionItems::DimensionItems(db::Connection& connection) : m_connection(connection)
{
}

QVector<DimensionItem> DimensionItems::dimensions()
{
    QVector<DimensionItem> out{{QStringLiteral("无"), QStringLiteral("无")}};
    out += fixedDimensions();
    for (const schema::Dimension& d : schema::DimensionRegistry(m_connection).dimensions())
        out.push_back({d.name.trimmed(), d.field.trimmed()});
    return out;
}

QVector<DimensionItem> DimensionItems::items(const QString& table)
{
    // Only a fixed or registered item table reaches the statement.
    QString quoted;
    // The match ignores case and outer spaces, but the statement gets the list's own spelling: "
    // XMHS_id " becomes xmhs_ID, quoted for the engine. A name that matches neither entry is left
    // to the registry.
    for (const DimensionItem& fixed : fixedDimensions())
        if (fixed.id.compare(table.trimmed(), Qt::CaseInsensitive) == 0)
            quoted = db::quoteIdentifier(m_connection.engine(), fixed.id);
    if (quoted.isEmpty())
        quoted = schema::DimensionRegistry(m_connection).quotedItemTable(table);
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID, NAME FROM %1").arg(quoted));
    QVector<DimensionItem> out;
    // The query gives ID first and NAME second, the reverse of DimensionItem. Only the name is
    // trimmed.
    for (int r = 0; r < rs.recordCount(); ++r)
        out.push_back({db::RowSet::toText(rs.valueAt(r, 1)).trimmed(), db::RowSet::toText(rs.valueAt(r, 0))});
    return out;
}

} // namespace qm::reports
