/*
 * Drives the start-up version check against a local update server and compares its outcome with
 * the dialogs it showed. Each check gets a program folder, a service address and a local version;
 * the server's version or fault and any dialog answer are set before CheckNewVersion() runs. The
 * program ends when the updater is missing or has been started; a refusal, a failed start or a
 * failed request lets it go on.
 */
#include "platform/net/testing/UpdateServer.h"
#include "platform/testing/ScriptedDialogs.h"
#include "shell/VersionCheck.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace qm;
using qm::shell::CheckOutcome;
using qm::shell::VersionCheck;
using qm::testing::ScriptedDialogs;

namespace {

const QString kOffer = QStringLiteral("发现新版本程序，是否要进行网络升级？");

// A program folder whose updater only writes down the words it was started with.
class ProgramFolder {
public:
    // With `runnable` false the updater exists but lacks the owner's execute right, which gets a
    // check past the missing-file case and makes the start itself fail.
    explicit ProgramFolder(bool runnable = true)
    {
        QFile updater(dir.filePath(QStringLiteral("renovix")));
        updater.open(QIODevice::WriteOnly);
        // The words go beside the script, found through $0, so the working directory of the
        // started process doesn't matter.
        updater.write("#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/started.txt\"\n");
        updater.close();
        if (runnable)
            updater.setPermissions(updater.permissions() | QFileDevice::ExeOwner);
    }
    QString path() const { return dir.path(); }
    QString startedWith() const
    {
        QFile f(dir.filePath(QStringLiteral("started.txt")));
        // The updater is a process of its own, and its shell creates the file before echo fills
        // it, hence the wait for a size above zero. After 10 seconds the result is empty.
        if (!QTest::qWaitFor([&f] { return f.exists() && f.size() > 0; }, 10'000) || !f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).trimmed();
    }
    // Deletes the folder with this object, so a ProgramFolder must live until startedWith() has
    // read the file.
    QTemporaryDir dir;
};

} // namespace

TEST(VersionCheck, VersionsCompareAsNumbersPartByPart)
{
    const struct {
        const char* offered;
        const char* local;
        bool newer;
        // clang-format off
    } cases[] = {
        {"2.0.10", "2.0.9", true},  {"2.1", "2.0.9", true},    {"2.0.9", "2.0.9", false}, {"2.0.9", "2.0.10", false},
        {"3", "2.9.9", true},       {"2.0", "2.0.0", false},   {"2.0.0.1", "2.0.0", true}, {"", "1.0.0", false},
        {"beta", "1.0.0", false},   {" 1.0.1 ", "1.0.0", true}, {"1.0.1b", "1.0.0", true},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(VersionCheck::isNewer(QString::fromLatin1(c.offered), QString::fromLatin1(c.local)), c.newer)
            << c.offered << " against " << c.local;
    EXPECT_EQ(VersionCheck::serviceAddress(QStringLiteral("updates.example")).toString(),
              QStringLiteral("http://updates.example:9016/BusinessWebService.asmx?WSDL"));
    EXPECT_TRUE(VersionCheck::serviceAddress(QStringLiteral(" ")).isEmpty());
}

TEST(VersionCheck, WithoutTheUpdaterTheProgramEnds)
{
    QTemporaryDir empty;
    net::testing::UpdateServer server;
    ScriptedDialogs dialogs;
    VersionCheck check(empty.path(), server.descriptionUrl(), QStringLiteral("1.0.0"));
    EXPECT_EQ(check.CheckNewVersion(), CheckOutcome::EndProgram);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("exe升级程序不存在")});
    EXPECT_EQ(dialogs.messages().front().icon, ui::Icon::Exclamation);
    // No request was made: the missing updater is noticed before the version is asked for.
    EXPECT_EQ(server.calls(QStringLiteral("GetSoftEdition_XML")), 0);
}

TEST(VersionCheck, OnlyANewerVersionIsOffered)
{
    ProgramFolder folder;
    net::testing::UpdateServer server;
    const struct {
        const char* name;
        const char* offered;
        bool offer;
    } cases[] = {{"same", "1.0.9", false}, {"older", "1.0.8", false}, {"newer by number", "1.0.10", true}, {"empty", "", false}};
    for (const auto& c : cases) {
        // New for each case, so the message count starts at zero, while the server is shared and
        // collects the product codes of all four.
        ScriptedDialogs dialogs;
        if (c.offer)
            dialogs.answer(ui::Answer::No, kOffer);
        server.version = QString::fromLatin1(c.offered);
        VersionCheck check(folder.path(), server.descriptionUrl(), QStringLiteral("1.0.9"));
        EXPECT_EQ(check.CheckNewVersion(), CheckOutcome::GoOn) << c.name;
        EXPECT_EQ(dialogs.messages().size(), c.offer ? 1u : 0u) << c.name;
        if (c.offer) {
            EXPECT_EQ(dialogs.messages().front().defaultAnswer, ui::Answer::Yes);
        }
    }
    // One request per case, including the one answered with an empty version.
    EXPECT_EQ(server.productCodes(), QStringList(4, QStringLiteral("cw")));
    // A site without an update host asks no service.
    ScriptedDialogs quiet;
    VersionCheck check(folder.path(), QUrl(), QStringLiteral("1.0.9"));
    EXPECT_EQ(check.CheckNewVersion(), CheckOutcome::GoOn);
    EXPECT_TRUE(quiet.messages().empty());
}

TEST(VersionCheck, AcceptingHandsOverToTheUpdater)
{
    ProgramFolder folder;
    net::testing::UpdateServer server;
    server.version = QStringLiteral("2.0");
    ScriptedDialogs dialogs;
    dialogs.answer(ui::Answer::Yes, kOffer);
    VersionCheck check(folder.path(), server.descriptionUrl(), QStringLiteral("1.0.9"));
    EXPECT_EQ(check.CheckNewVersion(), CheckOutcome::EndProgram);
    // echo joins its arguments with single blanks, giving the program name, the product code and
    // the service address in that order.
    EXPECT_EQ(folder.startedWith(), QStringLiteral("Tessaloon cw ") + server.descriptionUrl().toString());

    // An updater that can't be started: start-up goes on.
    ProgramFolder broken(false);
    dialogs.answer(ui::Answer::Yes, kOffer);
    VersionCheck again(broken.path(), server.descriptionUrl(), QStringLiteral("1.0.9"));
    EXPECT_EQ(again.CheckNewVersion(), CheckOutcome::GoOn);
    // `dialogs` also holds the offers of both checks, so the failure message is the last text.
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("无法进行网络升级！"));
}

