#include "tools/credential/RoleCheck.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"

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
    bool superuser = false;
    try {
        const QString credential = role + QStringLiteral(";pwd=") + password;
        auto conn =
            db::Connection::open(db::ConnectionString::make(QStringLiteral("postgres"), credential, server).toString(), site);
        superuser = conn->scalar(QStringLiteral("SELECT rolsuper FROM pg_roles WHERE rolname = current_user")).toBool();
    } catch (const db::DbError& e) {
        return QStringLiteral("the database role %1 can't sign in on the server %2 (%3); %4")
            .arg(role, server, e.description().trimmed(), kOwnRole);
    }
    if (superuser)
        return QStringLiteral("the database role %1 is a superuser of the server and is handed to no workstation; %2")
            .arg(role, kOwnRole);
    return std::nullopt;
}

} // namespace qm::tools
