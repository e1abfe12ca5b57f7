/*
 * Points links at a Sumcraft of the benchmark's own by setting environment variables of this
 * process. useBuiltSumcraft sets what all servers share, useSumcraftFor what differs by engine,
 * and openedLink calls the latter before it makes a link.
 */
#include "bench/SumcraftServer.h"

#include "platform/testing/TestSite.h"
#include "sumcraft/client/SumcraftLink.h"

#include <QCoreApplication>
#include <QDir>

namespace qm::bench {

void useBuiltSumcraft()
{
    // Needs the application object for its path: a program in /build/bench gives /build/bin.
    if (qEnvironmentVariableIsEmpty("QUILLMARK_APPDIR"))
        qputenv("QUILLMARK_APPDIR",
                QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath().toUtf8());
    qputenv("QUILLMARK_SUMCRAFT_IDLE_MS", "1000");
}

// The variables hold one site at a time, so a call for another engine replaces them. The p before
// the process number is needed because a part of a bus name may not begin with a digit.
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

std::unique_ptr<sumcraft::SumcraftLink> openedLink(const testing::TestSite& site, const QString& database, const QString& program)
{
    useSumcraftFor(site, program);
    auto link = std::make_unique<sumcraft::SumcraftLink>();
    link->OpenCon(site.connectionString(database));
    return link;
}

} // namespace qm::bench
