#include "core/PasswordHash.h"
#include "platform/testing/DbTest.h"
#include "tools/qmsite/SiteBuilder.h"

#include <gtest/gtest.h>

using namespace qm;

namespace {

class DemoSiteTest : public ::testing::TestWithParam<db::Engine> {};

} // namespace

// The demo site can be signed in to at once: a registered set whose company is named, and a user
// who holds every right of the menu tables in it, with the password given.
TEST_P(DemoSiteTest, ADemoUserHoldsEveryRightInTheDemoSet)
{
    qm::testing::TestSite site(GetParam());
    const QString central = site.uniqueName(QStringLiteral("central"));
    tools::SiteBuilder builder(site.settings(), site.serverConnectionString(), central);
    site.track(central);
    site.track(QString::fromLatin1(tools::SiteBuilder::kDemoSetDatabase));
    const QStringList lines = builder.createDemo(QStringLiteral("s3cret-Pw"));
    EXPECT_EQ(lines.size(), 3);

    auto c = site.connect(central);
    const db::RowSet user = c->query(QStringLiteral("SELECT AccountID, Password, qx FROM ACCOUNT"));
    ASSERT_EQ(user.recordCount(), 1);
    EXPECT_EQ(user.text(QStringLiteral("AccountID")), QStringLiteral("demo"));
    EXPECT_EQ(user.integer(QStringLiteral("qx")), 1);
    EXPECT_TRUE(core::PasswordHash::verify(user.text(QStringLiteral("Password")), QStringLiteral("s3cret-Pw")));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT ZTDataBase FROM ZT WHERE ZTName = ?"), {QStringLiteral("演示账套")}).toString(),
              QStringLiteral("QM_DEMO"));
    const int captions = c->scalar(QStringLiteral("SELECT count(*) FROM (SELECT MenuItem FROM DBM_I_List UNION SELECT "
                                                  "MenuItem FROM DBM_I_List_YW UNION SELECT MenuItem FROM DBM_I_List_TZ) a"))
                             .toInt();
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM popedom WHERE AccountID = 'demo' AND ZT = ?"),
                        {QStringLiteral("演示账套")})
                  .toInt(),
              captions);
    EXPECT_EQ(site.connect(QStringLiteral("QM_DEMO"))->scalar(QStringLiteral("SELECT Name FROM DWXX")).toString(),
              QStringLiteral("示范商贸有限公司"));
}

QM_INSTANTIATE_ENGINES(DemoSiteTest);
