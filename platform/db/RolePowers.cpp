#include "platform/db/RolePowers.h"

#include "platform/db/Connection.h"

namespace qm::db {

namespace {

// Whether the role of the alias %1 holds a power itself. Every role the server predefines (named
// pg_..., a prefix no other role may take) reaches past the site's own databases: all data read or
// written, other sessions signalled, the server's files and programs. pg_database_owner is the one
// every database's owner is a member of implicitly, and grants nothing beyond its own database.
const QString kPowerful =
    QStringLiteral("(%1.rolsuper OR %1.rolcreaterole OR %1.rolreplication OR %1.rolbypassrls OR (starts_with(%1.rolname, 'pg_') "
                   "AND %1.rolname <> 'pg_database_owner'))");

const QString kMemberOf = QStringLiteral("member of ");
const int kMembership = 5;

// One row a power, the attributes first, then the roles the role is a member of that hold one.
const QString kHeld = QStringLiteral("SELECT a.n, a.power FROM pg_roles r, LATERAL (VALUES (1, r.rolsuper, 'SUPERUSER'), "
                                     "(2, r.rolcreaterole, 'CREATEROLE'), (3, r.rolreplication, 'REPLICATION'), "
                                     "(4, r.rolbypassrls, 'BYPASSRLS')) AS a(n, holds, power) WHERE r.rolname = ? AND a.holds "
                                     "UNION ALL SELECT %2, g.rolname FROM pg_roles r, pg_roles g "
                                     "WHERE r.rolname = ? AND g.oid <> r.oid AND pg_has_role(r.oid, g.oid, 'MEMBER') AND %1 "
                                     "ORDER BY 1, 2")
                          .arg(kPowerful.arg(QStringLiteral("g")), QString::number(kMembership));

const QString kGrants = QStringLiteral("SELECT g.rolname FROM pg_auth_members m JOIN pg_roles g ON g.oid = m.roleid "
                                       "JOIN pg_roles r ON r.oid = m.member WHERE r.rolname = ? AND EXISTS (SELECT 1 "
                                       "FROM pg_roles p WHERE pg_has_role(g.oid, p.oid, 'MEMBER') AND %1) ORDER BY 1")
                            .arg(kPowerful.arg(QStringLiteral("p")));

} // namespace

QStringList RolePowers::held(const QString& role) const
{
    QStringList powers;
    for (RowSet rs = m_server.query(kHeld, {role, role}); !rs.eof(); rs.moveNext())
        powers << (rs.value(QStringLiteral("n")).toInt() == kMembership ? kMemberOf : QString())
                      + rs.text(QStringLiteral("power"));
    return powers;
}

bool RolePowers::isMembership(const QString& power)
{
    return power.startsWith(kMemberOf);
}

QStringList RolePowers::grantsToRevoke(const QString& role) const
{
    QStringList grants;
    for (RowSet rs = m_server.query(kGrants, {role}); !rs.eof(); rs.moveNext())
        grants << rs.text(QStringLiteral("rolname"));
    return grants;
}

} // namespace qm::db
