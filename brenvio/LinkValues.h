#pragma once

#include "core/SiteOptions.h"

#include <QString>

namespace qm::brenvio {

// The values of the Brenvio process that every ClsMain call works with: the server setting and
// the database credentials received from the credential service.
struct LinkValues {
    QString gLinkServer;        // "LinkSetting"/"Server": database server and credential host
    QString gDbUser;            // unscrambled
    QString gDbPassword;        // unscrambled
    qint16 gCommandTimeout = 0; // seconds; 0 means no limit
    QString centralDatabase = QString::fromLatin1(core::SiteOptions::kDefaultCentralDatabase);

    // "driver={sql server};database=D;uid=U;pwd=P;server=S", user and password trimmed.
    QString connectionString(const QString& database) const;
    QString centralConnectionString() const { return connectionString(centralDatabase); }
};

} // namespace qm::brenvio
