#include "bench/ServerStatistics.h"
#include "platform/testing/LockedWrites.h"

#include "platform/db/Connection.h"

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
    // checkpoint, would otherwise run beside the first figures, of either engine.
    c.execute(QStringLiteral("VACUUM (ANALYZE)"));
    // The site's own role may not write a checkpoint: the server's next one comes in its time.
    if (c.scalar(QStringLiteral("SELECT rolsuper OR pg_has_role(current_user, 'pg_checkpoint', 'USAGE') FROM pg_roles "
                                "WHERE rolname = current_user"))
            .toBool())
        c.execute(QStringLiteral("CHECKPOINT"));
}

} // namespace qm::bench
