/*
 * Decides at start-up whether the program goes on or ends in favour of the updater.
 * CheckNewVersion first requires the updater on disk, then asks the SOAP service for the offered
 * version and compares it part by part with the local one. When the offer is later, offerUpdate
 * asks the user. EndProgram comes from two places, a missing updater and an updater that was
 * started; declined offers and failed service calls give GoOn.
 */
#include "shell/VersionCheck.h"

#include "platform/net/NetError.h"
#include "platform/net/SoapClient.h"
#include "platform/ui/Messages.h"
#include "shell/ShellSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace qm::shell {

namespace {

const QString kUpdater = QStringLiteral("renovix");

// The leading number of each dot-separated part; nothing when the text holds no number at all.
std::optional<QList<qint64>> versionParts(const QString& text)
{
    // Anchored at the start of the part: "3b" counts as 3, while "b3" has no leading number and
    // counts as 0.
    static const QRegularExpression leadingDigits(QStringLiteral("^\\s*(\\d+)"));
    QList<qint64> parts;
    bool anyNumber = false;
    for (const QString& part : text.trimmed().split(u'.')) {
        const QRegularExpressionMatch m = leadingDigits.match(part);
        anyNumber = anyNumber || m.hasMatch();
        // Eighteen digits always fit a qint64, so a longer run is cut short instead of failing the
        // conversion.
        parts << (m.hasMatch() ? m.captured(1).left(18).toLongLong() : 0);
    }
    if (!anyNumber)
        return std::nullopt;
    return parts;
}

} // namespace

VersionCheck::VersionCheck(QString appPath, QUrl service, QString localVersion)
    : gAppPath(std::move(appPath)), m_service(std::move(service)), gLocalVersion(std::move(localVersion))
{
}

// Defined here, where SoapClient is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
VersionCheck::~VersionCheck() = default;

QUrl VersionCheck::serviceAddress(const QString& host)
{
    // The empty address returned here is what makes CheckNewVersion skip the service call.
    if (host.trimmed().isEmpty())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host.trimmed());
    url.setPort(kServicePort);
    url.setPath(QStringLiteral("/BusinessWebService.asmx"));
    url.setQuery(QStringLiteral("WSDL"));
    return url;
}

bool VersionCheck::isNewer(const QString& offered, const QString& local)
{
    const auto a = versionParts(offered);
    const auto b = versionParts(local);
    if (!a || !b)
        return false;
    // "2.10" is newer than "2.9.5", since 10 > 9 decides at the second part; "2.1" and "2.1.0"
    // compare equal, so neither is newer.
    const qsizetype n = std::max(a->size(), b->size());
    for (qsizetype i = 0; i < n; ++i) {
        const qint64 x = a->value(i, 0);
        const qint64 y = b->value(i, 0);
        if (x != y)
            return x > y;
    }
    return false;
}

QString VersionCheck::updaterPath() const
{
    return QDir(gAppPath).filePath(kUpdater);
}

CheckOutcome VersionCheck::CheckNewVersion()
{
    if (!QFileInfo::exists(updaterPath())) {
        ui::message(QStringLiteral("exe升级程序不存在"), ui::Icon::Exclamation);
        return CheckOutcome::EndProgram;
    }
    if (m_service.isEmpty())
        return CheckOutcome::GoOn;
    try {
        // Created at the first call and kept for later ones. It works on m_network, which is
        // declared before it and so is destroyed after it.
        if (!gSoapClient)
            gSoapClient = std::make_unique<net::SoapClient>(m_network, m_service);
        gNewVersion = gSoapClient->call(QStringLiteral("GetSoftEdition_XML"), {kProductCode});
        if (!isNewer(gNewVersion, gLocalVersion))
            return CheckOutcome::GoOn;
        return offerUpdate();
    } catch (const net::NetError& e) {
        // An unreachable service is the everyday failure; anything else is shown with its number.
        if (e.kind() == net::NetError::Kind::Network)
            ui::message(QStringLiteral("网络异常，请退出重来！"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok,
                        QStringLiteral("警示"));
        else
            ui::message(ui::errorText(e.number(), e.description()), ui::Icon::Exclamation);
    }
    return CheckOutcome::GoOn;
}

CheckOutcome VersionCheck::offerUpdate()
{
    if (ui::message(QStringLiteral("发现新版本程序，是否要进行网络升级？"), ui::Icon::Question, ui::Buttons::YesNo,
                    ui::Answer::Yes)
        != ui::Answer::Yes)
        return CheckOutcome::GoOn;
    // The updater runs detached, because it has to outlive this program, which ends once the start
    // succeeds.
    const QStringList words{kApplicationTitle, kProductCode, m_service.toString()};
    if (!QProcess::startDetached(updaterPath(), words, gAppPath)) {
        ui::message(QStringLiteral("无法进行网络升级！"), ui::Icon::Question);
        return CheckOutcome::GoOn;
    }
    return CheckOutcome::EndProgram;
}

} // namespace qm::shell
