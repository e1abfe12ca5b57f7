/*
 * Drives the real FrmMain against a credential peer in the same process and checks what it makes
 * of the reply: the link values, the central connection and the grid. Peers range from the genuine
 * service to one that sends in pieces, one that never answers and a port that refuses. Everything
 * runs on one thread, so the peers answer only while the test waits in the event loop.
 */
#include "brenvio/ClsMain.h"
#include "platform/testing/LockedWrites.h"
#include "brenvio/FrmMain.h"
#include "brenvio/tests/CentralRows.h"
#include "core/CredentialMessage.h"
#include "platform/settings/UserSettings.h"
#include "platform/testing/DbTest.h"
#include "platform/testing/MessageRecorder.h"
#include "tools/credential/CredentialService.h"

#include <QAction>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace qm;
using namespace qm::brenvio;
using namespace qm::brenvio::test;

namespace {

const QString kKey = QStringLiteral("site-key-01");

// A credential peer that sends a message in pieces, the later ones after a pause, and closes the
// connection or keeps it open.
class PiecewisePeer : public QObject {
public:
    PiecewisePeer(QList<QByteArray> pieces, int pauseMs, bool closeAfter)
        : m_pieces(std::move(pieces)), m_pauseMs(pauseMs), m_close(closeAfter)
    {
        // Port 0 takes any free port, which port() then reports for the window's configuration.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* s = m_server.nextPendingConnection();
            // Piece i goes out i pauses after the connection: three pieces with 400 ms leave at 0,
            // 400 and 800 ms. The socket is the timers' context object, so none fires once it is
            // destroyed.
            for (int i = 0; i < m_pieces.size(); ++i)
                QTimer::singleShot(i * m_pauseMs, s, [this, s, i] {
                    s->write(m_pieces.at(i));
                    // Hands the piece to the system at once instead of leaving it in Qt's buffer
                    // to be sent together with later data.
                    s->flush();
                    // Closes only after the last piece. With closeAfter false the window has to
                    // recognise the end of the reply from the message itself.
                    if (i == m_pieces.size() - 1 && m_close)
                        s->disconnectFromHost();
                });
        });
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
    QList<QByteArray> m_pieces;
    int m_pauseMs;
    bool m_close;
};

