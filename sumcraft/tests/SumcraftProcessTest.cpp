/*
 * Drives the Sumcraft server over the session bus, with SumcraftLink objects in this process,
 * ClientProcess children in others, and messages built by hand where a link would not send them.
 * The tests cover what an object does without a connection, how objects keep apart, when objects
 * and the server end, who may call an object, how large a message may be, and in which order
 * answers come. The database tests start from the ledger seeded by the fixture, so expected values
 * such as 80 or 现金 rest on it. They also share the fixture's service name, by which the helpers
 * find the server.
 */
#include "platform/db/Connection.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/DbError.h"
#include "schema/Schema.h"
#include "sumcraft/CallBounds.h"
#include "sumcraft/client/FunCall.h"
#include "sumcraft/client/SumcraftBus.h"
#include "sumcraft/client/SumcraftLink.h"
#include "sumcraft/frmAbout.h"
#include "sumcraft/tests/SumcraftFixture.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qm {
using qm::sumcraft::SumcraftLink;
using qm::sumcraft::test::kServerWaitMs;
using qm::sumcraft::test::serverOnBus;
using qm::sumcraft::test::SumcraftTest;

namespace {

// Asks the bus which process owns the service name, so the server itself is not called. With no
// owner the reply is an error and its value() is 0, which is why a pid is checked against 0 before
// it is compared.
uint serverPid()
{
    return QDBusConnection::sessionBus().interface()->servicePid(sumcraft::SumcraftBus::serviceName()).value();
}

// Whether an object is still served at `path` (it answers, if only to refuse a stranger).
bool objectServed(const QString& path)
{
    // The message leaves on this process's own bus connection, so an object of a ClientProcess
    // sees a stranger and one of a local SumcraftLink sees its client.
    const QDBusMessage msg = QDBusMessage::createMethodCall(
        sumcraft::SumcraftBus::serviceName(), path, sumcraft::SumcraftBus::objectInterface(), QStringLiteral("LastError"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(msg, QDBus::Block, kServerWaitMs);
    // Both a normal reply and a refusal show that the object exists. Another error, a timeout
    // after kServerWaitMs among them, counts as not served.
    return reply.type() == QDBusMessage::ReplyMessage || reply.errorName() == QDBusError::errorString(QDBusError::AccessDenied);
}

// A client in a process of its own.
class ClientProcess {
public:
    // With a connection string and a number, it sends a batch of that many calls on it.
    explicit ClientProcess(const QStringList& arguments = {})
    {
        // start() returns before the program runs. A program that can't be started shows up later,
        // as an empty path from created().
        process.start(QDir(qEnvironmentVariable("QUILLMARK_APPDIR")).filePath(QStringLiteral("sumcraft_linkclient")), arguments);
    }
    ~ClientProcess()
    {
        // A test may end with its client still running, or may have killed it already; in the
        // second case both calls have nothing left to do.
        process.kill();
        process.waitForFinished();
    }
    // The path of its object, once created.
    QString created()
    {
        // Call this before sent(): both read the next line of the same output, and the path comes
        // first.
        if (!process.waitForReadyRead(kServerWaitMs))
            return {};
        // "created " has 8 characters, so "created /a/b" gives "/a/b". Another line gives an empty
        // path, which the tests assert against.
        const QByteArray line = process.readLine().trimmed();
        return line.startsWith("created ") ? QString::fromUtf8(line.mid(8)) : QString();
    }
    // Whether it told that its batch went.
    bool sent() { return process.waitForReadyRead(kServerWaitMs) && process.readLine().trimmed() == "sent"; }
    // Open to the tests, which kill the client at a moment of their choosing.
    QProcess process;
};

// A suite of its own, so that the instantiation at the end runs these tests and not others built
// on the same fixture.
class SumcraftProcessTest : public SumcraftTest {};

// A link without an open connection, or after an empty OpenCon: the trapped members answer their
// failure results, the untrapped ones fail to the caller; no reply carries the connection string.
TEST_P(SumcraftProcessTest, ConnectionsOpenedAndDropped)
{
    SumcraftLink link;
    // No OpenCon has been called yet. CateName is trapped: it returns an empty string and leaves
    // the reason in LastError, while JianZhangMonth throws.
    EXPECT_EQ(link.CateName("1001"), QString());
    EXPECT_FALSE(link.LastError().isEmpty());
    EXPECT_THROW(link.JianZhangMonth(), db::DbError);

    link.OpenCon(conString());
    EXPECT_EQ(link.CateName("1001"), QStringLiteral("现金"));
    // The failure from before OpenCon must not linger once a call has succeeded.
    EXPECT_TRUE(link.LastError().isEmpty());
    link.OpenCon(QString());
    EXPECT_EQ(link.CateName("1001"), QString()) << "an empty OpenCon drops the working connection";
    // The failure result depends on the member: an empty text for CateName, 错误! for DW, 0 for JF.
    // As 0 is also a possible sum, LastError is what tells the two apart, and it names the member
    // that failed.
    EXPECT_EQ(link.DW(), QStringLiteral("错误!"));
    EXPECT_EQ(link.JF(4, "1001", QStringLiteral("金额")), 0);
    EXPECT_TRUE(link.LastError().contains(QStringLiteral("(JF)")));

    const QString missing = site().connectionString(QStringLiteral("QM_no_such_set"));
    // Opening a database that doesn't exist must not throw here; the failure is read from
    // LastError.
    link.OpenCon(missing);
    const QString failure = link.LastError();
    EXPECT_FALSE(failure.isEmpty());
    // Searched for the whole connection string and for "pwd=" alone, so that a message quoting
    // only a part of the string fails the test too.
    EXPECT_FALSE(failure.contains(missing));
    EXPECT_FALSE(failure.contains(QStringLiteral("pwd=")));
    // Caught by hand rather than with EXPECT_THROW because the error number has to be checked as
    // well; it must survive the way over the bus.
    try {
        link.DF(4, "1001", QStringLiteral("金额"));
        ADD_FAILURE() << "DF without a connection fails to its caller";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), 3704);
    }
}

TEST_P(SumcraftProcessTest, TwoObjectsOnTwoDatabases)
{
    const QString other = site().createDatabase(QStringLiteral("other_set"));
    {
        // The block ends this setup connection before the second link opens the same database.
        auto c = site().connect(other);
        schema::Schema::apply(*c, schema::DatabaseKind::AccountSet);
        // The name is stored with a space on either side, and DW is expected without them: " 乙公司 "
        // comes back as "乙公司".
        qm::testing::locked(*c).execute(QStringLiteral("UPDATE DWXX SET Name = ?"), {QStringLiteral(" 乙公司 ")});
    }
    exec(QStringLiteral("UPDATE DWXX SET Name = ?"), {QStringLiteral("甲公司")});
    SumcraftLink first;
    SumcraftLink second;
    EXPECT_NE(first.path(), second.path());
    first.OpenCon(conString());
    second.OpenCon(site().connectionString(other));
    EXPECT_EQ(first.DW(), QStringLiteral("甲公司"));
    EXPECT_EQ(second.DW(), QStringLiteral("乙公司"));
    // The second database got the schema but none of the fixture's vouchers, so the same call
    // gives 0 there and 80 in the first. A connection shared between the objects would make the
    // two equal.
    EXPECT_EQ(second.MJ(0, "1001", QStringLiteral("金额")), 0);
    EXPECT_EQ(first.MJ(0, "1001", QStringLiteral("金额")), 80);
    // The two are DW and MJ; OpenCon is not counted.
    EXPECT_EQ(first.callsMade(), 2) << "each object counts its own calls";
    first.beginBatch();
    first.MJ(0, "1001", QStringLiteral("金额"));
    first.endBatch();
    EXPECT_EQ(first.callsMade(), 3) << "a batched call counts";
}

// An object ends with its client, released or not; the server ends an idle while after its last
// object, and the next client starts a new one.
TEST_P(SumcraftProcessTest, ObjectsEndWithTheirClients)
{
    // Held by pointer so that the test can release the object midway, by reset().
    auto link = std::make_unique<SumcraftLink>();
    const uint pid = serverPid();
    ASSERT_NE(pid, 0u);
    ClientProcess other;
    const QString path = other.created();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(serverPid(), pid) << "one server serves every client";
    EXPECT_TRUE(objectServed(path));
    EXPECT_TRUE(objectServed(link->path()));

    // A killed process runs no destructor, so no release is sent and the server has to notice the
    // loss of the client by itself.
    other.process.kill(); // leaves without releasing
    other.process.waitForFinished();
    // Polled, since the server learns of the client's end some time after the process has gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !objectServed(path); }, kServerWaitMs));
    // The link's object is still there, so the server has no reason to end yet.
    EXPECT_TRUE(serverOnBus());

    const QString released = link->path();
    link.reset();
    // Checked without waiting, unlike the killed client: the object must be gone by the time the
    // link's destructor returns.
    EXPECT_FALSE(objectServed(released));
    EXPECT_TRUE(QTest::qWaitFor([] { return !serverOnBus(); }, kServerWaitMs));

    SumcraftLink again;
    // The old server has left the bus, so this link needs a new process; the same pid would mean
    // that the first never ended.
    EXPECT_NE(serverPid(), pid);
}

// A client that leaves while its batch is answered takes its object with it, the batch unanswered,
// whether the batch reads documents or resolves groups over one shared tree; the server serves
// the others on.
TEST_P(SumcraftProcessTest, AClientLeavingDuringItsBatchTakesItsObject)
{
    // 部0 above 部1 ... above 部29, whose 20,000 leaves each of them holds.
    exec(QStringLiteral("INSERT INTO FZ_Dept (ID, PreItem, Name) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 "
                        "FROM n WHERE i < 20029) SELECT 500000 + i, CASE WHEN i = 0 THEN 0 WHEN i < 30 THEN 499999 + i "
                        "ELSE 500029 END, '部' || CAST(i AS VARCHAR(20)) FROM n"));
    // This client stays through both batches. Its object keeps the server in use, so an unchanged
    // pid below shows that the server neither ended nor was started anew.
    SumcraftLink link;
    link.OpenCon(conString());
    const uint pid = serverPid();
    // What follows the connection string on the client's command line, the number of calls first.
    // In the tree inserted above, row i has ID 500000 + i: row 5 hangs under 500004, which is 部4,
    // and the rows from 30 on hang under 500029, which is 部29. A group near the root thus reaches
    // the same 20,000 leaves as 部29 does.
    const std::pair<const char*, QStringList> batches[] = {
        {"period calls", {QString::number(sumcraft::CallBounds::kMostPeriodCalls)}},
        {"groups over one shared tree", {QStringLiteral("30"), QStringLiteral("JF")}},
    };
    for (const auto& [name, arguments] : batches) {
        SCOPED_TRACE(name);
        ClientProcess batching(QStringList{conString()} + arguments);
        const QString path = batching.created();
        ASSERT_FALSE(path.isEmpty());
        // Killed only after it has told that the batch went; a kill before that could leave no
        // batch to abandon.
        ASSERT_TRUE(batching.sent());
        batching.process.kill();
        batching.process.waitForFinished();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !objectServed(path); }, kServerWaitMs));
        // A call from the remaining client must still be answered correctly after the abandoned
        // batch.
        EXPECT_EQ(link.CateName("1001"), QStringLiteral("现金"));
        EXPECT_EQ(serverPid(), pid);
    }
}

