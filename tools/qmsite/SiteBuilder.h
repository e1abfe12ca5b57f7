#pragma once

#include "platform/db/SiteSettings.h"

#include <QString>
#include <QStringList>

namespace qm::tools {

// Creates the databases of a site: the central database and account sets, each with its schema.
// Later steps of a site's set-up (users, set registration, seed data) are added here.
class SiteBuilder {
public:
    static constexpr const char* kCentralDatabase = "accountSLDG";
    static constexpr const char* kDemoSetDatabase = "QM_DEMO";

    // serverConnectionString: documented form; its server and credential reach the engine.
    SiteBuilder(const db::SiteSettings& site, const QString& serverConnectionString);

    bool centralExists() const;
    // Creates the central database if missing, and brings its schema up to date.
    void createCentral();
    // Creates an account-set database with its schema; fails if it exists.
    void createAccountSet(const QString& database);

    // A new site: central database and one account set. Returns what it created, one line each.
    QStringList createDemo();

private:
    db::SiteSettings m_site;
    QString m_server;
};

} // namespace qm::tools
