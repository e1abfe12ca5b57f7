/*
 * Builds one central and one account database per engine with the schema applied, then makes test
 * databases by copying them. The templates live in a TestSite of their own, while a copy belongs
 * to the caller's site and goes when that does.
 */
#include "platform/testing/SchemaTemplates.h"

#include "platform/db/DatabaseAdmin.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/UnlockedWrites.h"

#include <map>
#include <memory>

namespace qm::testing {

namespace {

struct Templates {
    std::unique_ptr<TestSite> site;
    QString central;
    QString account;
};

std::map<db::Engine, Templates>& templates()
{
    // References into a std::map survive later insertions, so adding a second engine leaves the
    // first engine's entry usable.
    static std::map<db::Engine, Templates> all;
    return all;
}

QString makeTemplate(TestSite& site, schema::DatabaseKind kind, const QString& base)
{
    QString name = site.createDatabase(base);
    auto conn = site.connect(name);
    schema::Schema::apply(*conn, kind);
    return name;
}

Templates& templatesFor(db::Engine engine)
{
    Templates& t = templates()[engine];
    if (!t.site) {
        t.site = std::make_unique<TestSite>(engine);
        t.central = makeTemplate(*t.site, schema::DatabaseKind::Central, QStringLiteral("tcentral"));
        t.account = makeTemplate(*t.site, schema::DatabaseKind::AccountSet, QStringLiteral("tset"));
    }
    return t;
}

} // namespace

QString SchemaTemplates::copyInto(TestSite& site, schema::DatabaseKind kind, const QString& base)
{
    Templates& t = templatesFor(site.engine());
    const QString from = kind == schema::DatabaseKind::Central ? t.central : t.account;
    // This makes a name and no database: VACUUM INTO refuses a target file that already has
    // content.
    QString name = site.uniqueName(base);
    if (site.engine() == db::Engine::Postgresql) {
        db::DatabaseAdmin(site.serverConnectionString(), site.settings()).copy(from, name);
    } else {
        auto conn = t.site->connect(from);
        const db::UnlockedWrites copy(*conn, db::UnlockedWrites::Reason::ServerDatabases);
        conn->execute(QStringLiteral("VACUUM INTO ?"), {db::sqliteFilePath(site.settings(), name)});
    }
    // The copy bypassed createDatabase, so the site must be told to drop it.
    site.track(name);
    return name;
}

void SchemaTemplates::dropAll()
{
    templates().clear();
}

} // namespace qm::testing
