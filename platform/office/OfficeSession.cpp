#include "platform/office/OfficeSession.h"

#include "platform/office/OfficeConnection.h"
#include "platform/office/OfficeError.h"
#include "platform/office/OfficeProcess.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>

namespace qm::office {

namespace {

constexpr int kStartAttempts = 3;
constexpr int kConnectTimeoutMs = 60000;
constexpr int kShutdownGraceMs = 10000;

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
    if (!hasDisplay() || !hasDesktopFrontEnd(d->options.programFolder))
        d->options.headless = true;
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
    if (!d->process)  // one profile for the session's life: a restart needn't fill a new one
        d->process = std::make_unique<OfficeProcess>(d->options.programFolder, d->options.headless);
    OfficeProcess& process = *d->process;
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        process.start();
        if (d->connection.connect(d->options.programFolder, process.pipeName(),
                                  [&process] { return process.waitRunning(100); }, kConnectTimeoutMs))
            return;
        if (!process.askedForRestart()) {
            const bool ended = !process.running();
            const int code = process.exitCode();
            process.stop(0);
            throw OfficeError(OfficeError::kCannotStart,
                              ended ? QStringLiteral("LibreOffice 启动后即退出（退出码 %1）。").arg(code)
                                    : QStringLiteral("LibreOffice 启动后没有响应。"));
        }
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
