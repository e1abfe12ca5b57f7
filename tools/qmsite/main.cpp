// qmsite: creates a Quillmark site (central database and account sets) on the site's engine.

#include "brenvio/BrenvioConfig.h"
#include "core/SiteOptions.h"
#include "platform/db/DbError.h"
#include "platform/db/SiteSettings.h"
#include "platform/settings/UserSettings.h"
#include "tools/qmsite/SiteBuilder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTextStream>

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

// A site is made with a scrambler key of its own, before any of its databases: stored texts are
// never scrambled with the key every installation starts with.
void giveOwnScramblerKey()
{
    if (!core::SiteOptions::giveOwnScramblerKey())
        throw db::DbError(db::DbError::kGenericFailure,
                          QStringLiteral("the site's settings file %1 can't be written").arg(core::SiteOptions::file()));
}

// The demo site, unless one exists: the central database and one account set with its data.
void createDemo(tools::SiteBuilder& builder, const db::SiteSettings& site, QTextStream& out)
{
    if (builder.centralExists()) {
        tools::SiteBuilder::useDemoOperations(site);
        out << "The site exists already (" << db::engineName(site.engine) << ", " << site.dataFolder << ").\n";
        return;
    }
    giveOwnScramblerKey();
    const QString password = demoPassword();
    out << "Created a demo site on " << db::engineName(site.engine) << " in " << site.dataFolder << ":\n";
    for (const QString& line : builder.createDemo(password))
        out << "  " << line << '\n';
    out << "  " << builder.createDemoReports() << '\n';
    tools::SiteBuilder::useDemoOperations(site);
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qmsite"));

    QCommandLineParser cli;
    cli.setApplicationDescription(
        QStringLiteral("Creates a Quillmark site.\n"
                       "  demo            central database and one account set, unless the site exists\n"
                       "  central         central database (or bring its schema up to date)\n"
                       "  set <database>  a new account-set database\n"
                       "  user <code> <name>                 a user; the password is read from the input\n"
                       "  register <set name> <database> [<supervisor code>]  an account set for sign-in\n"
                       "  grant <user> <set name> [<right>...]  rights in a set; none named: every menu item\n"
                       "  workstation [<server>]  the database server this user's Brenvio reaches (set once)"));
    cli.addHelpOption();
    cli.addPositionalArgument(QStringLiteral("command"),
                              QStringLiteral("demo | central | set | user | register | grant | workstation"));
    const QCommandLineOption engine(QStringLiteral("engine"), QStringLiteral("sqlite or postgresql"), QStringLiteral("engine"));
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("SQLite data folder"), QStringLiteral("folder"));
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("PostgreSQL host[:port]"), QStringLiteral("server"),
                                    QStringLiteral("localhost"));
    const QCommandLineOption user(QStringLiteral("uid"), QStringLiteral("database user"), QStringLiteral("user"),
                                  QStringLiteral("postgres"));
    cli.addOptions({engine, data, server, user});
    cli.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    db::SiteSettings site = db::SiteSettings::load();
    try {
        if (cli.isSet(engine))
            site.engine = db::engineFromName(cli.value(engine));
        if (cli.isSet(data))
            site.dataFolder = QDir(cli.value(data)).absolutePath();
        // The password comes from the environment, never from the command line.
        const QString credential = cli.value(user) + QStringLiteral(";pwd=") + qEnvironmentVariable("QUILLMARK_DB_PASSWORD");
        const QString serverString = QStringLiteral("driver={sql server};database=postgres;uid=") + credential
                                     + QStringLiteral(";server=") + cli.value(server);
        tools::SiteBuilder builder(site, serverString, core::SiteOptions::load().centralDatabase);

        const QStringList args = cli.positionalArguments();
        const QString command = args.value(0);
        if (command == u"demo") {
            createDemo(builder, site, out);
        } else if (command == u"central") {
            if (!builder.centralExists())
                giveOwnScramblerKey();
            builder.createCentral();
            out << "Central database ready.\n";
        } else if (command == u"set" && args.size() == 2) {
            builder.createAccountSet(args.at(1));
            out << "Created account set " << args.at(1) << ".\n";
        } else if (command == u"user" && args.size() == 3) {
            builder.addUser(args.at(1), args.at(2), readPassword(out));
            out << "Added user " << args.at(1) << ".\n";
        } else if (command == u"register" && (args.size() == 3 || args.size() == 4)) {
            builder.registerSet(args.at(1), args.at(2), args.value(3));
            out << "Registered account set " << args.at(1) << ".\n";
        } else if (command == u"grant" && args.size() >= 3) {
            const int added = builder.grant(args.at(1), args.at(2), args.mid(3));
            out << "Granted " << added << " rights.\n";
        } else if (command == u"workstation" && args.size() <= 2) {
            setWorkstationServer(args.mid(1), out);
        } else {
            cli.showHelp(2);
        }
    } catch (const db::DbError& e) {
        err << "错误: " << e.number() << " - " << e.description() << '\n';
        return 1;
    }
    return 0;
}
