/*
 * Decides by signing in as the role itself and reading what it holds. A failed sign-in, superuser
 * power, and other powers or memberships are tested in that order, and each gives a sentence
 * ending in the same advice; an empty result means the role passed.
 */
#include "tools/credential/RoleCheck.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"
#include "platform/db/RolePowers.h"

namespace qm::tools {

namespace {

const QString kOwnRole = QStringLiteral("make the site's own role with \"qmsite role\" (run by the server's administrator, "
                                        "the role's password in QUILLMARK_DB_PASSWORD) and hand out that one");

} // namespace

std::optional<QString> RoleCheck::refusal(const db::SiteSettings& site, const QString& server, const QString& role,
                                          const QString& password)
{
    if (site.engine != db::Engine::Postgresql)
        return std::nullopt;
    db::RolePowers::Held held;
    try {
        const QString credential = role + QStringLiteral(";pwd=") + password;
        auto conn =
            db::Connection::open(db::ConnectionString::make(QStringLiteral("postgres"), credential, server).toString(), site);
        // The server is asked for the name it signed in, and the powers are looked up under that
        // name.
        held = db::RolePowers(*conn).held(conn->scalar(QStringLiteral("SELECT current_user")).toString());
    } catch (const db::DbError& e) {
        return QStringLiteral("the database role %1 can't sign in on the server %2 (%3); %4")
            .arg(role, server, e.description().trimmed(), kOwnRole);
    }
    // Told alone, ahead of the lesser powers and memberships.
    if (held.attributes.contains(QString::fromLatin1(db::RolePowers::kSuperuser)))
        return QStringLiteral("the database role %1 is a superuser of the server and is handed to no workstation; %2")
            .arg(role, kOwnRole);
    // Both reasons may hold at once and go into one sentence, as in "has power over the server
    // (CREATEROLE), is a member of x".
    QStringList what;
    if (!held.attributes.isEmpty())
        what << QStringLiteral("has power over the server (%1)").arg(held.attributes.join(QStringLiteral(", ")));
    if (!held.roles.isEmpty())
        what << QStringLiteral("is a member of %1").arg(held.roles.join(QStringLiteral(", ")));
    if (!what.isEmpty())
        return QStringLiteral("the database role %1 %2 and is handed to no workstation: a site's role holds no power over "
                              "the server and is a member of no other role; %3")
            .arg(role, what.join(QStringLiteral(", ")), kOwnRole);
    return std::nullopt;
}

} // namespace qm::tools