class CredentialFetchTest : public qm::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        server = engine() == db::Engine::Postgresql ? qEnvironmentVariable("QUILLMARK_TEST_PG") : QStringLiteral("127.0.0.1");
        // Saved before any window is made; a test that needs another server overwrites it first.
        settings::saveSetting(kApplicationTitle, kLinkSection, kServerKey, server);
    }

    // The site's role signs in on the test server; its password is not checked there.
    QByteArray message(const QString& password = QStringLiteral("pw4"), int timeout = 30)
    {
        return core::CredentialMessage::build(kKey, QString::fromLatin1(qm::testing::TestSite::kSiteRole), password, timeout);
    }

    // Steps times step length is the longest wait for a reply: 20 steps of 100 ms give 2 seconds
    // by default.
    std::unique_ptr<FrmMain> window(quint16 port, int steps = 20, int stepMs = 100)
    {
        BrenvioConfig config;
        config.options.scramblerKey = kKey;
        config.options.credentialPort = port;
        config.options.centralDatabase = centralName();
        config.site = site().settings();
        config.waitSteps = steps;
        config.waitStepMs = stepMs;
        return std::make_unique<FrmMain>(config);
    }

    // wait() counts only signals that arrive after it is called, so this relies on loaded coming
    // from the event loop and not from within Form_Load.
    static void load(FrmMain& w)
    {
        QSignalSpy loaded(&w, &FrmMain::loaded);
        w.Form_Load();
        ASSERT_TRUE(loaded.wait(30'000));
    }

    // Signs in to the central set with the window's own values and connection. The result is "1"
    // without a link, otherwise a string that shows which credentials the window holds; for that
    // the test must have added "wang" with "pw1".
    static QString checkCentral(FrmMain& w)
    {
        QString name;
        QStringList qx;
        QString kjzg;
        return ClsMain(w.values, w.FDataSource.get())
            .CheckUser(QStringLiteral("wang"), name, QStringLiteral("pw1"), ClsMain::kCentralSetName, qx, kjzg);
    }

    QString server;
    qm::testing::MessageRecorder messages; // a failure shows its box here instead of waiting for a click
};

TEST_P(CredentialFetchTest, ReplyOpensTheCentralDatabaseAndFillsTheLog)
{
    addUser(central(), QStringLiteral("wang"), QStringLiteral("王"), QStringLiteral("pw1"));
    qm::testing::locked(central()).execute(
        QStringLiteral("INSERT INTO UserLogList (ComputerName, IP, LoginUser, SelAccount, DoModules, "
                       "RndNum, LoginTime) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {QStringLiteral("ws-01"), QStringLiteral("10.0.0.5"), QStringLiteral("wang"), QStringLiteral("甲公司"),
         QStringLiteral("凭证录入"), QStringLiteral("77"), QDateTime(QDate(2024, 3, 15), QTime(8, 30))});
    // The timeout of 45 differs from the 30 that message() uses by default, so finding it in the
    // values and on the connection shows that it came from the reply.
    tools::CredentialService service(message(QStringLiteral("pw4"), 45));
    ASSERT_TRUE(service.listen(QHostAddress::LocalHost, 0));
    auto w = window(service.port());
    load(*w);

    ASSERT_TRUE(w->FDataSource);
    EXPECT_EQ(w->values.gDbUser, QString::fromLatin1(qm::testing::TestSite::kSiteRole));
    EXPECT_EQ(w->values.gDbPassword, QStringLiteral("pw4")); // its scrambled form ends with a blank
    EXPECT_EQ(w->values.gCommandTimeout, 45);
    EXPECT_EQ(w->FDataSource->commandTimeout(), 45);
    EXPECT_EQ(checkCentral(*w),
              QStringLiteral("driver={sql server};database=") + centralName()
                  + QStringLiteral(";uid=%1;pwd=pw4;server=").arg(QString::fromLatin1(qm::testing::TestSite::kSiteRole))
                  + server);

    // The arrival on top, then the log as stored.
    const auto* grid = w->findChild<QTableWidget*>(QStringLiteral("Grid"));
    // One row for the arrival and one for the stored sign-in; the count is asserted because item()
    // returns null for a missing row.
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("ws-01"));
    EXPECT_EQ(grid->item(1, 3)->text(), QStringLiteral("2024-03-15 08:30:00"));
    EXPECT_EQ(grid->item(1, 5)->text(), QStringLiteral("凭证录入"));
    EXPECT_EQ(grid->horizontalHeaderItem(4)->text(), QStringLiteral("账套"));
}

