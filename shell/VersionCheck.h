#pragma once

#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

#include <memory>

namespace qm::net {
class SoapClient;
} // namespace qm::net

namespace qm::shell {

// What the start-up does after the version check.
enum class CheckOutcome { GoOn, EndProgram };

// The check at every start for a newer version on the update web service; when there is one and
// the user wants it, Renovix is started to fetch it and Quillmark ends. The check never stops the
// start otherwise: every failure is reported and start-up goes on.
class VersionCheck {
public:
    static constexpr int kServicePort = 9016;
    static inline const QString kProductCode = QStringLiteral("cw");

    // appPath: the program folder; service: the update service's description, empty when the site
    // names no update host (the check then only makes sure the updater is there).
    VersionCheck(QString appPath, QUrl service, QString localVersion);
    ~VersionCheck();

    // The description address on a host: port 9016, "/BusinessWebService.asmx?WSDL".
    static QUrl serviceAddress(const QString& host);
    // True when `offered` is a later version than `local`: the parts are compared as numbers from
    // the left, a missing part counting as 0. An offer without a number is never newer.
    static bool isNewer(const QString& offered, const QString& local);

    QString updaterPath() const;
    CheckOutcome CheckNewVersion();

    const QString& newVersion() const { return gNewVersion; }

private:
    CheckOutcome offerUpdate();

    QString gAppPath;
    QUrl m_service;
    QString gLocalVersion;
    QString gNewVersion;
    QNetworkAccessManager m_network;
    std::unique_ptr<net::SoapClient> gSoapClient;
};

} // namespace qm::shell
