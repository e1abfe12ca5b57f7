/*
 * Opens the shared connection gConn through OpenDataConnection and checks what is left in gConn,
 * in gUidPwd and on screen after success and after failure. The fixture points the current site at
 * the test's own site and puts the globals back afterwards, because they outlive a single test. A
 * MessageRecorder collects the message boxes, so a failed open can be examined by its text, icon,
 * buttons and caption.
 */
#include "core/DataConnection.h"

#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/testing/CurrentSite.h"
#include "platform/testing/DbTest.h"
#include "platform/testing/MessageRecorder.h"

#include <gtest/gtest.h>

using qm::testing::CurrentSite;
using qm::testing::MessageRecorder;
using namespace qm;
using namespace qm::core;
using qm::testing::DbTest;

namespace {

// OpenDataConnection opens on the site's current settings; the test's site stands in for them.
class OpenDataConnectionTest : public DbTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because the next line already asks site() for its settings.
        DbTest::SetUp();
        m_currentSite = std::make_unique<CurrentSite>(site().settings());
        m_savedUidPwd = gUidPwd;
    }
    void TearDown() override
    {
        // The connection is dropped before the site is restored and before the base class tears
        // down, so nothing is still open on the test's databases by then.
        gConn.reset();
        gUidPwd = m_savedUidPwd;
        m_currentSite.reset();
        DbTest::TearDown();
    }

    // The same site and credential, a database that does not exist.
    QString missingDatabase() { return site().connectionString(site().uniqueName(QStringLiteral("missing"))); }

private:
    // Held by pointer because a CurrentSite switches the site as it is constructed, which has to
    // wait for SetUp().
    std::unique_ptr<CurrentSite> m_currentSite;
    QString m_savedUidPwd;
};

} // namespace

TEST_P(OpenDataConnectionTest, OpensTheSharedConnectionAndKeepsTheCredential)
{
    MessageRecorder messages;
    const QString cs = site().connectionString(accountName());
    ASSERT_TRUE(OpenDataConnection(cs));
    ASSERT_TRUE(gConn);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(gConn->databaseName(), accountName());
    EXPECT_EQ(gConn->commandTimeout(), 60);
    EXPECT_EQ(gUidPwd, *db::credentialPart(cs));
    EXPECT_EQ(gConn->scalar(QStringLiteral("SELECT count(*) FROM CerGather")).toInt(), 0);

    // The same string again: the old connection goes, a new one comes.
    const QString before = gConn->database().connectionName();
    // The name is taken before this call, since gConn is replaced by it. Afterwards the old name
    // must also be gone from Qt's list of connections, which shows that it was removed and not
    // just left behind.
    ASSERT_TRUE(OpenDataConnection(cs));
    EXPECT_NE(gConn->database().connectionName(), before);
    EXPECT_FALSE(QSqlDatabase::contains(before));

    // From the central database to the account set.
    ASSERT_TRUE(OpenDataConnection(site().connectionString(centralName())));
    EXPECT_EQ(gConn->databaseName(), centralName());
}

TEST_P(OpenDataConnectionTest, AFailedOpenIsShownAndLeavesNoConnection)
{
    ASSERT_TRUE(OpenDataConnection(site().connectionString(accountName())));
    MessageRecorder messages;
    const QString failing = missingDatabase();
    EXPECT_FALSE(OpenDataConnection(failing));
    // A working connection was open before the failed call. It must not survive, or later queries
    // would silently run on the previous database.
    EXPECT_FALSE(gConn);
    EXPECT_EQ(gUidPwd, *db::credentialPart(failing));
    ASSERT_EQ(messages.shown.size(), 1);
    const ui::MessageRequest& box = messages.shown.front();
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("数据连接错误:["))) << box.text.toStdString();
    // Only the frame of the text is compared; what stands inside and behind the brackets is left
    // open.
    EXPECT_TRUE(box.text.contains(QStringLiteral("] "))) << box.text.toStdString();
    EXPECT_EQ(box.icon, ui::Icon::Question);
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
    EXPECT_EQ(box.caption, ui::applicationTitle());
}

TEST_P(OpenDataConnectionTest, AStringWithoutServerFailsBeforeTheCredentialIsTaken)
{
    ASSERT_TRUE(OpenDataConnection(site().connectionString(accountName())));
    const QString kept = gUidPwd;
    MessageRecorder messages;
    EXPECT_FALSE(OpenDataConnection(QStringLiteral("driver={sql server};database=x;uid=other;pwd=secret")));
    EXPECT_FALSE(gConn);
    // Unlike the missing database above, this string is refused before its credential is stored,
    // so "other" must not replace the kept one.
    EXPECT_EQ(gUidPwd, kept);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown.front().text.startsWith(QStringLiteral("数据连接错误:[")));
    EXPECT_FALSE(messages.shown.front().text.contains(QStringLiteral("secret")));
}

TEST(ShowMessage, QuestionIconOkButtonAndTheApplicationTitle)
{
    MessageRecorder messages;
    ShowMessage(QStringLiteral("连接未成功！"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.front().text, QStringLiteral("连接未成功！"));
    EXPECT_EQ(messages.shown.front().icon, ui::Icon::Question);
    EXPECT_EQ(messages.shown.front().buttons, ui::Buttons::Ok);
    EXPECT_EQ(messages.shown.front().caption, QStringLiteral("Tessaloon"));
}

// Supplies the parameters of the TEST_P cases above; without it they would have nothing to run on.
QM_INSTANTIATE_ENGINES(OpenDataConnectionTest);
