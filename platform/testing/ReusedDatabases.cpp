#include "platform/testing/ReusedDatabases.h"

#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/UnlockedWrites.h"
#include "platform/testing/DatabaseSnapshot.h"
#include "platform/testing/SchemaTemplates.h"
#include "platform/testing/TestSite.h"

#include <QDebug>

#include <map>
#include <memory>

namespace qm::testing {

namespace {

struct Reused {
    QString name;
    std::unique_ptr<DatabaseSnapshot> snapshot;
};

struct Pool {
    std::unique_ptr<TestSite> site;
    std::map<schema::DatabaseKind, Reused> databases;
};

Pool& pool()
{
    static Pool p;
    return p;
}

// Drops it even when a test left a connection to it open, or the last restore's session is still
// ending (a superuser's, which only a superuser may end).
void discard(TestSite& site, Reused& r)
{
    try {
        auto server = site.connectAsAdmin(QStringLiteral("postgres"));
        const db::UnlockedWrites catalog(*server, db::UnlockedWrites::Reason::ServerDatabases);
        server->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(db::quoteDatabaseName(r.name)));
        site.forget(r.name);
    } catch (const db::DbError& e) {
        qWarning() << "could not drop test database" << r.name << e.what();
    }
    r = Reused();
}

bool restored(TestSite& site, Reused& r)
{
    try {
        // Rows go back with triggers and foreign keys set aside, which only a superuser may do.
        return r.snapshot->restore(*site.connectAsAdmin(r.name));
    } catch (const db::DbError&) {
        return false; // gone, or held by a transaction a test left open
    }
}

} // namespace

QString ReusedDatabases::acquire(schema::DatabaseKind kind)
{
    Pool& p = pool();
    if (!p.site)
        p.site = std::make_unique<TestSite>(db::Engine::Postgresql);
    Reused& r = p.databases[kind];
    if (r.snapshot) {
        if (restored(*p.site, r))
            return r.name;
        discard(*p.site, r);
    }
    const QString base = kind == schema::DatabaseKind::Central ? QStringLiteral("central") : QStringLiteral("set");
    r.name = SchemaTemplates::copyInto(*p.site, kind, base);
    r.snapshot = std::make_unique<DatabaseSnapshot>(*p.site->connect(r.name));
    return r.name;
}

void ReusedDatabases::dropAll()
{
    Pool& p = pool();
    if (!p.site)
        return;
    for (auto& [kind, r] : p.databases)
        discard(*p.site, r);
    p = Pool();
}

} // namespace qm::testing
