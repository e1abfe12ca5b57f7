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
    QStringList powers;
    try {
        const QString credential = role + QStringLiteral(";pwd=") + password;
        auto conn =
            db::Connection::open(db::ConnectionString::make(QStringLiteral("postgres"), credential, server).toString(), site);
        powers = db::RolePowers(*conn).held(conn->scalar(QStringLiteral("SELECT current_user")).toString());
    } catch (const db::DbError& e) {
        return QStringLiteral("the database role %1 can't sign in on the server %2 (%3); %4")
            .arg(role, server, e.description().trimmed(), kOwnRole);
    }
    if (powers.contains(QString::fromLatin1(db::RolePowers::kSuperuser)))
        return QStringLiteral("the database role %1 is a superuser of the server and is handed to no workstation; %2")
            .arg(role, kOwnRole);
    if (!powers.isEmpty())
        return QStringLiteral("the database role %1 has power over the server (%2) and is handed to no workstation; %3")
            .arg(role, powers.join(QStringLiteral(", ")), kOwnRole);
    return std::nullopt;
}

} // namespace qm::tools
