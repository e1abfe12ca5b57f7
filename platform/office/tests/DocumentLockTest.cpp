/*
 * Checks when DocumentLock reports a workbook as held. One test lets the real office take and
 * release the lock; the other writes lock files by hand, varying the machine, the profile folder
 * and the ending of the text. The process ids in the folder names belong to real programs, one
 * ended and one still running.
 */
#include "OfficeTest.h"

#include "platform/office/DocumentLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QUrl>

using namespace qm::office;
using qm::office::testing::OfficeTest;

namespace {

class DocumentLockTest : public OfficeTest {
protected:
    // Gives the test its own file to open for editing. QFile::copy doesn't overwrite, so a name
    // can be used only once per test.
    QString copyOfSample(const QString& name)
    {
        const QString path = tempPath(name);
        EXPECT_TRUE(QFile::copy(samplePath(), path));
        return path;
    }
};

// The pid of a program that has ended.
qint64 endedProgram()
{
    QProcess p;
    // Without arguments cat waits for input, so it is still running when its id is read; QProcess
    // reports 0 once a program has finished. Closing the write channel ends it.
    p.start(QStringLiteral("cat"));
    p.waitForStarted();
    const qint64 pid = p.processId();
    p.closeWriteChannel();
    p.waitForFinished();
    return pid;
}

void writeLock(const QString& document, const QByteArray& text)
{
    // The path comes from DocumentLock itself, so writer and reader agree on it. The file is
    // flushed and closed when this function returns, before isHeld reads it.
    QFile lock(DocumentLock(document).lockFilePath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(text);
}

QByteArray lockText(const QString& machine, const QString& profile)
{
    return (QStringLiteral(",user,") + machine + QStringLiteral(",30.12.2026 15:00,") + QUrl::fromLocalFile(profile).toString()
            + u';')
        .toUtf8();
}

} // namespace

// The office's own lock: held while the book is open for editing, gone when it is closed; a
// read-only opening holds nothing.
TEST_F(DocumentLockTest, ABookOpenForEditingIsHeldUntilItIsClosed)
{
    const QString path = copyOfSample(QStringLiteral("月报.fods"));
    EXPECT_FALSE(DocumentLock(path).isHeld());
    Workbook readOnly = app().openWorkbook(path);
    EXPECT_FALSE(DocumentLock(path).isHeld());
    readOnly.close();
    Workbook edited = app().openWorkbookForEditing(path);
    EXPECT_TRUE(DocumentLock(path).isHeld());
    edited.close();
    EXPECT_FALSE(DocumentLock(path).isHeld());
}

// Locks left behind: only one that an office of this program left when it ended holds nothing.
TEST_F(DocumentLockTest, ALockHoldsUnlessItsOfficeHasEnded)
{
    const QString path = copyOfSample(QStringLiteral("月报.fods"));
    const QString here = QSysInfo::machineHostName();
    const QString endedProfile = tempPath(QStringLiteral("quillmark-office-%1-AbCdEf").arg(endedProgram()));
    const QString runningProfile = tempPath(QStringLiteral("quillmark-office-%1-AbCdEf").arg(QCoreApplication::applicationPid()));
    const QString foreignProfile = tempPath(QStringLiteral("libreoffice-profile"));
    // The folders have to exist, because a missing profile is a case of its own and gives a
    // different reason for the lock to be void.
    for (const QString& folder : {endedProfile, runningProfile, foreignProfile})
        ASSERT_TRUE(QDir().mkpath(folder));
    // The cut-short case loses only its final semicolon and then counts as held, although its
    // office has ended. In the last case mid(6) drops ",user," so that a name with an escaped
    // comma takes its place; the fields after it must still be found.
    const struct {
        const char* name;
        QByteArray lock;
        bool held;
    } cases[] = {
        {"an office of an ended program", lockText(here, endedProfile), false},
        {"an office of a running program", lockText(here, runningProfile), true},
        {"a profile that is gone", lockText(here, tempPath(QStringLiteral("gone"))), false},
        {"another office of this machine", lockText(here, foreignProfile), true},
        {"an office of another machine", lockText(here + QStringLiteral("-other"), endedProfile), true},
        {"a lock cut short", lockText(here, endedProfile).chopped(1), true},
        {"escaped commas in the user's name", ",a\\,b," + lockText(here, endedProfile).mid(6), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeLock(path, c.lock);
        EXPECT_EQ(DocumentLock(path).isHeld(), c.held);
    }
}
