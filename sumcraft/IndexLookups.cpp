#include "sumcraft/IndexLookups.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/db/RowSet.h"

namespace qm::sumcraft {

IndexLookups::IndexLookups(db::Connection& connection) : m_connection(connection)
{
    if (connection.engine() != db::Engine::Postgresql)
        return;
    // The settings as they were are read before they are set.
    const db::RowSet rs = connection.query(
        QStringLiteral("WITH Was AS MATERIALIZED (SELECT current_setting('enable_seqscan') AS Scans, current_setting('jit') AS "
                       "Compiling) SELECT Was.Scans, Was.Compiling, set_config('enable_seqscan', 'off', false), "
                       "set_config('jit', 'off', false) FROM Was"));
    m_scans = db::RowSet::toText(rs.valueAt(0, 0));
    m_compiling = db::RowSet::toText(rs.valueAt(0, 1));
    m_set = true;
}

IndexLookups::~IndexLookups()
{
    if (!m_set)
        return;
    try {
        m_connection.query(QStringLiteral("SELECT set_config('enable_seqscan', ?, false), set_config('jit', ?, false)"),
                           {m_scans, m_compiling});
    } catch (const db::DbError&) {
        // a connection that fails here fails its next statement too
    }
}

} // namespace qm::sumcraft