// A stranger may not call or release another client's object.
TEST_P(SumcraftProcessTest, ObjectsAnswerTheirOwnClientOnly)
{
    SumcraftLink link;
    ClientProcess other;
    const QString path = other.created();
    ASSERT_FALSE(path.isEmpty());
    // Built by hand to address the other client's path from this process's connection.
    const QDBusMessage release = QDBusMessage::createMethodCall(
        sumcraft::SumcraftBus::serviceName(), path, sumcraft::SumcraftBus::objectInterface(), QStringLiteral("Release"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(release, QDBus::Block, kServerWaitMs);
    EXPECT_EQ(reply.errorName(), QDBusError::errorString(QDBusError::AccessDenied));
    // The refused Release must also have had no effect.
    EXPECT_TRUE(objectServed(path));
}

// A message beyond the bounds, whichever member it calls, gets an error reply that says why,
// and the object answers its client on; at the bounds it is answered.
TEST_P(SumcraftProcessTest, MessagesBeyondTheBoundsAreRefused)
{
    using sumcraft::CallBounds;
    using sumcraft::FunCall;
    SumcraftLink link;
    link.OpenCon(conString());
    const QString amount = QStringLiteral("金额");
    // The reference value: the same call is repeated after each refusal, to show that the object
    // and its connection still work.
    const double plain = link.JF(5, "1001", amount);
    const QString longest(CallBounds::kMostTextLength, u'x');
    // Commas part a list, so n commas make n + 1 empty items. With a bound of 100, these 99 commas
    // make 100 items, and one comma more makes the 101 that the refusals below name.
    const QString mostItems(CallBounds::kMostListItems - 1, u',');
    // 1 << 20 is 1048576 characters. It breaks the text bound as well as the item bound, and the
    // text length is what the error must name.
    const QString megabyte(1 << 20, u',');
    const FunCall jf = FunCall::account("JF", 5, "1001", amount, {}, {}, true);
    const FunCall gf = FunCall::period("GF", 2026, 4, "0001", amount, "煤炭", {}, {}, true);
    // The most pairs a list takes, each on the same project.
    const FunCall mostPairs =
        FunCall::account("JF", 5, "1001", amount, QStringList(CallBounds::kMostListItems, "项目核算").join(u','),
                         QStringList(CallBounds::kMostListItems, "项目A").join(u','), true);
    // An Answers message as a client may send it, its parts as given.
    const auto rawAnswers = [&](int calls, const QByteArray& kinds) {
        // The parts are the calls' member indexes, the argument count of each call, the argument
        // kinds, an index for each argument, and the table of texts. With 2 calls and 17 kinds the
        // count is 17 / 2 = 8 each, so the calls take 16 and one argument is left over.
        QDBusMessage msg = QDBusMessage::createMethodCall(sumcraft::SumcraftBus::serviceName(), link.path(),
                                                          sumcraft::SumcraftBus::objectInterface(), QStringLiteral("Answers"));
        msg << QVariant::fromValue(QList<int>(calls, 0)) << QVariant::fromValue(QList<int>(calls, int(kinds.size() / calls)))
            << kinds << QVariant::fromValue(QList<int>(kinds.size(), 0)) << QStringList{QStringLiteral("JF")};
        const QDBusMessage reply = QDBusConnection::sessionBus().call(msg, QDBus::Block, kServerWaitMs);
        // Turned into a DbError, so that the loop below catches it like a failure of the link's
        // own methods.
        if (reply.type() != QDBusMessage::ReplyMessage)
            throw sumcraft::SumcraftBus::toDbError(reply);
    };
    // Each row must fail for its own reason: `why` is a piece of the error text with the measured
    // size, so a refusal by some other bound doesn't pass.
    const struct {
        const char* name;
        std::function<void()> call;
        const char* why;
    } refused[] = {
        {"a code one character beyond", [&] { link.CateName(longest + u'x'); }, "文本长 32768 字"},
        {"a 1 MB item list", [&] { link.JF(3, "1001", amount, megabyte, "x"); }, "文本长 1048576 字"},
        {"one name beyond in a trapped member", [&] { link.MJ(3, "1001", amount, mostItems + u',', {}); }, "逗号列表有 101 项"},
        {"one item beyond in an untrapped member", [&] { link.GDB(2026, 4, "1", amount, "x", "y", mostItems + u','); },
         "逗号列表有 101 项"},
        {"a connection string beyond", [&] { link.OpenCon(longest + u'x'); }, "文本长"},
        {"a batch one call beyond", [&] { link.Answers(QVector<FunCall>(CallBounds::kMostCalls + 1, jf)); }, "调用 100001 个"},
        {"a batch with a 1 MB item list",
         [&] {
             link.Answers({jf, FunCall::account("JF", 3, "1001", amount, megabyte, {}, true)});
         },
         "成批调用有误: 文本长"},
        {"a batch of more arguments than its calls take", [&] { rawAnswers(2, QByteArray(17, 'n')); }, "参数 17 个"},
        {"a batch of one filter item beyond",
         [&] {
             // 1000 calls of 100 pairs each come to exactly 100000 filter items. The call added
             // next brings one more, for 100001.
             QVector<FunCall> calls(CallBounds::kMostFilterItems / CallBounds::kMostListItems, mostPairs);
             calls << FunCall::period("GF", 2026, 4, "0001", amount, "无", QStringLiteral("项目核算"), {}, true);
             link.Answers(calls);
         },
         "成批调用有误: 筛选项 100001 个, 多于 100000 个"},
        {"a batch of one period call beyond",
         [&] {
             // 2001 period calls, one too many. The JF call after them must not be counted, as the
             // error text still says 2001.
             QVector<FunCall> calls(CallBounds::kMostPeriodCalls + 1, gf);
             calls << jf;
             link.Answers(calls);
         },
         "成批调用有误: GF、XF、GDB、ZYB 调用 2001 个, 多于 2000 个"},
        {"one voucher number beyond", [&] { link.ReadVouchers(QList<int>(CallBounds::kMostVouchers + 1, 1)); },
         "凭证 100001 张, 多于 100000 张"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        try {
            r.call();
            ADD_FAILURE() << "answered";
        } catch (const db::DbError& e) {
            // The text is cut to 200 characters only for the failure output; the search runs over
            // the whole description.
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(r.why))) << e.description().left(200).toStdString();
        }
        EXPECT_DOUBLE_EQ(link.JF(5, "1001", amount), plain);
    }
    EXPECT_NO_THROW(link.CateName(longest));
    // The list is at the bound, so the message is accepted and JF itself fails on the empty names.
    // Being trapped it returns 0 and sets LastError, where a refused message would throw.
    EXPECT_DOUBLE_EQ(link.JF(5, "1001", amount, mostItems, mostItems), 0) << "no name recognised: the failure result";
    EXPECT_FALSE(link.LastError().isEmpty());
    const QVector<std::optional<double>> answers = link.Answers(QVector<FunCall>(CallBounds::kMostCalls, jf));
    // Asserted, not just expected: front() and back() must not be called on an empty vector.
    ASSERT_EQ(answers.size(), CallBounds::kMostCalls);
    EXPECT_EQ(answers.front(), plain);
    EXPECT_EQ(answers.back(), plain);
    const QVector<std::optional<double>> filtered =
        link.Answers(QVector<FunCall>(CallBounds::kMostFilterItems / CallBounds::kMostListItems, mostPairs));
    ASSERT_EQ(filtered.size(), CallBounds::kMostFilterItems / CallBounds::kMostListItems);
    // The same pair a hundred times must filter like the pair given once.
    EXPECT_EQ(filtered.back(), link.JF(5, "1001", amount, "项目核算", "项目A"));
    // The bound counts the numbers sent, not different vouchers: this is voucher 1 repeated.
    EXPECT_NO_THROW(link.ReadVouchers(QList<int>(CallBounds::kMostVouchers, 1)));
    const QVector<std::optional<double>> periods = link.Answers(QVector<FunCall>(CallBounds::kMostPeriodCalls, gf));
    ASSERT_EQ(periods.size(), CallBounds::kMostPeriodCalls);
    EXPECT_EQ(periods.back(), link.GF(2026, 4, "0001", amount, "煤炭"));
}

// A batch is answered a part at a time: another object's call, sent after it, is answered before
// it, and a call of the batch's own object waits for it, answered after it in its turn.
TEST_P(SumcraftProcessTest, ABatchLetsOtherObjectsInAndKeepsItsOwnCallsBehind)
{
    using sumcraft::FunCall;
    SumcraftLink batching;
    SumcraftLink other;
    batching.OpenCon(conString());
    other.OpenCon(conString());
    const QString amount = QStringLiteral("金额");
    const double plain = batching.JF(5, "1001", amount);
    // Sends and returns at once, so that the three messages below are under way before an answer
    // is awaited.
    const auto asyncCall = [](const SumcraftLink& link, const QString& member, const QVariantList& arguments) {
        QDBusMessage msg = QDBusMessage::createMethodCall(sumcraft::SumcraftBus::serviceName(), link.path(),
                                                          sumcraft::SumcraftBus::objectInterface(), member);
        msg.setArguments(arguments);
        return QDBusConnection::sessionBus().asyncCall(msg, kServerWaitMs);
    };
    // The types go over the bus as they are, so the first argument is a qint16: a plain int would
    // be sent as a different D-Bus type.
    const QVariantList jf{QVariant::fromValue(qint16(5)), QStringLiteral("1001"), amount, QString(), QString(), true};
    QStringList answered;
    const auto watch = [&](const QDBusPendingCall& call, const QString& name) {
        // Notes the name when the answer arrives, which makes `answered` the order of arrival. The
        // watcher deletes itself afterwards.
        auto* watcher = new QDBusPendingCallWatcher(call);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [&answered, name, watcher] {
            answered << name;
            watcher->deleteLater();
        });
    };
    // Sent first and as large as a batch may be, so that the calls after it arrive while it is
    // being answered.
    const QDBusPendingCall batch = batching.sendAnswers(
        QVector<FunCall>(sumcraft::CallBounds::kMostCalls, FunCall::account("JF", 5, "1001", amount, {}, {}, true)));
    watch(batch, QStringLiteral("batch"));
    const QDBusPendingCall another = asyncCall(other, QStringLiteral("CateName"), {QStringLiteral("1001")});
    watch(another, QStringLiteral("another object"));
    const QDBusPendingCall own = asyncCall(batching, QStringLiteral("JF"), jf);
    watch(own, QStringLiteral("its own object"));
    // Runs the event loop, without which the watchers would not fire. The limit is 4 * 20,000 ms,
    // or 80 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered.size() == 3; }, 4 * kServerWaitMs));
    EXPECT_EQ(answered.join(QStringLiteral(", ")).toStdString(), "another object, batch, its own object");
    EXPECT_EQ(QDBusPendingReply<QString>(another).value(), QStringLiteral("现金"));
    EXPECT_EQ(QDBusPendingReply<double>(own).value(), plain);
    EXPECT_EQ(batching.answersOf(batch, 1).front(), plain);
}

// Runs the TEST_P cases above for the database engines; the test below is a plain TEST and needs
// no database.
QM_INSTANTIATE_ENGINES(SumcraftProcessTest);

// The labels are looked up by object name, and findChild gives null for an unknown one, so
// renaming a label in the form means renaming it here.
TEST(SumcraftAbout, ShowsTitleAndVersion)
{
    sumcraft::frmAbout about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Sumcraft"));
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Sumcraft"));
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 2.0.246"));
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("lblDescription"))->text(), QStringLiteral("App Description"));
}

} // namespace

} // namespace qm
