/*
 * Checks the life of the office process: a start that fails, a new start after the process was
 * killed, and its end together with the program that started it. The last of these runs a separate
 * probe program, since the test can't end itself, and reads the office's process id from its
 * output. Process states come from /proc, so these checks need Linux. One further test reads
 * settings out of the running office's configuration.
 */
#include "OfficeTest.h"

#include "platform/office/OfficeConnection.h"
#include "platform/office/OfficeSession.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>

using namespace qm::office;
using qm::office::testing::OfficeTest;

namespace {

// Gone, or a zombie nobody has reaped yet: either way no longer running.
bool processEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The program name stands in parentheses and may itself hold spaces or a closing one, so the
    // last one counts. In "123 (cat) Z" it is at index 8 and the state letter at 10. An empty
    // read, from a process that went away after the open, also counts as ended.
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) == "Z";
}

// Polls ten times a second for up to 30 seconds; false means the process was still running then.
bool waitUntilEnded(qint64 pid)
{
    const QDeadlineTimer deadline(30000);
    while (!processEnded(pid)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

class OfficeSessionTest : public OfficeTest {};

// A setting of the running office, as its configuration holds it.
css::uno::Any officeSetting(const char* node, const char* name)
{
    using namespace qm::office::uno;
    const OfficeConnection& office = OfficeSession::shared().connection();
    // The configuration provider is a singleton of the office's component context, and
    // UNO_QUERY_THROW turns a missing one into an exception rather than a null reference.
    const Reference<css::lang::XMultiServiceFactory> settings(
        office.context()->getValueByName(rtl::OUString("/singletons/com.sun.star.configuration.theDefaultProvider")),
        UNO_QUERY_THROW);
    css::beans::PropertyValue path;
    path.Name = rtl::OUString("nodepath");
    path.Value <<= rtl::OUString::createFromAscii(node);
    Sequence<Any> arguments(1);
    // The service takes its arguments as a sequence of Any, so the named value is wrapped once
    // more.
    arguments.getArray()[0] <<= path;
    const Reference<css::container::XNameAccess> access(
        settings->createInstanceWithArguments(rtl::OUString("com.sun.star.configuration.ConfigurationAccess"), arguments),
        UNO_QUERY_THROW);
    return access->getByName(rtl::OUString::createFromAscii(name));
}

} // namespace

TEST(OfficeSession, AMissingLibreOfficeIsOneClearError)
{
    // A session of its own, pointed at a folder without an office, leaves the shared session
    // alone.
    OfficeSession session(OfficeOptions{QStringLiteral("/nonexistent/libreoffice/program"), true});
    try {
        Application app(session);
        FAIL() << "an application without an office";
    } catch (const OfficeError& e) {
        EXPECT_EQ(e.number(), OfficeError::kCannotStart);
        EXPECT_TRUE(e.description().contains(QStringLiteral("/nonexistent/libreoffice/program/soffice.bin")))
            << e.description().toStdString();
    }
    EXPECT_EQ(session.processId(), 0);
}

TEST_F(OfficeSessionTest, AnOfficeThatDiedIsStartedAgain)
{
    Workbook before = app().addWorkbook();
    const qint64 first = OfficeSession::shared().processId();
    // The check has to stop the test here: kill with process id 0 would signal the test's own
    // process group.
    ASSERT_GT(first, 0);
    ::kill(static_cast<pid_t>(first), SIGKILL);
    // kill only sends the signal. Waiting makes sure the next call meets a dead office and not one
    // about to die.
    ASSERT_TRUE(waitUntilEnded(first));

    // The old workbook belongs to the dead office and stays unusable; only a new Application gets
    // a new process.
    EXPECT_OFFICE_ERROR(before.worksheetCount(), OfficeError::kServerUnavailable);
    Application again;
    Workbook after = again.addWorkbook();
    after.worksheet(1).cells(1, 1).setValue(QStringLiteral("又开始了"));
    EXPECT_EQ(after.worksheet(1).cells(1, 1).value(), QVariant(QStringLiteral("又开始了")));
    EXPECT_NE(OfficeSession::shared().processId(), first);
    EXPECT_GT(OfficeSession::shared().processId(), 0);
}

TEST(OfficeSession, NoOfficeOutlivesItsProgram)
{
    QStringList killedProfiles;
    // The killed program can't remove its office profile; the next office start does.
    for (const char* ending : {"kill", "exit"}) {
        SCOPED_TRACE(ending);
        QProcess probe;
        probe.start(QStringLiteral(QM_OFFICE_PROBE), {QString::fromLatin1(ending)});
        ASSERT_TRUE(probe.waitForStarted());
        // Read while the probe runs, as QProcess forgets the id when it finishes. The id is part
        // of the profile folder's name.
        const qint64 program = probe.processId();
        ASSERT_TRUE(probe.waitForFinished(120000)) << probe.readAllStandardError().toStdString();
        bool ok = false;
        const qint64 office = QString::fromLatin1(probe.readAllStandardOutput()).trimmed().toLongLong(&ok);
        ASSERT_TRUE(ok && office > 0) << probe.readAllStandardError().toStdString();
        EXPECT_TRUE(waitUntilEnded(office)) << "soffice " << office << " still runs";
        killedProfiles << QDir::temp().entryList({QStringLiteral("quillmark-office-%1-*").arg(program)}, QDir::Dirs);
    }
    // This must stop the test on an empty list, because entryList without name filters would list
    // every folder.
    ASSERT_EQ(killedProfiles.size(), 1); // only the killed program's was left when it ended
    EXPECT_TRUE(QDir::temp().entryList(killedProfiles, QDir::Dirs).isEmpty()) << killedProfiles.join(u' ').toStdString();
}

// The office speaks Chinese, as the program does, and a book saved in it keeps its Excel format
// without asking.
TEST_F(OfficeSessionTest, TheOfficeSpeaksChineseAndKeepsABooksFormat)
{
    rtl::OUString language;
    officeSetting("/org.openoffice.Office.Linguistic/General", "UILocale") >>= language;
    EXPECT_EQ(qm::office::uno::toQ(language), QStringLiteral("zh-CN"));
    // Starts as true so that a setting that is missing or of another type, which leaves the
    // variable unchanged, fails the test.
    bool warns = true;
    officeSetting("/org.openoffice.Office.Common/Save/Document", "WarnAlienFormat") >>= warns;
    EXPECT_FALSE(warns);
}
