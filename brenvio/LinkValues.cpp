#include "brenvio/LinkValues.h"

namespace qm::brenvio {

QString LinkValues::connectionString(const QString& database) const
{
    return QStringLiteral("driver={sql server};database=") + database + QStringLiteral(";uid=") + gDbUser.trimmed()
           + QStringLiteral(";pwd=") + gDbPassword.trimmed() + QStringLiteral(";server=") + gLinkServer;
}

} // namespace qm::brenvio
