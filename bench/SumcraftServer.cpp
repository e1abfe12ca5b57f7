#include "bench/SumcraftServer.h"

#include "platform/testing/TestSite.h"

#include <QCoreApplication>

namespace qm::bench {

void useSumcraftFor(const testing::TestSite& site, const QString& program)
{
    // The server started for the engine reads its site from the environment.
    qputenv("QUILLMARK_SUMCRAFT_SERVICE", QStringLiteral("Sumcraft.%1.p%2.%3")
                                              .arg(program)
                                              .arg(QCoreApplication::applicationPid())
                                              .arg(db::engineName(site.engine()))
                                              .toUtf8());
    qputenv("QUILLMARK_ENGINE", db::engineName(site.engine()).toUtf8());
    qputenv("QUILLMARK_DATA", site.settings().dataFolder.toUtf8());
}

} // namespace qm::bench
