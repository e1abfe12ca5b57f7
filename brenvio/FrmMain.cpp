#include "brenvio/FrmMain.h"

#include "brenvio/CredentialClient.h"
#include "brenvio/SignInLog.h"
#include "brenvio/WindowLook.h"
#include "brenvio/frmOptions.h"
#include "core/CredentialMessage.h"
#include "platform/db/DbError.h"
#include "platform/settings/UserSettings.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qm::brenvio {

namespace {

// A command timeout of 0 means no limit; the layer takes seconds, so "no limit" is the largest
// span both engines accept.
constexpr int kNoLimitSeconds = 2'000'000;

struct LogColumn {
    const char16_t* header;
    int widthPx; // 15 twips a pixel
};
constexpr LogColumn kLogColumns[] = {
    {u"本机IP", 100}, {u"服务器IP", 100}, {u"用户", 133}, {u"登录时间", 133}, {u"账套", 200}, {u"操作功能", 200},
};

// The credential service runs on the database server; a server setting "host:port" names the
// database's port, which is not the service's.
QString credentialHost(const QString& server)
{
    const qsizetype colon = server.lastIndexOf(u':');
    return colon < 0 ? server : server.left(colon);
}

} // namespace

FrmMain::FrmMain(BrenvioConfig config, QWidget* parent) : QWidget(parent), m_config(std::move(config))
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("系统服务"));
    applyWindowLook(*this);
    if (QSystemTrayIcon::isSystemTrayAvailable())
        setWindowFlag(Qt::Tool); // reached through the tray, not the task bar
    setWindowModality(Qt::ApplicationModal);
    setWindowIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    values.centralDatabase = m_config.options.centralDatabase;

    buildToolbar();
    buildGrid();
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->addWidget(new QLabel(QStringLiteral("Vantora软件工作室")), 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Toolbar1);
    layout->addWidget(Grid, 1);
    layout->addWidget(StatusBar1);
    resize(900, 420);
    setFixedSize(size());

    tcpClient = new CredentialClient(this);
    tcpClient->setObjectName(QStringLiteral("tcpClient"));
    tcpClient->setQuietMs(m_config.waitStepMs);
    connect(tcpClient, &CredentialClient::DataArrival, this, ui::guarded(this, &FrmMain::tcpClient_DataArrival));

    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        SysTray = new QSystemTrayIcon(this);
        SysTray->setObjectName(QStringLiteral("SysTray"));
        connect(SysTray, &QSystemTrayIcon::activated, this, ui::guarded(this, &FrmMain::SysTray_Activated));
    }

    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, &FrmMain::waitStep);
}

FrmMain::~FrmMain() = default;

void FrmMain::buildToolbar()
{
    Toolbar1 = new ui::KeyedToolBar(this, QStringLiteral("Toolbar1"),
                                    {{"lj", u"连接", nullptr, QStyle::SP_BrowserReload},
                                     {"sz", u"设置", nullptr, QStyle::SP_FileDialogDetailedView},
                                     {"xx", u"信息", nullptr, QStyle::SP_MessageBoxInformation},
                                     {"gb", u"关闭", nullptr, QStyle::SP_DialogCloseButton}},
                                    [this](const QString& key) { Toolbar1_ButtonClick(key); });
}

void FrmMain::buildGrid()
{
    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setMinimumHeight(33); // 500 twips
    Grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    InitLogGrid();
}

void FrmMain::InitLogGrid()
{
    Grid->clear();
    Grid->setRowCount(0);
    Grid->setColumnCount(static_cast<int>(std::size(kLogColumns)));
    for (int c = 0; c < Grid->columnCount(); ++c) {
        Grid->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf16(kLogColumns[c].header)));
        Grid->setColumnWidth(c, kLogColumns[c].widthPx);
    }
}

void FrmMain::setLogRow(int row, const QStringList& cells)
{
    for (int c = 0; c < Grid->columnCount(); ++c)
        Grid->setItem(row, c, new QTableWidgetItem(cells.value(c)));
}

