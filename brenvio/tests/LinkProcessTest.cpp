/*
 * Tests BrenvioLink against a running Brenvio process found by its name on the session bus. The
 * first test runs on each engine and walks through sign-in, password change and queries, passing
 * results through the same globals the windows use. The others watch the lifetime of the process:
 * links in the test itself and ClientProcess children count as clients, and the pid behind the bus
 * name tells whether they share one Brenvio. Each test builds its LinkSite before the first client
 * starts.
 */
#include "brenvio/testing/Workstation.h"
#include "core/BrenvioBus.h"
#include "core/BrenvioLink.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/testing/DbTest.h"
#include "tools/qmsite/SiteBuilder.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

using namespace qm;
using qm::brenvio::test::brenvioOnBus;
using qm::brenvio::test::kWaitMs;
using qm::brenvio::test::program;
using qm::brenvio::test::Workstation;

namespace {

uint brenvioPid()
{
    // The reply's value is 0 when nobody owns the name, which is why callers check for 0 before
    // they compare pids.
    return QDBusConnection::sessionBus().interface()->servicePid(core::BrenvioBus::serviceName()).value();
}

// Gone, or a zombie that nobody has reaped yet.
bool processEnded(uint pid)
{
    // Signal 0 delivers nothing and only asks whether the pid exists. A zombie still exists, so
    // success here needs the look into /proc below.
    if (::kill(static_cast<pid_t>(pid), 0) != 0)
        return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    // The state letter follows the command name, which stands in parentheses and may contain some
    // itself, hence the last one. In "123 (brenvio) Z 1" the bracket is at 12 and the state at 14.
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && text.mid(close + 2, 1) == "Z";
}

// The site of these tests: one account set, two users, rights for one of them.
class LinkSite : public Workstation {
public:
    explicit LinkSite(db::Engine engine) : Workstation(engine)
    {
        // The set's database has to exist before registerSet names it, and the users and the set
        // before grant refers to them.
        setDatabase = createSet(QStringLiteral("set"));
        tools::SiteBuilder b = builder();
        b.addUser(QStringLiteral("wang"), QStringLiteral("王会计"), QStringLiteral("pw1"));
        b.addUser(QStringLiteral("zhao"), QStringLiteral("赵主管"), QStringLiteral("pw3"));
        b.registerSet(QStringLiteral("甲公司"), setDatabase, QStringLiteral("zhao"));
        b.grant(QStringLiteral("wang"), QStringLiteral("甲公司"), {QStringLiteral("记账"), QStringLiteral("凭证录入")});
    }
    QString setDatabase;
};

// A client in a process of its own.
class ClientProcess {
public:
    ClientProcess() { process.start(program(QStringLiteral("brenvio_linkclient")), {}); }
    ~ClientProcess()
    {
        // Waiting after the kill keeps the QProcess from being destroyed while its child runs, and
        // leaves no client behind to hold Brenvio for the next test.
        process.kill();
        process.waitForFinished();
    }
    // The pid of the Brenvio that serves it, once attached.
    uint attached()
    {
        if (!process.waitForReadyRead(kWaitMs))
            return 0;
        const QByteArray line = process.readLine().trimmed();
        // "attached " is 9 characters long, so "attached 4711" yields 4711. A "failed" line, like
        // a timeout, yields 0, which no serving process can have.
        return line.startsWith("attached ") ? line.mid(9).toUInt() : 0;
    }
    QProcess process;
};

class LinkProcessTest : public ::testing::TestWithParam<db::Engine> {};

// What the sign-in windows do through gLink, against a site the site tool made.
TEST_P(LinkProcessTest, SignInThroughTheLink)
{
    LinkSite ws(GetParam());
    auto link = std::make_unique<core::BrenvioLink>();
    gLink = link.get();

    gUserCode = QStringLiteral("wang");
    gUserName.clear();
    gQX.clear();
    gKJZG.clear();
    // "2" is the answer to a wrong password; a successful sign-in returns a connection string
    // instead, so the two are told apart by the "driver=" prefix.
    EXPECT_EQ(gLink->CheckUser(gUserCode, gUserName, QStringLiteral("bad"), QStringLiteral("业务系统"), gQX, gKJZG),
              QStringLiteral("2"));
    gCentralConnStr = gLink->CheckUser(gUserCode, gUserName, QStringLiteral("pw1"), QStringLiteral("业务系统"), gQX, gKJZG);
    ASSERT_TRUE(gCentralConnStr.startsWith(QStringLiteral("driver="))) << gCentralConnStr.toStdString();
    // Signing in to 业务系统 leaves the name empty. Only the later sign-in to the account set fills in
    // the name, the rights and the display name of zhao, the user given to registerSet.
    EXPECT_TRUE(gUserName.isEmpty());
    auto centralConnection = db::Connection::open(gCentralConnStr, ws.site.settings());
    EXPECT_EQ(centralConnection->databaseName(), ws.central);

    gZTConnStr = gLink->CheckUser(gUserCode, gUserName, QStringLiteral("pw1"), QStringLiteral("甲公司"), gQX, gKJZG);
    ASSERT_TRUE(gZTConnStr.startsWith(QStringLiteral("driver="))) << gZTConnStr.toStdString();
    EXPECT_TRUE(gZTConnStr.endsWith(QStringLiteral(";uid=") + qm::testing::TestSite::credential() + QStringLiteral(";server=")
                                    + ws.server));
    gConn = db::Connection::open(gZTConnStr, ws.site.settings());
    EXPECT_EQ(gConn->databaseName(), ws.setDatabase);
    EXPECT_EQ(gUserName, QStringLiteral("王会计"));
    // The rights come back in another order than they were granted, with an empty entry at the
    // end.
    EXPECT_EQ(gQX, (QStringList{QStringLiteral("凭证录入"), QStringLiteral("记账"), QString()}));
    EXPECT_EQ(gKJZG, QStringLiteral("赵主管"));
    gConn.reset();

    EXPECT_EQ(gLink->ChangeMM(QStringLiteral("wang"), QStringLiteral("pw1"), QStringLiteral("pw2")), 0);
    // The old password must now be refused, which shows that the 0 from ChangeMM meant a stored
    // change.
    EXPECT_EQ(gLink->CheckUser(gUserCode, gUserName, QStringLiteral("pw1"), QStringLiteral("业务系统"), gQX, gKJZG),
              QStringLiteral("2"));
    db::RowSet users = gLink->GetUserTable(QStringLiteral("SELECT AccountID, Name, qx FROM ACCOUNT ORDER BY AccountID"));
    ASSERT_EQ(users.recordCount(), 2);
    EXPECT_EQ(users.text(QStringLiteral("Name")), QStringLiteral("王会计"));
    try {
        gLink->GetUserTable(QStringLiteral("SELECT nothing FROM nowhere"));
        ADD_FAILURE() << "a failing query must reach the caller";
    } catch (const db::DbError& e) {
        EXPECT_FALSE(e.description().isEmpty());
    }
    const auto sets = gLink->ZhangTao();
    ASSERT_TRUE(sets.has_value());
    EXPECT_EQ(sets->text(QStringLiteral("ZTName")), QStringLiteral("甲公司"));

    // gLink is a plain pointer to the object link owns, so it is cleared before that object goes.
    gLink = nullptr;
    link.reset();
}

QM_INSTANTIATE_ENGINES(LinkProcessTest);

// One Brenvio serves every client of the session and ends with the last one.
TEST(BrenvioProcess, ServesEveryClientAndEndsWithTheLast)
{
    LinkSite ws(db::Engine::Sqlite);
    // A Brenvio left over from elsewhere would spoil the pid comparisons below.
    EXPECT_FALSE(brenvioOnBus());
    auto first = std::make_unique<core::BrenvioLink>();
    const uint pid = brenvioPid();
    ASSERT_NE(pid, 0u);
    ClientProcess other;
    EXPECT_EQ(other.attached(), pid);
    auto second = std::make_unique<core::BrenvioLink>();
    EXPECT_EQ(brenvioPid(), pid);

    first.reset();
    other.process.kill(); // dies without releasing
    other.process.waitForFinished();
    QString name;
    QStringList qx;
    QString kjzg;
    // One client has released its link and another was killed; the remaining link must still get
    // an answer.
    EXPECT_TRUE(second->CheckUser(QStringLiteral("wang"), name, QStringLiteral("pw1"), QStringLiteral("业务系统"), qx, kjzg)
                    .startsWith(QStringLiteral("driver=")));
    EXPECT_TRUE(brenvioOnBus());

    second.reset();
    // Leaving the bus and ending are separate events, so each is waited for in turn.
    EXPECT_TRUE(QTest::qWaitFor([] { return !brenvioOnBus(); }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([pid] { return processEnded(pid); }, kWaitMs));

    // The next client starts a new one.
    core::BrenvioLink again;
    EXPECT_NE(brenvioPid(), pid);
}

TEST(BrenvioProcess, EndsWhenItsOnlyClientDies)
{
    LinkSite ws(db::Engine::Sqlite);
    ClientProcess client;
    // The test holds no link of its own here, so the child is the only client and its death has to
    // end Brenvio.
    const uint pid = client.attached();
    ASSERT_NE(pid, 0u);
    client.process.kill();
    EXPECT_TRUE(QTest::qWaitFor([] { return !brenvioOnBus(); }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([pid] { return processEnded(pid); }, kWaitMs));
}

// Two clients that start at the same moment share one Brenvio.
TEST(BrenvioProcess, ClientsStartingTogetherShareOneProcess)
{
    LinkSite ws(db::Engine::Sqlite);
    ClientProcess a;
    ClientProcess b;
    // Both children are already running before either is waited for, so that their starts can
    // overlap. The check against 0 keeps two failed clients from passing as equal.
    const uint pa = a.attached();
    const uint pb = b.attached();
    ASSERT_NE(pa, 0u);
    EXPECT_EQ(pa, pb);
}

} // namespace