TEST(VersionCheck, FailuresAreToldAndStartUpGoesOn)
{
    ProgramFolder folder;
    QTcpServer closed;
    // Listening without a port number lets the system pick a free one. It is read before close(),
    // since serverPort() gives 0 afterwards.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl nobody(QStringLiteral("http://127.0.0.1:%1/BusinessWebService.asmx?WSDL").arg(closed.serverPort()));
    closed.close();
    {
        ScriptedDialogs dialogs;
        VersionCheck check(folder.path(), nobody, QStringLiteral("1.0.0"));
        EXPECT_EQ(check.CheckNewVersion(), CheckOutcome::GoOn);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages().front().text, QStringLiteral("网络异常，请退出重来！"));
        EXPECT_EQ(dialogs.messages().front().caption, QStringLiteral("警示"));
        EXPECT_EQ(dialogs.messages().front().icon, ui::Icon::None);
    }
    net::testing::UpdateServer server;
    server.fault = QStringLiteral("服务暂停");
    ScriptedDialogs dialogs;
    VersionCheck check(folder.path(), server.descriptionUrl(), QStringLiteral("1.0.0"));
    EXPECT_EQ(check.CheckNewVersion(), CheckOutcome::GoOn);
    // Must stop the test on a wrong count, as front() of an empty list is undefined.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages().front().text.startsWith(QStringLiteral("错误: "))) << dialogs.texts().join(u'|').toStdString();
    EXPECT_TRUE(dialogs.messages().front().text.endsWith(QStringLiteral("服务暂停")));
    EXPECT_EQ(dialogs.messages().front().icon, ui::Icon::Exclamation);
}
