// qmcred: the credential service of a Quillmark site. Run it on the database server; Brenvio
// asks it for the database user and password that every workstation signs in with: on
// PostgreSQL the site's own role, which holds no power over the server and is a member of no
// other role.

#include "core/CredentialMessage.h"
#include "core/SiteOptions.h"
#include "platform/db/SiteSettings.h"
#include "tools/credential/CredentialProbe.h"
#include "tools/credential/CredentialService.h"
#include "tools/credential/RoleCheck.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <stdexcept>

using namespace qm;

namespace {

// Turns the probe's answer into a line of text and the exit code that --check promises. Only this
// site's own service is reported on stdout; the rest goes to stderr.
int tellWhoAnswers(const QHostAddress& address, quint16 port, const QString& key, const QString& user)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString where = QStringLiteral("port %1 of %2").arg(port).arg(address.toString());
    // Added only where the port is taken by someone else, and names the options file in which to
    // change it.
    const QString own =
        QStringLiteral("; give this site a credential port of its own ([credential] port= in %1)").arg(core::SiteOptions::file());
    switch (tools::CredentialProbe::ask(address, port, key, user)) {
    case tools::CredentialProbe::Answer::ThisSite:
        out << "qmcred: this site's credential service answers on " << where << Qt::endl;
        return 0;
    case tools::CredentialProbe::Answer::OtherSite:
        err << "qmcred: " << where << " is held by the credential service of another site" << own << Qt::endl;
        return 1;
    case tools::CredentialProbe::Answer::OtherProgram:
        err << "qmcred: " << where << " is held by another program, not a credential service" << own << Qt::endl;
        return 1;
    case tools::CredentialProbe::Answer::Nothing: break;
    }
    err << "qmcred: nothing answers on " << where << Qt::endl;
    return 3;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qmcred"));
    // Loaded before the options are declared, because their defaults and help texts show the
    // site's values.
    const core::SiteOptions site = core::SiteOptions::load();

    QCommandLineParser cli;
    cli.setApplicationDescription(
        QStringLiteral("Hands the site's database user and password, scrambled with the site's key, to every Brenvio that\n"
                       "connects. The password comes from the environment variable QUILLMARK_DB_PASSWORD. On PostgreSQL the\n"
                       "user is the site's own role, which signs in on the server at start, holds no power over it (no\n"
                       "superuser, CREATEROLE, REPLICATION, BYPASSRLS) and is a member of no other role."));
    cli.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("TCP port (default: the site's, %1)").arg(site.credentialPort),
                                  QStringLiteral("port"), QString::number(site.credentialPort));
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("address to listen on (default: all)"),
                                    QStringLiteral("address"));
    const QCommandLineOption user(QStringLiteral("uid"),
                                  QStringLiteral("database user (default: the site's role, %1)").arg(site.siteRole),
                                  QStringLiteral("user"), site.siteRole);
    const QCommandLineOption server(
        QStringLiteral("server"),
        QStringLiteral("PostgreSQL host[:port] where the user is checked (default: the site's, %1)").arg(site.server),
        QStringLiteral("server"), site.server);
    const QCommandLineOption timeout(QStringLiteral("timeout"), QStringLiteral("command timeout in seconds"),
                                     QStringLiteral("seconds"), QStringLiteral("30"));
    const QCommandLineOption check(
        QStringLiteral("check"), QStringLiteral("listen nowhere: tell who answers on the port (at the --listen address, default\n"
                                                "this machine): exit 0 for this site's credential service, 1 for another\n"
                                                "site's or another program, 3 for nothing"));
    cli.addOptions({port, listen, user, server, timeout, check});
    // Ends the program itself on --help or an unknown option, so nothing below runs then.
    cli.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    bool portOk = false;
    const uint portNumber = cli.value(port).toUInt(&portOk);
    bool timeoutOk = false;
    const int seconds = cli.value(timeout).toInt(&timeoutOk);
    // An explicit --listen wins in both modes. Without it, --check asks this machine, since "any
    // address" is something to listen on and not to connect to. Text that is no IP address gives a
    // null address, which is refused next.
    const QHostAddress address = cli.isSet(listen)  ? QHostAddress(cli.value(listen))
                                 : cli.isSet(check) ? QHostAddress(QHostAddress::LocalHost)
                                                    : QHostAddress(QHostAddress::Any);
    // The range is tested before the cast to quint16, which would turn 70000 into 4464. Exit code
    // 2 stands for input that can't be used.
    if (!portOk || portNumber > 65535 || !timeoutOk || address.isNull()) {
        err << "qmcred: bad --port, --timeout or --listen\n";
        return 2;
    }
    // Comes before the password is read and the role is checked, so --check works without
    // QUILLMARK_DB_PASSWORD.
    if (cli.isSet(check))
        return tellWhoAnswers(address, static_cast<quint16>(portNumber), site.scramblerKey, cli.value(user));

    const QString password = qEnvironmentVariable("QUILLMARK_DB_PASSWORD");
    // Checked before the message is built and the port opened, so a refused role is never sent to
    // a workstation. On engines other than PostgreSQL this lets the user pass.
    if (const auto refused = tools::RoleCheck::refusal(db::SiteSettings::load(), cli.value(server), cli.value(user), password)) {
        err << "qmcred: " << *refused << Qt::endl;
        return 1;
    }
    QByteArray message;
    try {
        // An invalid_argument from here means values that can't go into a message, and ends with 2
        // like a bad option.
        message = core::CredentialMessage::build(site.scramblerKey, cli.value(user), password, seconds);
    } catch (const std::invalid_argument& e) {
        err << "qmcred: " << e.what() << '\n';
        return 2;
    }
    // The message is built once. A new password or key reaches the workstations only after this
    // program is started again.
    tools::CredentialService service(message);
    if (!service.listen(address, static_cast<quint16>(portNumber))) {
        err << "qmcred: " << service.errorString() << '\n';
        return 1;
    }
    // The port is asked of the service because --port 0 lets the system choose one. Qt::endl
    // flushes, so the line appears now and not when exec() returns.
    out << "qmcred: listening on port " << service.port() << Qt::endl;
    // Connections are answered from this event loop; the service lives on main's stack for as long
    // as it runs.
    return app.exec();
}
