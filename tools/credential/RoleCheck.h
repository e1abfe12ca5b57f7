#pragma once

#include "platform/db/SiteSettings.h"

#include <QString>

#include <optional>

namespace qm::tools {

// What the credential service of a PostgreSQL site may hand out: a role that signs in on the
// server with the password given, holds no power over it and is a member of no other role
// (db::RolePowers), as the site's own role made by "qmsite role" is. A superuser, or a role that
// may make itself one, would give every workstation the whole server; a member of another site's
// role, that site's databases.
class RoleCheck {
public:
    // Why the role may not be handed out, in a sentence naming it; nothing when it may (and on
    // SQLite, where no role signs in).
    static std::optional<QString> refusal(const db::SiteSettings& site, const QString& server, const QString& role,
                                          const QString& password);
};

} // namespace qm::tools
