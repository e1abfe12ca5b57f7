#include "bench/ServerStatistics.h"

#include "platform/db/Connection.h"

namespace qm::bench {

void analyzeOnServer(db::Connection& c)
{
    if (c.engine() == db::Engine::Postgresql)
        c.execute(QStringLiteral("ANALYZE"));
}

} // namespace qm::bench
