#include "bench/ServerStatistics.h"
#include "platform/testing/LockedWrites.h"

#include "platform/db/Connection.h"

namespace qm::bench {

void analyzeOnServer(db::Connection& c)
{
    if (c.engine() == db::Engine::Postgresql)
        qm::testing::locked(c).execute(QStringLiteral("ANALYZE"));
}

} // namespace qm::bench
