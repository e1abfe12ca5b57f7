// qmcred: the credential service of a Quillmark site. Run it on the database server; Brenvio
// asks it for the database user and password that every workstation signs in with.

#include "core/CredentialMessage.h"
#include "core/SiteOptions.h"
#include "tools/credential/CredentialService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <stdexcept>

using namespace qm;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qmcred"));
    const core::SiteOptions site = core::SiteOptions::load();

    QCommandLineParser cli;
    cli.setApplicationDescription(
        QStringLiteral("Hands the site's database user and password, scrambled with the site's key, to every Brenvio that\n"
                       "connects. The password comes from the environment variable QUILLMARK_DB_PASSWORD."));
    cli.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("TCP port (default: the site's, %1)").arg(site.credentialPort),
                                  QStringLiteral("port"), QString::number(site.credentialPort));
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("address to listen on (default: all)"),
                                    QStringLiteral("address"));
    const QCommandLineOption user(QStringLiteral("uid"), QStringLiteral("database user"), QStringLiteral("user"),
                                  QStringLiteral("postgres"));
    const QCommandLineOption timeout(QStringLiteral("timeout"), QStringLiteral("command timeout in seconds"),
                                     QStringLiteral("seconds"), QStringLiteral("30"));
    cli.addOptions({port, listen, user, timeout});
    cli.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    bool portOk = false;
    const uint portNumber = cli.value(port).toUInt(&portOk);
    bool timeoutOk = false;
    const int seconds = cli.value(timeout).toInt(&timeoutOk);
    const QHostAddress address = cli.isSet(listen) ? QHostAddress(cli.value(listen)) : QHostAddress(QHostAddress::Any);
    if (!portOk || portNumber > 65535 || !timeoutOk || address.isNull()) {
        err << "qmcred: bad --port, --timeout or --listen\n";
        return 2;
    }

    QByteArray message;
    try {
        message = core::CredentialMessage::build(site.scramblerKey, cli.value(user),
                                                 qEnvironmentVariable("QUILLMARK_DB_PASSWORD"), seconds);
    } catch (const std::invalid_argument& e) {
        err << "qmcred: " << e.what() << '\n';
        return 2;
    }
    tools::CredentialService service(message);
    if (!service.listen(address, static_cast<quint16>(portNumber))) {
        err << "qmcred: " << service.errorString() << '\n';
        return 1;
    }
    out << "qmcred: listening on port " << service.port() << Qt::endl;
    return app.exec();
}
