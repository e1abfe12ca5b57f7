/*
 * Builds a site's databases through the admin connection string and fills a demo set in them.
 * Account data goes to the set's own database, while users, rights and the register of sets go to
 * the central one, which addUser, grant and registerSet each open afresh and change in a
 * transaction of their own. createDemo runs the whole chain in a fixed order: schema, opening
 * data, user, registration, rights, the year's vouchers, then reports and the outside operations
 * database. The static methods need no builder: they work from the site settings or connection
 * handed to them.
 */
#include "tools/qmsite/SiteBuilder.h"

#include "accounts/chart/SmallEnterpriseChart.h"
#include "accounts/dimensions/DimensionSeed.h"
#include "core/PasswordHash.h"
#include "core/clsCon.h"
#include "core/UserStamp.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseAdmin.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Transaction.h"
#include "platform/db/UnlockedWrites.h"
#include "platform/office/OfficeError.h"
#include "platform/settings/UserSettings.h"
#include "schema/Schema.h"
#include "tools/qmsite/demo/DemoBillTypes.h"
#include "tools/qmsite/demo/DemoDimensions.h"
#include "tools/qmsite/demo/DemoDocumentVouchers.h"
#include "tools/qmsite/demo/DemoGoods.h"
#include "tools/qmsite/demo/DemoIndicators.h"
#include "tools/qmsite/demo/DemoSheets.h"
#include "tools/qmsite/demo/DemoTableTypes.h"
#include "tools/qmsite/demo/DemoOpeningBalances.h"
#include "tools/qmsite/demo/DemoPartners.h"
#include "core/SiteOptions.h"
#include "tools/qmsite/demo/DemoReports.h"
#include "tools/qmsite/demo/DemoMonthReports.h"
#include "tools/qmsite/demo/DemoTemplateBook.h"
#include "tools/qmsite/demo/DemoVouchers.h"
#include "tools/qmsite/demo/DemoYear.h"
#include "tools/qmsite/demo/DemoAssets.h"
#include "tools/qmsite/demo/DemoAutoTransfer.h"
#include "tools/qmsite/demo/DemoTemplate.h"

#include <QDate>
#include <QFileInfo>

