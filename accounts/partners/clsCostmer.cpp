/*
 * Reads code and name pairs from one table of an outside database. OpenSource has to succeed
 * before Recordset can return rows; without a source, or when the request names something the
 * source lacks, the answer is nullopt and no query runs.
 */
#include "accounts/partners/clsCostmer.h"

#include "core/OutsideSource.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"

namespace qm::accounts {

clsCostmer::clsCostmer() = default;
clsCostmer::~clsCostmer() = default;

void clsCostmer::OpenSource(QString& connectionText)
{
    // The old connection goes first, so an open that throws leaves no source instead of the
    // previous one.
    m_source.reset();
    m_source = core::OutsideSource::open(connectionText);
}

std::optional<db::RowSet> clsCostmer::Recordset(QStringList& request)
{
    while (request.size() < 5)
        request.append(QString());
    const QString table = request.at(1).trimmed();
    const QString code = request.at(2).trimmed();
    const QString name = request.at(3).trimmed();
    if (!m_source || table.isEmpty() || code.isEmpty() || name.isEmpty())
        return std::nullopt;
    // Names typed into the partner-type table are identifiers only when the source has them.
    if (!m_source->tableExists(table) || !m_source->columnExists(table, code) || !m_source->columnExists(table, name))
        return std::nullopt;
    const db::Engine engine = m_source->engine();
    const QString dm = db::quoteIdentifier(engine, code);
    // The three-argument arg fills the placeholders in one pass, so a percent sign inside a quoted
    // name is not taken for another placeholder.
    return m_source->query(QStringLiteral("SELECT %1 AS DM, %2 AS NR FROM %3 ORDER BY %1")
                               .arg(dm, db::quoteIdentifier(engine, name), db::quoteIdentifier(engine, table)));
}

} // namespace qm::accounts
