// qmsite: creates a Quillmark site (central database and account sets) on the site's engine.

#include "platform/db/DbError.h"
#include "platform/db/SiteSettings.h"
#include "tools/qmsite/SiteBuilder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

using namespace qm;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qmsite"));

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Creates a Quillmark site.\n"
                                                 "  demo            central database and one account set, unless the site exists\n"
                                                 "  central         central database (or bring its schema up to date)\n"
                                                 "  set <database>  a new account-set database"));
    cli.addHelpOption();
    cli.addPositionalArgument(QStringLiteral("command"), QStringLiteral("demo | central | set"));
    const QCommandLineOption engine(QStringLiteral("engine"), QStringLiteral("sqlite or postgresql"), QStringLiteral("engine"));
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("SQLite data folder"), QStringLiteral("folder"));
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("PostgreSQL host[:port]"),
                                    QStringLiteral("server"), QStringLiteral("localhost"));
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
        tools::SiteBuilder builder(site, serverString);

        const QStringList args = cli.positionalArguments();
        const QString command = args.value(0);
        if (command == u"demo") {
            if (builder.centralExists()) {
                out << "The site exists already (" << db::engineName(site.engine) << ", " << site.dataFolder << ").\n";
                return 0;
            }
            out << "Created a demo site on " << db::engineName(site.engine) << " in " << site.dataFolder << ":\n";
            for (const QString& line : builder.createDemo())
                out << "  " << line << '\n';
        } else if (command == u"central") {
            builder.createCentral();
            out << "Central database ready.\n";
        } else if (command == u"set" && args.size() == 2) {
            builder.createAccountSet(args.at(1));
            out << "Created account set " << args.at(1) << ".\n";
        } else {
            cli.showHelp(2);
        }
    } catch (const db::DbError& e) {
        err << "错误: " << e.number() << " - " << e.description() << '\n';
        return 1;
    }
    return 0;
}
