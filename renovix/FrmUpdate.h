#pragma once

#include "platform/net/Cancellation.h"

#include <QDialog>
#include <QNetworkAccessManager>
#include <QString>

#include <chrono>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace qm::net {
class SoapClient;
} // namespace qm::net

namespace qm::renovix {

// The waits of an update: each step of the progress animation and the pauses after the download.
struct UpdatePace {
    std::chrono::milliseconds step{100};
    std::chrono::milliseconds pause{1000};
};

// Renovix's one window: shows the newest version that the update web service offers and, on
// "更新", downloads the update package into the program folder as setup.rar and unpacks it there.
// When the site's settings hold an update-signing key ([update] signingkey), the package is
// unpacked only with a valid detached signature by that key (net::PackageSignature); without a
// key it is not checked. Every wait runs the event loop, so the window keeps painting and
// answering while it lasts.
class FrmUpdate : public QDialog {
    Q_OBJECT
public:
    FrmUpdate(const QString& commandLine, const QString& programFolder, UpdatePace pace = {}, QWidget* parent = nullptr);
    ~FrmUpdate() override;

    // Whether the downloaded setup.rar is an archive this program can unpack.
    bool Exists();
    // Unpacks rarPatch/rarName into unRarPatch: every file without its stored folders, replacing
    // files of that name. Throws when the archive can't be read completely; nothing is replaced then.
    void unCompressRAR(const QString& unRarPatch, const QString& rarPatch, const QString& rarName);
    // Word ParaNum (0 = first) of CommandStr split at every single blank; a null text when the
    // line has fewer words.
    static QString GetCommandPara(const QString& CommandStr, qint16 ParaNum);

    // Reads the newest version and fills the window. False, after telling the user, when the
    // command line lacks a word or the service can't give the version: nothing is offered then.
    bool Form_Load();
    void btnUpdate_Click();
    void btnClose_Click();

    void reject() override;

private:
    void buildWindow();
    void RunUpdate();
    bool download(const QUrl& address, const QString& target);
    bool signatureAccepted(const QUrl& address, const QString& package, const QByteArray& key);
    void refuse(const QString& why, const QString& package);
    void ShowProgress();
    void pause(std::chrono::milliseconds duration);
    void processEvents();
    net::SoapClient& soapClient();

    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QPushButton* btnUpdate;
    QPushButton* btnClose;

    QString m_commandLine;
    QString m_title;
    QString m_productCode;
    QString m_serviceAddress;
    QString m_newVersion;
    QString m_appPath;
    UpdatePace m_pace;

    QNetworkAccessManager m_network;
    std::unique_ptr<net::SoapClient> m_soapClient;
    net::Cancellation m_cancel;
    bool m_updating = false;
    bool m_closeRequested = false;
};

} // namespace qm::renovix
