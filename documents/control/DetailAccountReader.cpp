/*
 * Looks an account's code up in Category by ID; Detail = 1 in the condition makes a summary
 * account count as not found.
 */
#include "documents/control/DetailAccountReader.h"

#include "platform/db/Connection.h"

namespace qm::documents {

QString DetailAccountReader::codeOf(int id)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT ID, Code, PathName FROM Category WHERE ID = ? AND Detail = 1 ORDER BY CodeXH"), {id});
    return rs.recordCount() > 0 ? rs.text(QStringLiteral("Code")).trimmed() : QString();
}

} // namespace qm::documents
