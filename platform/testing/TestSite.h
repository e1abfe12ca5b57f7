#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/SiteSettings.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace qm::testing {

// The engines the suite runs on: SQLite always, PostgreSQL when the test command gives a server
// in QUILLMARK_TEST_PG (host:port). There the system signs in as a site's own role, kSiteRole,
// which the test command makes with "qmsite role" as a site's administrator does; the server's
// superuser, kAdminRole (both without password), serves only what a site's set-up does.
std::vector<db::Engine> testEngines();
bool postgresRequested();

// A private site on one engine: its own SQLite folder or uniquely named PostgreSQL databases,
// all removed when it goes.
class TestSite {
public:
    static constexpr const char* kSiteRole = "quillmark";
    static constexpr const char* kAdminRole = "postgres";

    explicit TestSite(db::Engine engine);
    ~TestSite();
    TestSite(const TestSite&) = delete;
    TestSite& operator=(const TestSite&) = delete;

    db::Engine engine() const { return m_settings.engine; }
    const db::SiteSettings& settings() const { return m_settings; }
    QString serverConnectionString() const;                  // documented form, database "postgres"
    QString connectionString(const QString& database) const; // as the site's role
    // The credential part of the connection strings: "quillmark;pwd=".
    static QString credential();
    // As the server's superuser, for what only a site's set-up does (on SQLite the same).
    QString adminConnectionString(const QString& database) const;
    std::unique_ptr<db::Connection> connectAsAdmin(const QString& database) const;
    QString uniqueName(const QString& base);     // a name no other test run uses
    QString createDatabase(const QString& base); // empty database; returns its name
    std::unique_ptr<db::Connection> connect(const QString& database) const;
    void forget(const QString& database); // the test dropped it itself
    void track(const QString& database);  // the test created it itself

private:
    db::SiteSettings m_settings;
    QTemporaryDir m_folder;
    QStringList m_created;
};

} // namespace qm::testing
