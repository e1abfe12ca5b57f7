#include "platform/db/RolePowers.h"

#include "platform/db/Connection.h"

namespace qm::db {

namespace {

const int kMembership = 5;

// One row a power, the attributes first, then every role the role is a member of, through others
// too. pg_database_owner is left out: every database's owner is a member of it implicitly, of
// that database alone, and it grants nothing beyond it.
const QString kHeld = QStringLiteral("SELECT a.n, a.power FROM pg_roles r, LATERAL (VALUES (1, r.rolsuper, 'SUPERUSER'), "
                                     "(2, r.rolcreaterole, 'CREATEROLE'), (3, r.rolreplication, 'REPLICATION'), "
                                     "(4, r.rolbypassrls, 'BYPASSRLS')) AS a(n, holds, power) WHERE r.rolname = ? AND a.holds "
                                     "UNION ALL SELECT %1, g.rolname FROM pg_roles r, pg_roles g WHERE r.rolname = ? "
                                     "AND g.oid <> r.oid AND g.rolname <> 'pg_database_owner' "
                                     "AND pg_has_role(r.oid, g.oid, 'MEMBER') ORDER BY 1, 2")
                          .arg(kMembership);

const QString kGrants = QStringLiteral("SELECT g.rolname FROM pg_auth_members m JOIN pg_roles g ON g.oid = m.roleid "
                                       "JOIN pg_roles r ON r.oid = m.member WHERE r.rolname = ? ORDER BY 1");

} // namespace

RolePowers::Held RolePowers::held(const QString& role) const
{
    Held held;
    for (RowSet rs = m_server.query(kHeld, {role, role}); !rs.eof(); rs.moveNext())
        (rs.value(QStringLiteral("n")).toInt() == kMembership ? held.roles : held.attributes) << rs.text(QStringLiteral("power"));
    return held;
}

QStringList RolePowers::grantsToRevoke(const QString& role) const
{
    QStringList grants;
    for (RowSet rs = m_server.query(kGrants, {role}); !rs.eof(); rs.moveNext())
        grants << rs.text(QStringLiteral("rolname"));
    return grants;
}

} // namespace qm::db
