// qmsite: creates a Quillmark site (central database and account sets) on the site's engine.

#include "brenvio/BrenvioConfig.h"
#include "core/CredentialMessage.h"
#include "core/SiteOptions.h"
#include "core/clsCon.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"
#include "platform/db/SiteSettings.h"
#include "platform/error/NumberedError.h"
#include "platform/settings/UserSettings.h"
#include "tools/qmsite/SiteBuilder.h"
#include "tools/qmsite/SiteRole.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <termios.h>
#include <unistd.h>

using namespace qm;

namespace {

// A password never travels on the command line: it is read from the first line of the input,
// without echo when that is a terminal.
QString readPassword(QTextStream& out)
{
    const bool terminal = isatty(STDIN_FILENO) != 0;
    termios saved{};
    if (terminal) {
        out << "Password: " << Qt::flush;
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    QTextStream in(stdin);
    QString password = in.readLine();
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        out << '\n';
    }
    return password;
}

// A password of its own for each demo site: ten letters and digits without look-alikes.
QString demoPassword()
{
    static const QString alphabet = QStringLiteral("abcdefghjkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    QString password;
    for (int i = 0; i < 10; ++i)
        password += alphabet.at(static_cast<qsizetype>(QRandomGenerator::system()->bounded(alphabet.size())));
    return password;
}

// What the site's settings must hold and could not be given.
void settingsWritten(bool written)
{
    if (!written)
        throw db::DbError(db::DbError::kGenericFailure,
                          QStringLiteral("the site's settings file %1 can't be written").arg(core::SiteOptions::file()));
}

// A site is made with a scrambler key of its own, before any of its databases: stored texts are
// never scrambled with the key every installation starts with.
void giveOwnScramblerKey()
{
    settingsWritten(core::SiteOptions::giveOwnScramblerKey());
}

// data/System.ini names the server of the demo's outside operations database; told when it can't.
void nameDemoOperationsServer(const db::SiteSettings& site, const QString& server, bool replace, QTextStream& out)
{
    if (site.engine != db::Engine::Sqlite && !tools::SiteBuilder::nameDemoOperationsServer(site, server, replace))
        out << "  " << core::clsCon::systemIniPath() << " does not name the server " << server
            << " for the outside operations database " << tools::SiteBuilder::kDemoOperationsDatabase
            << " (DataSource of [WBYWDataLink]): 退款登记 and the coal documents reach it only once it does\n";
}

// The demo site, unless one exists: the central database and one account set with its data.
void createDemo(tools::SiteBuilder& builder, const db::SiteSettings& site, const QString& server, QTextStream& out)
{
    if (builder.centralExists()) {
        tools::SiteBuilder::useDemoOperations(site);
        out << "The site exists already (" << db::engineName(site.engine) << ", " << site.dataFolder << ").\n";
        nameDemoOperationsServer(site, server, false, out);
        return;
    }
    giveOwnScramblerKey();
    const QString password = demoPassword();
    out << "Created a demo site on " << db::engineName(site.engine) << " in " << site.dataFolder << ":\n";
    for (const QString& line : builder.createDemo(password))
        out << "  " << line << '\n';
    out << "  " << builder.createDemoReports() << '\n';
    tools::SiteBuilder::useDemoOperations(site);
    nameDemoOperationsServer(site, server, true, out);
    // Shown once: the site keeps only its hash.
    out << "Sign in as user " << tools::SiteBuilder::kDemoUser << " with the password " << password << '\n';
}

// A server named on the command line replaces the setting; otherwise it is set only when this
// user has none, so a server chosen in Brenvio's own options stays.
void setWorkstationServer(const QStringList& named, QTextStream& out)
{
    const QString current = settings::getSetting(brenvio::kApplicationTitle, brenvio::kLinkSection, brenvio::kServerKey);
    if (!named.isEmpty() || current.isEmpty())
        settings::saveSetting(brenvio::kApplicationTitle, brenvio::kLinkSection, brenvio::kServerKey,
                              named.value(0, QStringLiteral("127.0.0.1")));
    out << "Brenvio reaches the database server "
        << settings::getSetting(brenvio::kApplicationTitle, brenvio::kLinkSection, brenvio::kServerKey) << ".\n";
}

// The administrator's connection: a superuser of the server, with the password from the
// environment.
QString adminServer(const QString& admin, const QString& server)
{
    const QString credential = admin + QStringLiteral(";pwd=") + qEnvironmentVariable("QUILLMARK_ADMIN_PASSWORD");
    return db::ConnectionString::make(QStringLiteral("postgres"), credential, server).toString();
}

// The administrator's connection makes the site's own role, or brings it up to date, and gives it
// the site's databases, those of a site set up before as the superuser's included. The rest of the
// set-up runs as that role, so that it owns what it makes.
tools::SiteRole takeSiteRole(const db::SiteSettings& site, const QString& admin, const QString& server, const QString& role,
                             QTextStream& out)
{
    const QString password = qEnvironmentVariable("QUILLMARK_DB_PASSWORD");
    // A role the credential service could not hand out is refused before it is made: its message
    // carries 20 characters of plain ASCII at most.
    const auto printable = [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7e; };
    if (!std::all_of(password.cbegin(), password.cend(), printable))
        throw db::DbError(db::DbError::kGenericFailure,
                          QStringLiteral("the database password may hold printable ASCII characters only"));
    try {
        core::CredentialMessage::build(core::SiteOptions::load().scramblerKey, role, password, 30);
    } catch (const std::invalid_argument& e) {
        throw db::DbError(db::DbError::kGenericFailure, QString::fromLatin1(e.what()));
    }
    tools::SiteRole siteRole(site, adminServer(admin, server), role, password);
    const tools::SiteRole::Ensured ensured = siteRole.ensure();
    if (ensured.created)
        out << "Created the site's database role " << role << ".\n";
    if (!ensured.taken.isEmpty())
        out << "Took " << ensured.taken.join(QStringLiteral(", ")) << " from the database role " << role << ".\n";
    if (!ensured.revoked.isEmpty())
        out << "Revoked the database role " << role << "'s membership of " << ensured.revoked.join(QStringLiteral(", "))
            << ": a site's role is a member of no other role.\n";
    settingsWritten(core::SiteOptions::recordSiteRole(role));
    const QStringList moved = siteRole.adoptSite(core::SiteOptions::load().centralDatabase);
    if (!moved.isEmpty())
        out << "Brought the site over to its own database role " << role << ": " << moved.join(QStringLiteral(", "))
            << " and everything in them now belong to it.\n";
    return siteRole;
}

// The commands that work on the site's databases; false for a command line of no such command.
bool runCommand(tools::SiteBuilder& builder, const std::optional<tools::SiteRole>& role, const db::SiteSettings& site,
                const QString& server, const QStringList& args, QTextStream& out)
{
    const QString command = args.value(0);
    // The databases a command makes are given to the role as the rest of the site (the large
    // objects' writing functions withheld there too).
    const bool newSite = !builder.centralExists();
    if (command == u"demo") {
        createDemo(builder, site, server, out);
        if (role && newSite) {
            role->adoptSite(core::SiteOptions::load().centralDatabase);
            role->adopt(QString::fromLatin1(tools::SiteBuilder::kDemoOperationsDatabase));
        }
    } else if (command == u"role" && args.size() == 1) {
        if (!role)
            throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("a SQLite site has no database role"));
        out << "The site's database role " << role->name() << " owns its databases.\n";
    } else if (command == u"central") {
        if (newSite)
            giveOwnScramblerKey();
        builder.createCentral();
        if (role && newSite)
            role->adoptSite(core::SiteOptions::load().centralDatabase);
        out << "Central database ready.\n";
    } else if (command == u"set" && args.size() == 2) {
        builder.createAccountSet(args.at(1));
        if (role)
            role->adopt(args.at(1));
        out << "Created account set " << args.at(1) << ".\n";
    } else if (command == u"user" && args.size() == 3) {
        builder.addUser(args.at(1), args.at(2), readPassword(out));
        out << "Added user " << args.at(1) << ".\n";
    } else if (command == u"register" && (args.size() == 3 || args.size() == 4)) {
        builder.registerSet(args.at(1), args.at(2), args.value(3));
        out << "Registered account set " << args.at(1) << ".\n";
        if (role && role->adopt(args.at(2)))
            out << "Database " << args.at(2) << " and everything in it now belong to the site's role " << role->name() << ".\n";
    } else if (command == u"grant" && args.size() >= 3) {
        const int added = builder.grant(args.at(1), args.at(2), args.mid(3));
        out << "Granted " << added << " rights.\n";
    } else {
        return false;
    }
    return true;
}

// What the commands do, for --help.
QString usage()
{
    return QStringLiteral("Creates a Quillmark site.\n"
                          "  demo            central database and one account set, unless the site exists\n"
                          "  role            the site's own database role (PostgreSQL), made or brought up to date,\n"
                          "                  owning the site's databases\n"
                          "  central         central database (or bring its schema up to date)\n"
                          "  set <database>  a new account-set database\n"
                          "  user <code> <name>                 a user; the password is read from the input\n"
                          "  register <set name> <database> [<supervisor code>]  an account set for sign-in\n"
                          "  grant <user> <set name> [<right>...]  rights in a set; none named: every menu item\n"
                          "  workstation [<server>]  the database server this user's Brenvio reaches (set once)\n"
                          "On PostgreSQL every command but workstation connects to the server named by --server (recorded\n"
                          "in the site's settings) as its superuser named by --admin (password in\n"
                          "QUILLMARK_ADMIN_PASSWORD), makes the site's own role named by --role (password in\n"
                          "QUILLMARK_DB_PASSWORD; recorded in the site's settings) or brings it up to date, gives it\n"
                          "the site's databases, and does the rest as that role.");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qmsite"));

    QCommandLineParser cli;
    cli.setApplicationDescription(usage());
    cli.addHelpOption();
    cli.addPositionalArgument(QStringLiteral("command"),
                              QStringLiteral("demo | role | central | set | user | register | grant | workstation"));
    const QCommandLineOption engine(QStringLiteral("engine"), QStringLiteral("sqlite or postgresql"), QStringLiteral("engine"));
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("SQLite data folder"), QStringLiteral("folder"));
    const QCommandLineOption server(
        QStringLiteral("server"),
        QStringLiteral("PostgreSQL host[:port] (default: the site's, else %1); recorded in the site's settings")
            .arg(QString::fromLatin1(core::SiteOptions::kDefaultServer)),
        QStringLiteral("server"));
    const QCommandLineOption admin(QStringLiteral("admin"), QStringLiteral("the PostgreSQL superuser that sets the site up"),
                                   QStringLiteral("user"), QStringLiteral("postgres"));
    const QCommandLineOption role(QStringLiteral("role"),
                                  QStringLiteral("the site's own database role (default: the site's, else %1)")
                                      .arg(QString::fromLatin1(core::SiteOptions::kDefaultSiteRole)),
                                  QStringLiteral("role"));
    cli.addOptions({engine, data, server, admin, role});
    cli.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    db::SiteSettings site = db::SiteSettings::load();
    const QStringList args = cli.positionalArguments();
    try {
        if (cli.isSet(engine))
            site.engine = db::engineFromName(cli.value(engine));
        if (cli.isSet(data))
            site.dataFolder = QDir(cli.value(data)).absolutePath();
        // The workstation's server and the demo's outside data are this site's settings.
        settings::useSiteScope(db::SiteSettings::userSettingsScope(site));
        if (args.value(0) == u"workstation" && args.size() <= 2) {
            setWorkstationServer(args.mid(1), out);
            return 0;
        }
        static const QStringList kCommands{QStringLiteral("demo"), QStringLiteral("role"), QStringLiteral("central"),
                                           QStringLiteral("set"),  QStringLiteral("user"), QStringLiteral("register"),
                                           QStringLiteral("grant")};
        if (!kCommands.contains(args.value(0)))
            cli.showHelp(2);
        std::optional<tools::SiteRole> siteRole;
        // Every later command of the site's administrator reaches the server the first one named.
        const QString serverName = cli.isSet(server) ? cli.value(server) : core::SiteOptions::load().server;
        QString serverString =
            db::ConnectionString::make(QStringLiteral("postgres"), QStringLiteral(";pwd="), serverName).toString();
        if (site.engine == db::Engine::Postgresql) {
            const QString name = cli.isSet(role) ? cli.value(role) : core::SiteOptions::load().siteRole;
            siteRole = takeSiteRole(site, cli.value(admin), serverName, name, out);
            if (cli.isSet(server))
                settingsWritten(core::SiteOptions::recordServer(serverName));
            serverString = siteRole->serverConnectionString();
        }
        tools::SiteBuilder builder(site, serverString, core::SiteOptions::load().centralDatabase);
        if (!runCommand(builder, siteRole, site, serverName, args, out))
            cli.showHelp(2);
    } catch (const error::NumberedError& e) {
        // Told in words: the engine's or the office's number says nothing to whoever runs the command.
        err << "qmsite: " << e.description() << '\n';
        return 1;
    } catch (const std::exception& e) {
        err << "qmsite: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