// A reply in several segments is read whole, whether the service closes the connection after it
// or keeps it open.
TEST_P(CredentialFetchTest, SplitRepliesAreReadWhole)
{
    struct Row {
        const char* name;
        int pauseMs;
        bool closes;
    };
    const Row rows[] = {
        {"pieces close together, service closes", 20, true},
        {"pieces close together, service keeps the connection", 20, false},
        {"long pause before the rest, service closes", 400, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QByteArray m = message();
        // Cuts the message into bytes 0 to 6, 7 to 36 and the rest, so no single read is sure to
        // hold all of it.
        PiecewisePeer peer({m.left(7), m.mid(7, 30), m.mid(37)}, r.pauseMs, r.closes);
        auto w = window(peer.port());
        load(*w);
        ASSERT_TRUE(w->FDataSource);
        EXPECT_EQ(w->values.gDbPassword, QStringLiteral("pw4"));
        EXPECT_EQ(w->values.gCommandTimeout, 30);
    }
}

TEST_P(CredentialFetchTest, ReplyInTheLastStepStillOpens)
{
    // The empty first piece puts the message one pause later. At 1700 ms it falls between 1500 and
    // 2000 ms, the end of the wait.
    PiecewisePeer peer({QByteArray(), message()}, 1700, true); // arrives in the 4th step of 500 ms
    auto w = window(peer.port(), 4, 500);
    load(*w);
    EXPECT_TRUE(w->FDataSource);
}

// A service that cannot be reached leaves the window without a link and shows no message, unlike a
// database that fails to open.
TEST_P(CredentialFetchTest, NoReplyWithinTheWaitLeavesNoLink)
{
    QTcpServer silent; // accepts and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    QTcpServer closed; // nobody listens on its port
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = closed.serverPort();
    // Closing frees a port that was just known to be available, so a connection to it is refused
    // at once instead of staying open.
    closed.close();

    struct Row {
        const char* name;
        quint16 port;
        QString server;
    };
    const Row rows[] = {
        {"silent service", silent.serverPort(), server},
        {"refused connection", closedPort, server},
        {"empty server setting", silent.serverPort(), QString()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        settings::saveSetting(kApplicationTitle, kLinkSection, kServerKey, r.server);
        messages.shown.clear();
        // Waits at most 5 times 50 ms, which keeps the silent case short.
        auto w = window(r.port, 5, 50);
        load(*w);
        EXPECT_FALSE(w->FDataSource);
        EXPECT_EQ(checkCentral(*w), QStringLiteral("1"));
        EXPECT_TRUE(messages.shown.empty());
    }
}

// The credentials arrive as usual but the named database does not exist, so the failure lies in
// the opening step, and this one is reported to the user.
TEST_P(CredentialFetchTest, FailedOpenIsReportedAndLeavesNoLink)
{
    tools::CredentialService service(message());
    ASSERT_TRUE(service.listen(QHostAddress::LocalHost, 0));
    BrenvioConfig config;
    config.options.scramblerKey = kKey;
    config.options.credentialPort = service.port();
    config.options.centralDatabase = QStringLiteral("qmt_no_such_central");
    config.site = site().settings();
    config.waitStepMs = 100;
    FrmMain w(config);
    load(w);
    EXPECT_FALSE(w.FDataSource);
    // Asserted, since the lines below read the first message.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Orvamesh"));
    EXPECT_TRUE(messages.shown[0].text.contains(u':'));
}

// "连接" fetches again: new credentials and a new top log row; the central connection stays.
TEST_P(CredentialFetchTest, ReconnectReplacesTheCredentialsOnly)
{
    addUser(central(), QStringLiteral("wang"), QStringLiteral("王"), QStringLiteral("pw1"));
    auto service = std::make_unique<tools::CredentialService>(message());
    ASSERT_TRUE(service->listen(QHostAddress::LocalHost, 0));
    const quint16 port = service->port();
    auto w = window(port);
    load(*w);
    ASSERT_TRUE(w->FDataSource);
    // Kept as an address only, to show at the end that the connection object was not replaced.
    const db::Connection* opened = w->FDataSource.get();
    const auto* grid = w->findChild<QTableWidget*>(QStringLiteral("Grid"));
    const int rows = grid->rowCount();

    // The assignment destroys the old service and so releases its port before the new one listens
    // on it. The port has to stay the same, because the window keeps the one it was configured
    // with.
    service = std::make_unique<tools::CredentialService>(
        core::CredentialMessage::build(kKey, QStringLiteral("other"), QStringLiteral("pw5"), 20));
    ASSERT_TRUE(service->listen(QHostAddress::LocalHost, port));
    w->findChild<QAction*>(QStringLiteral("lj"))->trigger();
    // The old user is cleared as soon as the action is triggered, so the wait below can take a
    // non-empty user as the sign of the new reply.
    EXPECT_TRUE(w->values.gDbUser.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->values.gDbUser.isEmpty(); }, 10'000));
    EXPECT_EQ(w->values.gDbUser, QStringLiteral("other"));
    EXPECT_EQ(w->values.gCommandTimeout, 20);
    EXPECT_EQ(grid->rowCount(), rows + 1);
    EXPECT_EQ(w->FDataSource.get(), opened);
    // New connection strings carry the new credentials, although the sign-in itself was checked
    // over the connection opened with the old ones.
    EXPECT_TRUE(checkCentral(*w).contains(QStringLiteral(";uid=other;pwd=pw5;")));
}

QM_INSTANTIATE_ENGINES(CredentialFetchTest);

} // namespace
