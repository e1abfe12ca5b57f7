#include "renovix/FrmUpdate.h"

#include "platform/db/SiteSettings.h"
#include "platform/net/ArchiveUnpacker.h"
#include "platform/net/Downloader.h"
#include "platform/net/NetError.h"
#include "platform/net/PackageSignature.h"
#include "platform/net/SoapClient.h"
#include "platform/ui/Messages.h"
#include "renovix/ModUpdate.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>

namespace qm::renovix {

namespace {

const QString kCaption = QStringLiteral("系统远程更新");
const QString kNewest = QStringLiteral("最新版本：");
const QString kUpdating = QStringLiteral("正在进行系统更新...   请稍后");
const QString kUnpacking = QStringLiteral("下载成功，正在解压");
const QString kDone = QStringLiteral("更新完成,请重新启动程序");
const QString kFailed = QStringLiteral("更新失败,当前没有网络或文件出错");
const QString kPackage = QStringLiteral("setup.rar");
const QString kBadKey = QStringLiteral("站点设置中的更新签名公钥无效，未进行更新");
const QString kNoSignature = QStringLiteral("无法取得更新包的签名，未进行更新");
const QString kBadSignature = QStringLiteral("更新包的签名验证失败，未进行更新");

// Places and sizes are laid out in twips, 15 to a pixel at the usual 96 dots per inch.
QRect twips(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}

void inform(const QString& text, ui::Icon icon, QWidget* parent)
{
    ui::message(text, icon, ui::Buttons::Ok, ui::Answer::Ok, programTitle(), parent);
}

bool cancelled(const net::NetError& e)
{
    return e.kind() == net::NetError::Kind::Cancelled;
}

// The site's update-signing key as its settings hold it; empty when they name none.
QString signingKeyText()
{
    return QSettings(db::SiteSettings::file(), QSettings::IniFormat)
        .value(QStringLiteral("update/signingkey"))
        .toString()
        .trimmed();
}

} // namespace

FrmUpdate::FrmUpdate(const QString& commandLine, const QString& programFolder, UpdatePace pace, QWidget* parent)
    : QDialog(parent), m_commandLine(commandLine), m_appPath(QDir::cleanPath(programFolder)), m_pace(pace)
{
    buildWindow();
}

FrmUpdate::~FrmUpdate() = default;

void FrmUpdate::buildWindow()
{
    setObjectName(QStringLiteral("FrmUpdate"));
    setWindowTitle(kCaption);
    // A fixed dialog without minimise, maximise or close box, kept out of the taskbar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twips(0, 0, 7230, 2040).size());
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(192, 192, 255));
    setPalette(back);
    setFont(QFont(QStringLiteral("新宋体"), 9));

    Label1 = new QLabel(kUpdating, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips(240, 240, 6705, 285));
    Label1->setAlignment(Qt::AlignCenter);
    QFont script(QStringLiteral("华文行楷"));
    script.setPointSizeF(15.75);
    Label1->setFont(script);
    QPalette ink = Label1->palette();
    ink.setColor(QPalette::WindowText, QColor(0, 0, 192));
    Label1->setPalette(ink);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(twips(360, 840, 6500, 255));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    btnUpdate = new QPushButton(QStringLiteral("更新"), this);
    btnUpdate->setObjectName(QStringLiteral("btnUpdate"));
    btnUpdate->setGeometry(twips(2280, 1440, 1215, 375));
    connect(btnUpdate, &QPushButton::clicked, this, &FrmUpdate::btnUpdate_Click);

