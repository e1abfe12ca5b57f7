#include "platform/office/OfficeProcess.h"

#include "platform/office/OfficeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace qm::office {

namespace {

// soffice.bin's exit code when a new profile needs a second start.
constexpr int kRestartRequested = 81;

int g_started = 0;

// The office's end of its pipe is a socket file; a killed office leaves it behind.
const QString kPipeFolder = QStringLiteral("/tmp");

QString pipeFileName(const QString& pipeName)
{
    return QStringLiteral("OSL_PIPE_%1_%2").arg(::getuid()).arg(pipeName);
}

// Names of the form ...quillmark-office-<pid>-... whose program no longer runs.
bool programGone(const QString& name)
{
    bool ok = false;
    const qint64 pid = name.section(QLatin1Char('-'), 2, 2).toLongLong(&ok);
    return ok && pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Profiles and pipes of programs that were killed before they could remove them.
void removeLeftovers()
{
    const QDir temp = QDir::temp();
    for (const QString& name : temp.entryList({QStringLiteral("quillmark-office-*-*")}, QDir::Dirs))
        if (programGone(name))
            QDir(temp.filePath(name)).removeRecursively();
    const QDir pipes(kPipeFolder);
    for (const QString& name : pipes.entryList({pipeFileName(QStringLiteral("quillmark-office-*-*"))}, QDir::System))
        if (programGone(name))
            QFile::remove(pipes.filePath(name));
}

// The office speaks the program's language: its menus and its own dialogs are Chinese wherever
// its Chinese language pack is installed (without it the office falls back to English). A book
// the user saves in the office keeps its own (Excel) format without a question whose other
// answer would save the work into another file, which the program never reads. A new profile
// takes these from the user's settings file that it finds there.
void writeProfileSettings(const QString& profile)
{
    const QString folder = QDir(profile).filePath(QStringLiteral("user"));
    QFile settings(QDir(folder).filePath(QStringLiteral("registrymodifications.xcu")));
    if (!QDir().mkpath(folder) || !settings.open(QIODevice::WriteOnly))
        throw OfficeError(OfficeError::kCannotStart,
                          QStringLiteral("无法写入 LibreOffice 的配置文件：%1").arg(settings.fileName()));
    settings.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Linguistic/General"><prop oor:name="UILocale" oor:op="fuse"><value>zh-CN</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Save/Document"><prop oor:name="WarnAlienFormat" oor:op="fuse"><value>false</value></prop></item>
</oor:items>
)");
}

} // namespace

bool OfficeProcess::profileMayBeInUse(const QString& folder)
{
    const QFileInfo profile(folder);
    if (!profile.isDir())
        return false;
    return !profile.fileName().startsWith(QLatin1String("quillmark-office-")) || !programGone(profile.fileName());
}

OfficeProcess::OfficeProcess(QString programFolder, bool headless)
    : m_programFolder(std::move(programFolder)), m_headless(headless)
{
}

OfficeProcess::~OfficeProcess()
{
    stop(0);
}

void OfficeProcess::start()
{
    const QString program = QDir(m_programFolder).filePath(QStringLiteral("soffice.bin"));
    if (!QFileInfo(program).isExecutable())
        throw OfficeError(OfficeError::kCannotStart, QStringLiteral("未找到 LibreOffice（%1），无法使用电子表格。").arg(program));
    if (!m_profile) {
        removeLeftovers();
        m_profile =
            std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("quillmark-office-%1-XXXXXX").arg(::getpid())));
        if (!m_profile->isValid())
            throw OfficeError(OfficeError::kCannotStart,
                              QStringLiteral("无法建立 LibreOffice 的临时配置文件夹：%1").arg(m_profile->errorString()));
        writeProfileSettings(m_profile->path());
    }
    m_pipeName = QStringLiteral("quillmark-office-%1-%2").arg(::getpid()).arg(++g_started);

    QStringList arguments = {QStringLiteral("-env:UserInstallation=")
                                 + QUrl::fromLocalFile(m_profile->path()).toString(QUrl::FullyEncoded),
                             QStringLiteral("--accept=pipe,name=%1;urp;StarOffice.ComponentContext").arg(m_pipeName),
                             QStringLiteral("--norestore"),
                             QStringLiteral("--nologo"),
                             QStringLiteral("--nodefault"),
                             QStringLiteral("--nolockcheck"),
                             m_headless ? QStringLiteral("--headless") : QStringLiteral("--invisible")};

    m_process = std::make_unique<QProcess>();
    m_process->setProgram(program);
    m_process->setArguments(arguments);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process->start();
    if (!m_process->waitForStarted(30000))
        throw OfficeError(OfficeError::kCannotStart, QStringLiteral("LibreOffice 无法启动：%1").arg(m_process->errorString()));
}

bool OfficeProcess::running()
{
    return m_process && !m_process->waitForFinished(0) && m_process->state() == QProcess::Running;
}

bool OfficeProcess::waitRunning(int milliseconds)
{
    return m_process && !m_process->waitForFinished(milliseconds) && m_process->state() == QProcess::Running;
}

void OfficeProcess::stop(int graceMilliseconds)
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning && !m_process->waitForFinished(graceMilliseconds)) {
        m_process->kill();
        m_process->waitForFinished(10000);
    }
    m_process.reset();
    QFile::remove(QDir(kPipeFolder).filePath(pipeFileName(m_pipeName)));
}

qint64 OfficeProcess::processId() const
{
    return m_process && m_process->state() == QProcess::Running ? m_process->processId() : 0;
}

qint64 OfficeProcess::processorTicks() const
{
    const qint64 pid = processId();
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return 0;
    // After the command name in brackets: state, then utime and stime as the 12th and 13th fields.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields.at(11).toLongLong() + fields.at(12).toLongLong() : 0;
}

int OfficeProcess::exitCode() const
{
    return m_process ? m_process->exitCode() : 0;
}

bool OfficeProcess::askedForRestart() const
{
    return m_process && m_process->state() == QProcess::NotRunning && m_process->exitStatus() == QProcess::NormalExit
           && m_process->exitCode() == kRestartRequested;
}

} // namespace qm::office
