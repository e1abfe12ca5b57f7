/*
 * Gives a PostgreSQL site a login role of its own and makes that role the owner of the site's
 * databases. ensure creates or alters the role and strips it of powers over the server; adopt then
 * hands it one database with the objects inside, and adoptSite does so for the central database
 * and every set registered there. All of this runs over the administrator's connection, while
 * serverConnectionString gives the string for working as the role afterwards. The role must exist
 * before anything is adopted, so ensure comes first.
 */
#include "tools/qmsite/SiteRole.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseAdmin.h"
#include "platform/db/DbError.h"
#include "platform/db/LargeObjectWrites.h"
#include "platform/db/RolePassword.h"
#include "platform/db/RolePowers.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Transaction.h"
#include "platform/db/UnlockedWrites.h"

namespace qm::tools {

namespace {

// Roles and the ownership of databases belong to the whole server, so those statements can run
// from this maintenance database, without a connection to the site's own.
const QString kServerDatabase = QStringLiteral("postgres");

// The refusals are spelled out because ALTER ROLE leaves an attribute that it does not name as it
// was; a role that had CREATEROLE would otherwise keep it. CREATEDB stays, so that the role can
// make new databases itself.
const QString kSiteRoleAttributes = QStringLiteral("LOGIN CREATEDB NOSUPERUSER NOCREATEROLE NOREPLICATION NOBYPASSRLS");

// The statements that give the role (the one parameter) every object of the database's own
// schemas that it does not own, each named and quoted by the server. Indexes, a table's own
// sequences and its row type go with the table; what an extension made stays the extension's.
// Schema public of a new database belongs to whoever owns the database, and so stays.
const char* const kOwnershipMoves = R"(
WITH site AS (SELECT oid, rolname FROM pg_roles WHERE rolname = ?),
ns AS (SELECT oid FROM pg_namespace
       WHERE nspname NOT IN ('pg_catalog', 'information_schema') AND nspname NOT LIKE 'pg\_%'),
ext AS (SELECT classid, objid FROM pg_depend WHERE deptype = 'e')
SELECT format('ALTER SCHEMA %I OWNER TO %I', n.nspname, site.rolname) FROM pg_namespace n, site
 WHERE n.oid IN (SELECT oid FROM ns) AND n.nspowner NOT IN (site.oid, 'pg_database_owner'::regrole)
   AND (n.tableoid, n.oid) NOT IN (SELECT classid, objid FROM ext)
UNION ALL
SELECT format('ALTER %s %s OWNER TO %I',
              CASE c.relkind WHEN 'v' THEN 'VIEW' WHEN 'm' THEN 'MATERIALIZED VIEW' WHEN 'S' THEN 'SEQUENCE'
                             WHEN 'f' THEN 'FOREIGN TABLE' ELSE 'TABLE' END,
              c.oid::regclass, site.rolname)
  FROM pg_class c, site
 WHERE c.relnamespace IN (SELECT oid FROM ns) AND c.relkind IN ('r', 'p', 'v', 'm', 'S', 'f') AND c.relowner <> site.oid
   AND (c.tableoid, c.oid) NOT IN (SELECT classid, objid FROM ext)
   AND NOT (c.relkind = 'S' AND EXISTS (SELECT 1 FROM pg_depend d WHERE d.classid = c.tableoid AND d.objid = c.oid
                                        AND d.deptype IN ('a', 'i')))
UNION ALL
SELECT format('ALTER ROUTINE %s OWNER TO %I', p.oid::regprocedure, site.rolname) FROM pg_proc p, site
 WHERE p.pronamespace IN (SELECT oid FROM ns) AND p.proowner <> site.oid
   AND (p.tableoid, p.oid) NOT IN (SELECT classid, objid FROM ext)
UNION ALL
SELECT format('ALTER TYPE %s OWNER TO %I', t.oid::regtype, site.rolname) FROM pg_type t, site
 WHERE t.typnamespace IN (SELECT oid FROM ns) AND t.typtype IN ('d', 'e', 'r') AND t.typowner <> site.oid
   AND (t.tableoid, t.oid) NOT IN (SELECT classid, objid FROM ext)
)";

[[noreturn]] void refuseRole(const QString& why)
{
    throw db::DbError(db::DbError::kGenericFailure, why);
}

} // namespace

SiteRole::SiteRole(const db::SiteSettings& site, const QString& adminConnectionString, QString name, QString password)
    : m_site(site),
      m_admin(db::ConnectionString::parse(adminConnectionString)),
      m_name(std::move(name)),
      m_password(std::move(password))
{
}

// Takes only the server from the administrator's string; the user and password are the role's own.
QString SiteRole::serverConnectionString() const
{
    return db::ConnectionString::make(kServerDatabase, m_name + QStringLiteral(";pwd=") + m_password, m_admin.server).toString();
}

std::unique_ptr<db::Connection> SiteRole::openAsAdmin(const QString& database) const
{
    return db::Connection::open(m_admin.withDatabase(database).toString(), m_site);
}

// Opens its own connection and runs the statements in the order given. The first that fails
// throws, and the ones after it are not run.
void SiteRole::runOnServer(const QStringList& statements) const
{
    auto server = openAsAdmin(kServerDatabase);
    const db::UnlockedWrites catalog(*server, db::UnlockedWrites::Reason::ServerDatabases);
    for (const QString& sql : statements)
        server->execute(sql);
}