    btnClose = new QPushButton(QStringLiteral("关闭"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(twips(3720, 1440, 1215, 375));
    connect(btnClose, &QPushButton::clicked, this, &FrmUpdate::btnClose_Click);

    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

QString FrmUpdate::GetCommandPara(const QString& CommandStr, qint16 ParaNum)
{
    return CommandStr.split(QLatin1Char(' ')).value(ParaNum);
}

bool FrmUpdate::Form_Load()
{
    m_title = GetCommandPara(m_commandLine, 0);
    m_productCode = GetCommandPara(m_commandLine, 1);
    m_serviceAddress = GetCommandPara(m_commandLine, 2);
    try {
        if (m_serviceAddress.isNull())
            throw net::NetError(net::NetError::Kind::Protocol, QStringLiteral("the command line lacks a word"));
        m_newVersion = soapClient().call(QStringLiteral("GetSoftEdition_XML"), {m_productCode});
    } catch (const std::exception&) {
        // The window offers an update only once it knows the version.
        inform(kFailed, ui::Icon::Information, nullptr);
        return false;
    }
    setWindowTitle(windowTitle() + QStringLiteral(" -- ") + kNewest + m_title + m_newVersion);
    Label1->setText(kNewest + m_title + m_newVersion);
    ProgressBar1->hide();
    btnUpdate->setEnabled(true);
    btnClose->setEnabled(true);
    return true;
}

net::SoapClient& FrmUpdate::soapClient()
{
    if (!m_soapClient)
        m_soapClient = std::make_unique<net::SoapClient>(m_network, QUrl(m_serviceAddress), &m_cancel);
    return *m_soapClient;
}

void FrmUpdate::btnUpdate_Click()
{
    // The update runs the event loop while it waits; a second press meanwhile starts nothing.
    if (m_updating)
        return;
    m_updating = true;
    RunUpdate();
    m_updating = false;
    if (m_closeRequested)
        QDialog::reject();
}

void FrmUpdate::btnClose_Click()
{
    // While an update runs, closing stops it first: a download is aborted, and an unpacking that
    // has not yet replaced anything replaces nothing.
    if (m_updating) {
        m_closeRequested = true;
        m_cancel.cancel();
        return;
    }
    QDialog::reject();
}

void FrmUpdate::reject()
{
    btnClose_Click();
}

void FrmUpdate::RunUpdate()
{
    m_cancel.reset();
    QByteArray key;
    if (const QString keyText = signingKeyText(); !keyText.isEmpty()) {
        try {
            key = net::PackageSignature::publicKey(keyText);
        } catch (const net::NetError&) {
            Label1->setText(kFailed);
            inform(kBadKey, ui::Icon::Critical, this);
            return;
        }
    }
    try {
        const QString address = soapClient().call(QStringLiteral("GetSoftUrlFile_XML"), {m_productCode}, &m_cancel);
        const QString target = m_appPath + QLatin1Char('/') + kPackage;
        Label1->setText(kUpdating);
        processEvents();
        ShowProgress();
        if (!download(QUrl(address.trimmed()), target))
            return;
        if (!key.isEmpty() && !signatureAccepted(QUrl(address.trimmed()), target, key))
            return;
        ProgressBar1->setValue(100);
        pause(m_pace.pause);
        Label1->setText(kUnpacking);
        processEvents();
        pause(m_pace.pause);
        if (!Exists()) {
            inform(QStringLiteral("不支持RAR解压缩"), ui::Icon::Information, this);
            return;
        }
        unCompressRAR(m_appPath + QLatin1Char('/'), m_appPath, kPackage);
        Label1->setText(kDone);
        btnUpdate->setEnabled(false);
    } catch (const net::NetError& e) {
        if (!cancelled(e))
            Label1->setText(kFailed);
    } catch (const std::exception&) {
        Label1->setText(kFailed);
    }
}

bool FrmUpdate::download(const QUrl& address, const QString& target)
{
    try {
        net::Downloader(m_network).toFile(address, target, &m_cancel);
        return true;
    } catch (const net::NetError& e) {
        if (cancelled(e))
            throw;
        inform(QStringLiteral("下载失败"), ui::Icon::Information, this);
        return false;
    }
}

bool FrmUpdate::signatureAccepted(const QUrl& address, const QString& package, const QByteArray& key)
{
    const QString signatureFile = package + QStringLiteral(".sig");
    try {
        net::Downloader(m_network).toFile(net::PackageSignature::addressFor(address), signatureFile, &m_cancel);
    } catch (const net::NetError& e) {
        if (cancelled(e))
            throw;
        refuse(kNoSignature, package);
        return false;
    }
    QFile file(signatureFile);
    const QByteArray signature = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    try {
        net::PackageSignature::verify(package, signature, key);
        return true;
    } catch (const net::NetError&) {
        refuse(kBadSignature, package);
        return false;
    }
}

// A refused package leaves the program folder, so that nothing unpacks it later.
void FrmUpdate::refuse(const QString& why, const QString& package)
{
    QFile::remove(package);
    QFile::remove(package + QStringLiteral(".sig"));
    Label1->setText(kFailed);
    inform(why, ui::Icon::Critical, this);
}

bool FrmUpdate::Exists()
{
    return net::ArchiveUnpacker::canRead(m_appPath + QLatin1Char('/') + kPackage);
}

void FrmUpdate::unCompressRAR(const QString& unRarPatch, const QString& rarPatch, const QString& rarName)
{
    QDir().mkpath(unRarPatch);
    const QString archive = rarPatch + QLatin1Char('/') + rarName;
    if (!net::ArchiveUnpacker::canRead(archive)) {
        inform(QStringLiteral("没有这个项"), ui::Icon::None, this);
        throw net::NetError(net::NetError::Kind::Archive, archive + QStringLiteral(" can't be unpacked"));
    }
    ShowProgress();
    net::ArchiveUnpacker::unpackFlat(archive, unRarPatch, [this] {
        QCoreApplication::processEvents();
        return !m_cancel.isCancelled();
    });
    ProgressBar1->setValue(100);
}

void FrmUpdate::ShowProgress()
{
    ProgressBar1->show();
    ProgressBar1->setMaximum(100);
    for (int value = 1; value <= 91; value += 2) {
        pause(m_pace.step);
        ProgressBar1->setValue(value);
        processEvents();
    }
    processEvents();
}

void FrmUpdate::pause(std::chrono::milliseconds duration)
{
    if (!m_cancel.isCancelled()) {
        QEventLoop loop;
        QTimer::singleShot(duration, &loop, &QEventLoop::quit);
        connect(&m_cancel, &net::Cancellation::cancelled, &loop, &QEventLoop::quit);
        loop.exec();
    }
    m_cancel.throwIfCancelled();
}

void FrmUpdate::processEvents()
{
    QCoreApplication::processEvents();
    m_cancel.throwIfCancelled();
}

} // namespace qm::renovix
