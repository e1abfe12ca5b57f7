#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace qm::office {

// The soffice process of one office session: its own profile folder (so that it never hands our
// work to a LibreOffice the user has open), a pipe for the UNO connection, and no life beyond
// ours: it is told to die with the thread that started it, so even a crash of the program leaves
// no office behind.
class OfficeProcess {
public:
    OfficeProcess(QString programFolder, bool headless);
    ~OfficeProcess();
    OfficeProcess(const OfficeProcess&) = delete;
    OfficeProcess& operator=(const OfficeProcess&) = delete;

    // Starts soffice.bin; throws OfficeError when it is missing or can't be started.
    void start();
    bool running();
    // Waits for the process to end by itself, then kills it.
    void stop(int graceMilliseconds);
    // Lets a starting process run for a while; false once it has ended.
    bool waitRunning(int milliseconds);

    qint64 processId() const;
    // The processor time the process has used so far, in clock ticks; 0 when it doesn't run.
    qint64 processorTicks() const;
    QString pipeName() const { return m_pipeName; }
    int exitCode() const;
    // LibreOffice asks to be started again after it has filled a new profile.
    bool askedForRestart() const;

    // Whether an office may still run on the profile in that folder: one that is there, unless
    // it is one of ours whose program has ended.
    static bool profileMayBeInUse(const QString& folder);

private:
    QString m_programFolder;
    bool m_headless;
    QString m_pipeName;
    std::unique_ptr<QTemporaryDir> m_profile;
    std::unique_ptr<QProcess> m_process;
};

} // namespace qm::office