// Works on a new or an existing role and reports what it had to take away. The checks come before
// any change, so a refused name leaves the role as it was.
SiteRole::Ensured SiteRole::ensure() const
{
    // PostgreSQL reserves the prefix pg_ for its own roles. Surrounding blanks are refused rather
    // than trimmed, since a quoted name would keep them and be a different role.
    if (m_name.trimmed() != m_name || m_name.isEmpty() || m_name.startsWith(QStringLiteral("pg_")))
        refuseRole(QStringLiteral("数据库角色名称无效: ") + m_name);
    auto server = openAsAdmin(kServerDatabase);
    db::RowSet found =
        server->query(QStringLiteral("SELECT rolsuper, rolname = current_user AS own FROM pg_roles WHERE rolname = ?"), {m_name});
    Ensured done;
    // No row means that the role is new. The tests below look at this first, because there is no
    // row to read values from in that case.
    done.created = found.eof();
    // Altering the administrator's own role would take from it the very powers this connection
    // works with.
    if (!done.created && found.value(QStringLiteral("own")).toBool())
        refuseRole(QStringLiteral("数据库角色 %1 是管理员连接所用的角色；站点要有自己的角色 (--role)").arg(m_name));
    if (!done.created && found.value(QStringLiteral("rolsuper")).toBool())
        refuseRole(QStringLiteral("数据库角色 %1 是超级用户，不能交给工作站；站点要有自己的角色 (--role)").arg(m_name));
    const db::RolePowers powers(*server);
    // Attributes and memberships are read before the statements run; afterwards they are gone, and
    // the result could no longer tell what was removed.
    done.taken = powers.held(m_name).attributes;
    done.revoked = powers.grantsToRevoke(m_name);
    // The server gets the password's verifier only, never the password.
    QString password;
    // Without a password the clause is left out, so an existing role keeps the one it has. Quotes
    // in the verifier are doubled because it stands inside an SQL literal: a'b becomes a''b.
    if (!m_password.isEmpty())
        password = QStringLiteral(" PASSWORD '%1'")
                       .arg(db::RolePassword::verifier(*server, m_name, m_password).replace(u'\'', QStringLiteral("''")));
    // The role statement comes first, since the REVOKEs after it need the role to exist. All four
    // values go into one arg call, so a percent sign in the name or verifier is not taken for a
    // placeholder.
    QStringList statements{QStringLiteral("%1 ROLE %2 %3%4")
                               .arg(done.created ? QStringLiteral("CREATE") : QStringLiteral("ALTER"), db::quoteRoleName(m_name),
                                    kSiteRoleAttributes, password)};
    for (const QString& granted : std::as_const(done.revoked))
        statements << QStringLiteral("REVOKE %1 FROM %2").arg(db::quoteRoleName(granted), db::quoteRoleName(m_name));
    runOnServer(statements);
    // Reads the powers again after the change instead of relying on the statements. Anything still
    // held is refused by name, though the changes made so far remain.
    if (const db::RolePowers::Held left = powers.held(m_name); !left.isEmpty())
        refuseRole(QStringLiteral("数据库角色 %1 仍有对服务器的权力或其他角色的成员资格 (%2)，不能交给工作站")
                       .arg(m_name, (left.attributes + left.roles).join(QStringLiteral(", "))));
    return done;
}

// Answers whether ownership moved. False stands both for a database already owned throughout and
// for one that does not exist, so adoptSite can pass over a registered set whose database is gone.
bool SiteRole::adopt(const QString& database) const
{
    bool changed = false;
    {
        auto server = openAsAdmin(kServerDatabase);
        db::RowSet rs = server->query(
            QStringLiteral("SELECT pg_get_userbyid(datdba) AS owner FROM pg_database WHERE datname = ?"), {database});
        if (rs.eof())
            return false;
        changed = rs.text(QStringLiteral("owner")) != m_name;
    }
    // The database itself changes hands before its objects. The connection used for the lookup is
    // closed by then, as its block has ended.
    if (changed)
        runOnServer(
            {QStringLiteral("ALTER DATABASE %1 OWNER TO %2").arg(db::quoteDatabaseName(database), db::quoteRoleName(m_name))});
    // Schemas, tables, routines and types can only be altered from within their own database,
    // hence a second connection.
    auto conn = openAsAdmin(database);
    // Done on every run, even when there is nothing to move, and not counted in the result.
    db::LargeObjectWrites::withhold(*conn);
    QStringList moves;
    // The list is read to its end before the first ALTER, because those statements change the same
    // catalogs that the query reads. Each row holds one finished statement in its first column.
    for (db::RowSet rs = conn->query(QString::fromLatin1(kOwnershipMoves), {m_name}); !rs.eof(); rs.moveNext())
        moves << rs.valueAt(rs.position(), 0).toString();
    if (moves.isEmpty())
        return changed;
    // The moves share one transaction, so a failure midway does not leave the objects divided
    // between two owners.
    db::Transaction tx(*conn, db::Transaction::WriteLock);
    for (const QString& move : std::as_const(moves))
        conn->execute(move);
    tx.commit();
    return true;
}

QStringList SiteRole::adoptSite(const QString& central) const
{
    QStringList changed;
    // A site not yet created gives an empty list rather than an error.
    if (!db::DatabaseAdmin(m_admin.toString(), m_site).exists(central))
        return changed;
    if (adopt(central))
        changed << central;
    QStringList sets;
    {
        auto conn = openAsAdmin(central);
        for (db::RowSet rs = conn->query(QStringLiteral("SELECT DISTINCT ZTDataBase FROM ZT ORDER BY 1")); !rs.eof();
             rs.moveNext())
            sets << rs.text(QStringLiteral("ZTDataBase"));
    }
    // Blank names and the central database, already done above, are skipped. With central C and
    // sets registered on A, A and a blank, DISTINCT leaves one A, so C and A are adopted, and
    // those where something changed are listed.
    for (const QString& set : std::as_const(sets))
        if (!set.isEmpty() && set != central && adopt(set))
            changed << set;
    return changed;
}

} // namespace qm::tools