void FrmMain::readServerSetting()
{
    values.gLinkServer = settings::getSetting(kApplicationTitle, kLinkSection, kServerKey);
}

void FrmMain::Form_Load()
{
    if (m_state != State::Unloaded)
        return;
    m_state = State::Loading;
    if (SysTray) {
        SysTray->setIcon(windowIcon());
        SysTray->setToolTip(kApplicationTitle);
    }
    InitLogGrid();
    readServerSetting();
    mReplyReceived = false;
    ConnectCredentialService();
    m_step = 0;
    waitStep();
}

void FrmMain::ConnectCredentialService()
{
    tcpClient->connectTo(credentialHost(values.gLinkServer), static_cast<quint16>(m_config.options.credentialPort));
}

// Before each step: stop when the message has arrived or every step has passed.
void FrmMain::waitStep()
{
    if (m_state != State::Loading)
        return;
    if (mReplyReceived || m_step >= m_config.waitSteps) {
        finishLoad();
        return;
    }
    ++m_step;
    m_wait.start(m_config.waitStepMs);
}

void FrmMain::finishLoad()
{
    if (mReplyReceived)
        OpenCentralDatabase();
    m_state = State::Loaded;
    emit loaded();
}

void FrmMain::OpenCentralDatabase()
{
    if (values.gLinkServer.isEmpty())
        return;
    try {
        FDataSource = db::Connection::open(values.centralConnectionString(), m_config.site);
        FDataSource->setCommandTimeout(values.gCommandTimeout > 0 ? values.gCommandTimeout : kNoLimitSeconds);
        for (const QStringList& entry : SignInLog(*FDataSource).entries()) {
            const int row = Grid->rowCount();
            Grid->insertRow(row);
            setLogRow(row, entry);
        }
    } catch (const db::DbError& e) {
        FDataSource.reset();
        ui::message(QString::number(e.number()) + u':' + e.description(), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok,
                    kApplicationTitle, this);
    }
}

void FrmMain::tcpClient_DataArrival(const QByteArray& message, const QString& localIp, const QString& remoteIp)
{
    const core::CredentialMessage m = core::CredentialMessage::parse(m_config.options.scramblerKey, message);
    values.gDbUser = m.user;
    values.gDbPassword = m.password;
    if (m.commandTimeout)
        values.gCommandTimeout = *m.commandTimeout;

    // The newest arrival stands on top; a long log starts again.
    if (Grid->rowCount() + 1 > kMaxLogRows)
        Grid->setRowCount(0);
    Grid->insertRow(0);
    setLogRow(0, {localIp, remoteIp, QString(), QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)});
    mReplyReceived = true;
}

void FrmMain::Form_Unload()
{
    m_state = State::Unloading;
    m_wait.stop();
    tcpClient->close();
    FDataSource.reset();
    if (SysTray)
        SysTray->hide();
    close();
}

void FrmMain::Toolbar1_ButtonClick(const QString& Key)
{
    if (Key == u"lj") {
        // Fetch again: the arrival replaces the credentials; the central connection stays as it is.
        readServerSetting();
        values.gDbUser.clear();
        mReplyReceived = false;
        ConnectCredentialService();
    } else if (Key == u"sz") {
        frmOptions options(this);
        options.exec();
        readServerSetting();
    } else if (Key == u"gb") {
        toTray();
    }
}

void FrmMain::showMinimizedToTray()
{
    show();
    toTray();
}

void FrmMain::toTray()
{
    if (SysTray) {
        hide();
        SysTray->show();
    } else {
        showMinimized();
    }
}

void FrmMain::SysTray_Activated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick)
        return;
    SysTray->hide();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void FrmMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && SysTray)
        QTimer::singleShot(0, this, [this] {
            if (isMinimized())
                toTray();
        });
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    if (m_state == State::Unloading) {
        event->accept();
        return;
    }
    // Every client shares this window's connection: closing it goes to the tray.
    event->ignore();
    toTray();
}

void FrmMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

} // namespace qm::brenvio
