#pragma once

#include "platform/db/SiteSettings.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// Creates the databases of a site: the central database and account sets, each with its schema.
// Later steps of a site's set-up (users, set registration, seed data) are added here.
class SiteBuilder {
public:
    static constexpr const char* kCentralDatabase = "accountSLDG";
    static constexpr const char* kDemoSetDatabase = "QM_DEMO";
    static constexpr const char* kDemoSetName = "演示账套";
    static constexpr const char* kDemoUser = "demo";
    // The demo's outside operations database: an SQLite file in the site's data folder, and on a
    // PostgreSQL site a database of that name on the site's server as well.
    static constexpr const char* kDemoOperationsDatabase = "QM_DEMO_OPS";

    // serverConnectionString: documented form; its server and credential reach the engine.
    SiteBuilder(const db::SiteSettings& site, const QString& serverConnectionString,
                const QString& centralDatabase = QString::fromLatin1(kCentralDatabase));

    bool centralExists() const;
    // Creates the central database if missing, and brings its schema up to date.
    void createCentral();
    // Creates an account-set database with its schema; fails if it exists.
    void createAccountSet(const QString& database);

    // A new site: central database, one registered account set with the first-level accounts of
    // the small-enterprise chart, and a demo user holding every right in it, with the password
    // given; its year is that of `today`, closed up to the month before. Returns what it created,
    // one line each.
    QStringList createDemo(const QString& demoPassword, const QDate& today = QDate::currentDate());
    // The demo set's monthly reports of the month before `today`, generated and saved as 报表生成
    // saves them, once createDemo has made the set (generateDemoLastMonthReports). Returns what it
    // made, or why it made nothing, in one line.
    QString createDemoReports(const QDate& today = QDate::currentDate());
    // The file of the demo's outside operations database on `site`, made by createDemo with a
    // freight settlement staged for the demo user, so that vouchers from documents can be tried,
    // and money received from a partner, which a refund to it counts.
    static QString demoOperationsFile(const db::SiteSettings& site);
    // Points the demo set's outside data source (the program's per-set setting, "选项" →
    // "外部数据连接设置", in the settings of the site in use, settings::useSiteScope) at that file
    // when it is there and the set has no source of the user's own: none set, a file no longer
    // there, or the operations database of a demo made before in these settings. Another site's
    // settings, and so its choice, are never touched. Answers whether the setting now names the
    // file.
    static bool useDemoOperations(const db::SiteSettings& site);
    // On a PostgreSQL site, names `server`, where createDemo made the outside operations database,
    // as its DataSource in data/System.ini of the program folder (clsCon's file), which names no
    // server as shipped and so reaches none. Only while that file's section names the demo's
    // database; a server named there already stays unless `replace` (a demo just made). Answers
    // whether the file now names `server`.
    static bool nameDemoOperationsServer(const db::SiteSettings& site, const QString& server, bool replace);

    // Users and rights in the central database. Codes and names are stored trimmed; a password
    // only as its salted hash. Each fails with a DbError that says why.
    void addUser(const QString& code, const QString& name, const QString& password);
    // Rights in a registered set; without named rights, every caption of the menu tables.
    // Returns the number of rights added (those held already are skipped).
    int grant(const QString& user, const QString& set, QStringList rights);
    void registerSet(const QString& name, const QString& database, const QString& supervisor);
    // The right to put every account of a set on vouchers and to see its books. Returns the
    // number of accounts the user may now put on vouchers.
    static int grantEveryAccount(db::Connection& set, const QString& user);

private:
    std::unique_ptr<db::Connection> openCentral() const;
    // The demo's outside operations databases, made afresh from the demo set `set`; what was made.
    QString createDemoOperations(db::Connection& set, const QString& userName, const QDate& day) const;

    db::SiteSettings m_site;
    QString m_server;
    QString m_central;
};

} // namespace qm::tools
