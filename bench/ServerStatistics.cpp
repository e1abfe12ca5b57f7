#include "bench/ServerStatistics.h"
#include "platform/testing/LockedWrites.h"
#include "platform/testing/TestSite.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"

namespace qm::bench {

void analyzeOnServer(db::Connection& c)
{
    if (c.engine() != db::Engine::Postgresql)
        return;
    if (c.transactionDepth() > 0) {
        qm::testing::locked(c).execute(QStringLiteral("ANALYZE"));
        return;
    }
    // Vacuumed and written out as well: the server's own vacuum of the fresh tables, and its
    // checkpoint, would otherwise run beside the first figures, of either engine. Both as the
    // server's superuser, as its own vacuum runs: the site's role may not write a checkpoint.
    const db::ConnectionString own = db::ConnectionString::parse(c.connectionString());
    const auto admin = db::Connection::open(
        db::ConnectionString::make(own.database, QString::fromLatin1(testing::TestSite::kAdminRole) + QStringLiteral(";pwd="),
                                   own.server)
            .toString(),
        c.site());
    admin->execute(QStringLiteral("VACUUM (ANALYZE)"));
    admin->execute(QStringLiteral("CHECKPOINT"));
}

} // namespace qm::bench
