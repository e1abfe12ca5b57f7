#include "platform/testing/DbTest.h"
#include "platform/testing/TestSite.h"
#include "sumcraft/client/SumcraftLink.h"
#include "sumcraft/tests/SumcraftFixture.h"
#include "tools/qmsite/SiteBuilder.h"

#include <gtest/gtest.h>

namespace qm {

namespace {

class DemoSetTest : public ::testing::TestWithParam<db::Engine> {};

// The report functions started the way a report workbook starts them, on the demo set the site
// tool makes: the link starts the server, which opens the set and answers.
TEST_P(DemoSetTest, TheLinkStartsTheServerAndAnswersOnTheDemoSet)
{
    qm::testing::TestSite site(GetParam());
    const QString central = site.uniqueName(QStringLiteral("central"));
    tools::SiteBuilder builder(site.settings(), site.serverConnectionString(), central);
    site.track(central);
    site.track(QString::fromLatin1(tools::SiteBuilder::kDemoSetDatabase));
    site.track(QString::fromLatin1(tools::SiteBuilder::kDemoOperationsDatabase));
    builder.createDemo(QStringLiteral("s3cret-Pw"));

    sumcraft::test::ServerEnvironment server(site.settings());
    ASSERT_FALSE(sumcraft::test::serverOnBus());
    sumcraft::SumcraftLink link;
    EXPECT_TRUE(sumcraft::test::serverOnBus());
    link.OpenCon(site.connectionString(QString::fromLatin1(tools::SiteBuilder::kDemoSetDatabase)));
    EXPECT_EQ(link.DW(), QStringLiteral("示范商贸有限公司"));
    EXPECT_EQ(link.CateName(QStringLiteral("1001")), QStringLiteral("库存现金"));
    // The opening balances at the start of the year: a debit and a credit account.
    EXPECT_EQ(link.MJ(0, QStringLiteral("1001"), QStringLiteral("金额")), 8000);
    EXPECT_EQ(link.MD(0, QStringLiteral("3001"), QStringLiteral("金额")), 1990000);
    EXPECT_TRUE(link.LastError().isEmpty()) << link.LastError().toStdString();
}

QM_INSTANTIATE_ENGINES(DemoSetTest);

} // namespace

} // namespace qm
