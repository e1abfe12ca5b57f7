#include "platform/office/OfficeSession.h"

#include "platform/office/OfficeConnection.h"
#include "platform/office/OfficeError.h"
#include "platform/office/OfficeProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>

#include <cstdlib>

namespace qm::office {

namespace {

// A new profile asks for a second start; an office that hangs on its way up is given one more.
constexpr int kStartAttempts = 3;
constexpr int kHungStartsTried = 2;
// A start on a busy machine may take minutes; one that has used no processor time for this long
// has hung.
constexpr int kStalledMs = 30000;
constexpr int kConnectTimeoutMs = 600000;
constexpr int kShutdownGraceMs = 10000;

// Whether a starting office is still worth waiting for: running, and working its way up.
class StartWatch {
public:
    explicit StartWatch(OfficeProcess& process) : m_process(process), m_stalled(kStalledMs) {}

    bool operator()()
    {
        if (!m_process.waitRunning(100))
            return false;
        if (const qint64 ticks = m_process.processorTicks(); ticks != m_ticks) {
            m_ticks = ticks;
            m_stalled.setRemainingTime(kStalledMs);
        }
        return !m_stalled.hasExpired();
    }

private:
    OfficeProcess& m_process;
    QDeadlineTimer m_stalled;
    qint64 m_ticks = -1;
};

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The office draws windows only through one of its desktop plug-ins; the server packages have none.
bool hasDesktopFrontEnd(const QString& programFolder)
{
    return !QDir(programFolder).entryList({QStringLiteral("libvclplug_*")}, QDir::Files).isEmpty();
}

void endSharedOffice()
{
    OfficeSession::shared().shutdown();
}

} // namespace

struct OfficeSession::Private {
    // An office that answers is asked to end and given time to; one that doesn't is killed.
    void stopOffice()
    {
        const bool answering = connection.alive();
        if (answering)
            connection.terminate();
        connection.reset();
        if (process)
            process->stop(answering ? kShutdownGraceMs : 0);
    }

    OfficeOptions options;
    std::unique_ptr<OfficeProcess> process;
    OfficeConnection connection;
    QString printFolder;
    QString noWindowsReason;
    OutputWatcher outputWatcher;
    WriteWatcher writeWatcher;
};

OfficeOptions OfficeOptions::fromEnvironment()
{
    OfficeOptions options;
    options.programFolder = qEnvironmentVariable("UNO_PATH", QStringLiteral(QM_OFFICE_PROGRAM_DIR));
    options.headless = qEnvironmentVariable("QUILLMARK_OFFICE_HEADLESS") == QLatin1String("1");
    return options;
}

OfficeSession& OfficeSession::shared()
{
    // Never destroyed: the office is ended before the application object goes, while the UNO
    // libraries are still whole, or at exit when there is no application object.
    static OfficeSession* session = [] {
        auto* s = new OfficeSession;
        if (QCoreApplication::instance())
            qAddPostRoutine(endSharedOffice);
        else
            std::atexit(endSharedOffice);
        return s;
    }();
    return *session;
}

OfficeSession::OfficeSession(OfficeOptions options) : d(std::make_unique<Private>())
{
    d->options = std::move(options);
    if (d->options.headless)
        d->noWindowsReason = QStringLiteral("LibreOffice 按设置在后台运行（QUILLMARK_OFFICE_HEADLESS=1），不显示窗口。");
    else if (!hasDisplay())
        d->noWindowsReason = QStringLiteral("没有图形显示（DISPLAY 未设置），LibreOffice 的窗口无法显示。");
    else if (!hasDesktopFrontEnd(d->options.programFolder))
        d->noWindowsReason = QStringLiteral("本机的 LibreOffice 没有桌面界面，它的窗口无法显示。"
                                            "请安装桌面版 LibreOffice（Debian 软件包 libreoffice-calc：apt-get install "
                                            "libreoffice-calc）后再试。");
    d->options.headless = !d->noWindowsReason.isEmpty();
}

OfficeSession::~OfficeSession()
{
    shutdown();
}

void OfficeSession::ensureStarted()
{
    if (d->connection.alive())
        return;
    d->stopOffice();
    if (!d->process) // one profile for the session's life: a restart needn't fill a new one
        d->process = std::make_unique<OfficeProcess>(d->options.programFolder, d->options.headless);
    OfficeProcess& process = *d->process;
    int hung = 0;
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        process.start();
        if (d->connection.connect(d->options.programFolder, process.pipeName(), StartWatch(process), kConnectTimeoutMs))
            return;
        if (process.askedForRestart())
            continue;
        const bool ended = !process.running();
        const int code = process.exitCode();
        process.stop(0);
        if (!ended && ++hung < kHungStartsTried)
            continue;
        throw OfficeError(OfficeError::kCannotStart, ended ? QStringLiteral("LibreOffice 启动后即退出（退出码 %1）。").arg(code)
                                                           : QStringLiteral("LibreOffice 启动后没有响应。"));
    }
    process.stop(0);
    throw OfficeError(OfficeError::kCannotStart, QStringLiteral("LibreOffice 多次启动均未成功。"));
}

void OfficeSession::shutdown()
{
    d->stopOffice();
    d->process.reset();
}

qint64 OfficeSession::processId() const
{
    return d->process ? d->process->processId() : 0;
}

bool OfficeSession::showsWindows() const
{
    return !d->options.headless;
}

QString OfficeSession::noWindowsReason() const
{
    return d->noWindowsReason;
}

void OfficeSession::setPrintFolder(const QString& folder)
{
    d->printFolder = folder;
}

QString OfficeSession::printFolder() const
{
    return d->printFolder;
}

void OfficeSession::setOutputWatcher(OutputWatcher watcher)
{
    d->outputWatcher = std::move(watcher);
}

const OfficeSession::OutputWatcher& OfficeSession::outputWatcher() const
{
    return d->outputWatcher;
}

void OfficeSession::setWriteWatcher(WriteWatcher watcher)
{
    d->writeWatcher = std::move(watcher);
}

const OfficeSession::WriteWatcher& OfficeSession::writeWatcher() const
{
    return d->writeWatcher;
}

OfficeConnection& OfficeSession::connection()
{
    ensureStarted();
    return d->connection;
}

} // namespace qm::office