namespace qm::tools {

SiteBuilder::SiteBuilder(const db::SiteSettings& site, const QString& serverConnectionString, const QString& centralDatabase)
    : m_site(site), m_server(serverConnectionString), m_central(centralDatabase)
{
}

// Asks the server rather than opening the database, so a missing central database gives false
// here.
bool SiteBuilder::centralExists() const
{
    return db::DatabaseAdmin(m_server, m_site).exists(m_central);
}

// Can be run again on a site that has its central database: creation is then skipped, but the
// schema is applied either way, which is how an older database gets its newer tables.
void SiteBuilder::createCentral()
{
    const db::DatabaseAdmin admin(m_server, m_site);
    if (!admin.exists(m_central))
        admin.create(m_central);
    auto conn = db::Connection::open(admin.connectionStringFor(m_central), m_site);
    schema::Schema::apply(*conn, schema::DatabaseKind::Central);
}

// Each call makes a new connection owned by the caller. A method's transaction is therefore
// separate from that of the method called before it, and sees that one's work only because it was
// committed.
std::unique_ptr<db::Connection> SiteBuilder::openCentral() const
{
    return db::Connection::open(db::DatabaseAdmin(m_server, m_site).connectionStringFor(m_central), m_site);
}

void SiteBuilder::createAccountSet(const QString& database)
{
    const db::DatabaseAdmin admin(m_server, m_site);
    // Unlike createCentral there is no exists() check, so a name already in use stops here, before
    // the schema or dimensions could be written into somebody's books.
    admin.create(database);
    auto conn = db::Connection::open(admin.connectionStringFor(database), m_site);
    schema::Schema::apply(*conn, schema::DatabaseKind::AccountSet);
    // A set just created, not yet registered: no one can sign in to it.
    const db::UnlockedWrites fresh(*conn, db::UnlockedWrites::Reason::NewDatabase);
    // The dimensions go into tables that the schema step makes, so they come after it, and under
    // the marker above, which lasts until the method returns.
    accounts::installStandardDimensions(*conn);
}

// Each step relies on those before it, and there is no transaction around the whole: an exception
// leaves the databases and rows made so far. As createAccountSet refuses an existing database, a
// second run ends there unless the demo set's database is removed first.
QStringList SiteBuilder::createDemo(const QString& demoPassword, const QDate& today)
{
    createCentral();
    const QString database = QString::fromLatin1(kDemoSetDatabase);
    const QString set = QString::fromUtf8(kDemoSetName);
    const QString user = QString::fromLatin1(kDemoUser);
    const QString userName = QStringLiteral("演示用户");
    createAccountSet(database);
    // The demo set starts with the first-level accounts of the small-enterprise chart.
    const db::DatabaseAdmin admin(m_server, m_site);
    // Declared before the marker below and so destroyed after it, since locals go in reverse
    // order; the marker refers to this connection and must not outlive it.
    auto conn = db::Connection::open(admin.connectionStringFor(database), m_site);
    // The demo set is filled before its user exists, so no one else can be writing it.
    const db::UnlockedWrites fresh(*conn, db::UnlockedWrites::Reason::NewDatabase);
    const int accounts = accounts::SmallEnterpriseChart::install(*conn);
    conn->execute(QStringLiteral("UPDATE DWXX SET Name = ?, ShortName = ?"),
                  {QStringLiteral("示范商贸有限公司"), QStringLiteral("示范商贸")});
    // The demo's books open on the first of January, with the opening balances in month 1; its
    // earlier months are kept and closed, so that the current month is the one to work in.
    const QDate opened(today.year(), 1, 1);
    // The opening month is set ahead of the opening balances, which belong to month 1; the opening
    // date itself follows once they are in.
    conn->execute(QStringLiteral("UPDATE JZOption SET JianZhangM = 1"));
    // The demo data of each area comes here, before the books are opened.
    addDemoDimensions(*conn);
    addDemoPartners(*conn);
    addDemoOpeningBalances(*conn);
    // Marks the books as opened. With today 2024-03-15 the date is 2024-01-01, the draft below is
    // dated 2024-03-01, and the summary says that the months before 3 are closed.
    conn->execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?"), {opened});
    // The order of these three calls is fixed: grant refuses a user or a set that the central
    // database does not hold, so both are committed before it runs.
    addUser(user, userName, demoPassword);
    registerSet(set, database, user);
    // The empty list asks for every menu caption; listing captions here would give the demo user
    // only those.
    const int rights = grant(user, set, {});
    // Menu rights live in the central database, but rights to accounts live in the set itself,
    // hence the set's connection. It must follow the chart's installation, because it copies the
    // accounts present at that moment.
    const int accountRights = grantEveryAccount(*conn, user);
    const QString stamp = core::userStamp(user, userName);
    addDemoDraft(*conn, stamp, QDate(today.year(), today.month(), 1));
    // The cards in the books since their opening are depreciated month by month with the year.
    addDemoAssets(*conn, today);
    const int vouchers = keepDemoYear(*conn, userName, stamp, today);
    const int billTypes = addDemoBillTypes(*conn, user);
    const int goods = addDemoGoods(*conn);
    addDemoIndicators(*conn);
    addDemoTableTypes(*conn);
    addDemoSheets(*conn, stamp, today);
    addDemoDocumentVouchers(*conn, userName, today);
    addDemoTemplate(*conn);
    addDemoAutoTransfer(*conn, user);
    addDemoMonthsPurchase(*conn, today);
    addDemoReports(*conn, today);
    // The template book is written by the office suite; a site without one gets the rest.
    QString templateBook = QStringLiteral("template books 月报 and 台账 in the report folder");
    try {
        // The three calls share one try block, so when the suite cannot start at the first, the
        // other two are skipped as well.
        addDemoTemplateBook(*conn, stamp, core::SiteOptions::load().reportFolder, today);
        addDemoLedgerBook(*conn, stamp, core::SiteOptions::load().reportFolder, today);
        addDemoUnitBooks(core::SiteOptions::load().reportFolder, today);
    } catch (const office::OfficeError& e) {
        // Only a suite that cannot be started is tolerated. Other office errors mean that it ran
        // and failed, and they end the set-up like a database error would.
        if (e.number() != office::OfficeError::kCannotStart)
            throw;
        templateBook = QStringLiteral("no template book: ") + e.description();
    }
    const QString outside = createDemoOperations(*conn, userName, today);
    // The first arg call fills %1 and %2 together; each later one fills the lowest number still
    // open, so the order of the calls must follow the numbering in the text.
    return {QStringLiteral("central database %1").arg(m_central),
            QStringLiteral("account set %1 (database %2, %3 first-level accounts, books opened %4, %5 vouchers, "
                           "%6 bill types, %7 goods; months before %8 closed)")
                .arg(set, database)
                .arg(accounts)
                .arg(opened.toString(Qt::ISODate))
                .arg(vouchers)
                .arg(billTypes)
                .arg(goods)
                .arg(today.month()),
            QStringLiteral("user %1 with %2 rights in %3 and the use of its %4 accounts")
                .arg(user)
                .arg(rights)
                .arg(set)
                .arg(accountRights),
            outside, templateBook};
}

// Never throws a standard exception to its caller: whatever fails, opening the set included, comes
// back as the text of the line. An empty file name is not a failure but means that there was no
// earlier month to report.
QString SiteBuilder::createDemoReports(const QDate& today)
{
    const QString database = QString::fromLatin1(kDemoSetDatabase);
    const db::DatabaseAdmin admin(m_server, m_site);
    try {
        auto conn = db::Connection::open(admin.connectionStringFor(database), m_site);
        const QString file = generateDemoLastMonthReports(*conn, admin.connectionStringFor(database), QStringLiteral("演示用户"),
                                                          core::SiteOptions::load().reportFolder, today);
        return file.isEmpty() ? QStringLiteral("no monthly reports of an earlier month to generate")
                              : QStringLiteral("monthly reports of the month before generated into %1").arg(file);
    } catch (const std::exception& e) {
        // The office suite or the session bus with Sumcraft is missing: the site works without them.
        return QStringLiteral("no monthly reports of the month before: ") + QString::fromStdString(e.what());
    }
}

namespace {

// Derives the settings for the SQLite file from any site. Only the data folder is carried over and
// the rest keeps its defaults, so nothing of a server site's connection settings reaches the file
// engine.
db::SiteSettings demoOperationsSite(const db::SiteSettings& site)
{
    db::SiteSettings outside;
    outside.engine = db::Engine::Sqlite;
    outside.dataFolder = site.dataFolder;
    return outside;
}

} // namespace

// Depends on the data folder and the fixed database name alone, so the method that writes the file
// and the one that points the settings at it arrive at the same path.
QString SiteBuilder::demoOperationsFile(const db::SiteSettings& site)
{
    return db::sqliteFilePath(demoOperationsSite(site), QString::fromLatin1(kDemoOperationsDatabase));
}

bool SiteBuilder::useDemoOperations(const db::SiteSettings& site)
{
    static const QString kProgramSettings = QStringLiteral("Tessaloon");
    const QString set = QString::fromUtf8(kDemoSetName);
    const QFileInfo file(demoOperationsFile(site));
    if (!file.exists())
        return false;
    // A DataType that was never saved reads as "0" and so counts as a file source.
    const bool fileSource = settings::getSetting(kProgramSettings, set, QStringLiteral("DataType"), QStringLiteral("0")) == u"0";
    const QString named = settings::getSetting(kProgramSettings, set, QStringLiteral("DataPath/Server"));
    const QFileInfo current(named);
    // A server, or a file of the user's own that is there, is the user's choice and stays.
    if (!named.isEmpty() && (!fileSource || (current.exists() && current.fileName() != file.fileName())))
        return false;
    // Both settings are written together, since the path is read as a file or a server according
    // to DataType.
    settings::saveSetting(kProgramSettings, set, QStringLiteral("DataType"), QStringLiteral("0"));
    settings::saveSetting(kProgramSettings, set, QStringLiteral("DataPath/Server"), file.filePath());
    return true;
}

QString SiteBuilder::createDemoOperations(db::Connection& set, const QString& userName, const QDate& day) const
{
    const QString name = QString::fromLatin1(kDemoOperationsDatabase);
    // Runs once for each engine wanted. The site passed in decides where the database is made,
    // while the name and the demo set it is filled from stay the same. It returns the number of
    // staged lines.
    const auto make = [&](const db::SiteSettings& site) {
        const db::DatabaseAdmin admin(m_server, site);
        // An earlier copy is dropped rather than refilled, so lines of a former demo cannot mix
        // with the new ones.
        if (admin.exists(name))
            admin.drop(name);
        admin.create(name);
        auto conn = db::Connection::open(admin.connectionStringFor(name), site);
        // Made afresh just above; nothing else knows it yet.
        const db::UnlockedWrites fresh(*conn, db::UnlockedWrites::Reason::NewDatabase);
        return addDemoOutsideOperations(*conn, set, userName, day);
    };
    // The outside data source of the set's options is a file on every engine; data/System.ini
    // names the database by its name alone, which a server site looks for on its own server.
    const int staged = make(demoOperationsSite(m_site));
    QString made = QStringLiteral("outside operations database %1 (%2 staged lines)").arg(demoOperationsFile(m_site)).arg(staged);
    if (m_site.engine != db::Engine::Sqlite) {
        make(m_site);
        made += QStringLiteral(", and its like %1 on the server").arg(name);
    }
    return made;
}

bool SiteBuilder::nameDemoOperationsServer(const db::SiteSettings& site, const QString& server, bool replace)
{
    if (site.engine == db::Engine::Sqlite)
        return false;
    static const QString kSection = QStringLiteral("WBYWDataLink");
    static const QString kServer = QStringLiteral("DataSource");
    const core::clsIniFile ini{core::clsCon::systemIniPath()};
    // The section is touched only while it names the demo's database, so a real outside database
    // entered there keeps its server, even with replace set.
    if (ini.GetSetting(kSection, QStringLiteral("DBName")) != QLatin1String(kDemoOperationsDatabase))
        return false;
    const QString named = ini.GetSetting(kSection, kServer);
    // Already right counts as success without writing. Otherwise an entry that is absent, read as
    // kUnknownValue, is filled in, and a different server is overwritten only with replace.
    if (named == server)
        return true;
    if (named != core::clsIniFile::kUnknownValue && !replace)
        return false;
    return ini.SaveSetting(kSection, kServer, server) != 0;
}

// The user's code is written as given, without the lookup that grant makes, so pass it as it is
// stored in ACCOUNT.
int SiteBuilder::grantEveryAccount(db::Connection& set, const QString& user)
{
    db::Transaction tx(set, db::Transaction::WriteLock);
    // Each account needs a row of both kinds, and NOT EXISTS skips those already there, so a
    // repeat adds nothing. With 3 accounts, one of them already held for kind 0, this inserts 2
    // rows and then 3.
    for (const int kind : {0, 1})
        set.execute(QStringLiteral("INSERT INTO CateQX (AccountID, Cate, CateName, LX, iswl) SELECT ?, c.Code, c.PathName, ?, 0 "
                                   "FROM Category c WHERE NOT EXISTS (SELECT 1 FROM CateQX q WHERE "
                                   "q.AccountID = ? AND q.Cate = c.Code AND q.LX = ?)"),
                    {user, kind, user, kind});
    tx.commit();
    // Counts the rows of kind 0 that now exist, not those just inserted; in the case above the
    // answer is 3, and it stays 3 on a second run.
    return set.scalar(QStringLiteral("SELECT count(*) FROM CateQX WHERE AccountID = ? AND LX = 0"), {user}).toInt();
}

namespace {

// Being noreturn, it lets callers go on after a failed check without a return. Thrown inside a
// transaction, it leaves before the commit.
[[noreturn]] void refuse(const QString& why)
{
    throw db::DbError(db::DbError::kGenericFailure, why);
}

// A user's code as stored; user codes compare as at sign-in, letter case ignored.
QString storedUserCode(db::Connection& conn, const QString& code)
{
    return conn.scalar(QStringLiteral("SELECT AccountID FROM ACCOUNT WHERE upper(AccountID) = upper(?)"), {code}).toString();
}

// Matches the name as the database's = does, without the upper() used for user codes. Callers trim
// first, because names are stored trimmed.
bool setExists(db::Connection& conn, const QString& name)
{
    return conn.scalar(QStringLiteral("SELECT count(*) FROM ZT WHERE ZTName = ?"), {name}).toInt() > 0;
}

} // namespace

void SiteBuilder::addUser(const QString& code, const QString& name, const QString& password)
{
    const QString c = code.trimmed();
    if (c.isEmpty())
        refuse(QStringLiteral("用户编码不能为空"));
    auto conn = openCentral();
    // Begun before the lookup, so that the check for a duplicate and the insert belong to one
    // transaction. With "demo" stored, " DEMO " is trimmed, matched regardless of case and
    // refused.
    db::Transaction tx(*conn, db::Transaction::WriteLock);
    if (!storedUserCode(*conn, c).isEmpty())
        refuse(QStringLiteral("用户 %1 已存在").arg(c));
    conn->execute(QStringLiteral("INSERT INTO ACCOUNT (AccountID, Name, Password, qx) VALUES (?, ?, ?, 1)"),
                  {c, name.trimmed(), core::PasswordHash::make(password)});
    tx.commit();
}

int SiteBuilder::grant(const QString& user, const QString& set, QStringList rights)
{
    auto conn = openCentral();
    db::Transaction tx(*conn, db::Transaction::WriteLock);
    // From here on the stored spelling is used: a call for "DEMO" writes its rights under "demo",
    // the code they are later looked up by.
    const QString u = storedUserCode(*conn, user.trimmed());
    if (u.isEmpty())
        refuse(QStringLiteral("用户 %1 不存在").arg(user.trimmed()));
    if (!setExists(*conn, set.trimmed()))
        refuse(QStringLiteral("帐套 %1 不存在").arg(set.trimmed()));
    // Only a list with no entries means every right. A list of nothing but blank strings is not
    // empty in this sense and adds none.
    if (rights.isEmpty()) {
        // UNION drops captions that occur in more than one of the three menu tables, so each is
        // listed once.
        for (db::RowSet rs =
                 conn->query(QStringLiteral("SELECT MenuItem FROM DBM_I_List UNION SELECT MenuItem FROM DBM_I_List_YW "
                                            "UNION SELECT MenuItem FROM DBM_I_List_TZ ORDER BY 1"));
             !rs.eof(); rs.moveNext())
            rights << rs.text(QStringLiteral("MenuItem"));
        if (rights.isEmpty())
            refuse(QStringLiteral("菜单表中没有可授予的权限，请列出权限"));
    }
    int added = 0;
    for (const QString& right : std::as_const(rights)) {
        const QString r = right.trimmed();
        // Asked anew for each right inside the transaction, so it also sees rows inserted earlier
        // in this loop. The list "A", " A ", "" adds one row and returns 1.
        const bool held = conn->scalar(QStringLiteral("SELECT count(*) FROM popedom WHERE AccountID = ? AND ZT = ? "
                                                      "AND QX = ?"),
                                       {u, set.trimmed(), r})
                              .toInt()
                          > 0;
        if (r.isEmpty() || held)
            continue;
        conn->execute(QStringLiteral("INSERT INTO popedom (AccountID, ZT, QX) VALUES (?, ?, ?)"), {u, set.trimmed(), r});
        ++added;
    }
    tx.commit();
    return added;
}

// Records names only: the database is not opened and the supervisor is not looked up, so the
// caller sees to it that both exist, as createDemo does.
void SiteBuilder::registerSet(const QString& name, const QString& database, const QString& supervisor)
{
    const QString n = name.trimmed();
    if (n.isEmpty() || database.trimmed().isEmpty())
        refuse(QStringLiteral("帐套名称和数据库名不能为空"));
    auto conn = openCentral();
    db::Transaction tx(*conn, db::Transaction::WriteLock);
    // A set's name is the key that grant finds it by and that its rights are stored under, so a
    // second set of the same name is refused.
    if (setExists(*conn, n))
        refuse(QStringLiteral("帐套 %1 已登记").arg(n));
    conn->execute(QStringLiteral("INSERT INTO ZT (ZTName, ZTDataBase, KJZG) VALUES (?, ?, ?)"),
                  {n, database.trimmed(), supervisor.trimmed()});
    tx.commit();
}

} // namespace qm::tools
