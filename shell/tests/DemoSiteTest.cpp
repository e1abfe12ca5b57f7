#include "accounts/AccountProcedures.h"
#include "accounts/opening/OpeningTrialBalance.h"
#include "core/PasswordHash.h"
#include "core/UserStamp.h"
#include "platform/testing/DbTest.h"
#include "tools/qmsite/SiteBuilder.h"
#include "vouchers/audit/AuditStore.h"
#include "vouchers/audit/VoucherProcedures.h"
#include "vouchers/common/VoucherRights.h"
#include "vouchers/common/VoucherWriter.h"
#include "vouchers/posting/PostingStore.h"

#include <gtest/gtest.h>

using namespace qm;

namespace {

class DemoSiteTest : public ::testing::TestWithParam<db::Engine> {
protected:
    // A demo site made on this engine; its databases are dropped with the fixture.
    QString makeDemo(qm::testing::TestSite& site, const QString& password = QStringLiteral("s3cret-Pw"))
    {
        const QString central = site.uniqueName(QStringLiteral("central"));
        tools::SiteBuilder builder(site.settings(), site.serverConnectionString(), central);
        site.track(central);
        site.track(QString::fromLatin1(tools::SiteBuilder::kDemoSetDatabase));
        lines = builder.createDemo(password);
        return central;
    }
    QStringList lines;
};

} // namespace

// The demo site can be signed in to at once: a registered set whose company is named, and a user
// who holds every right of the menu tables in it, with the password given.
TEST_P(DemoSiteTest, ADemoUserHoldsEveryRightInTheDemoSet)
{
    qm::testing::TestSite site(GetParam());
    const QString central = makeDemo(site);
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
    auto set = site.connect(QStringLiteral("QM_DEMO"));
    EXPECT_EQ(set->scalar(QStringLiteral("SELECT Name FROM DWXX")).toString(), QStringLiteral("示范商贸有限公司"));
    // Its opening balances, in the build month, pass the trial balance.
    EXPECT_EQ(set->scalar(QStringLiteral("SELECT count(*) FROM CateQCSurplus WHERE JZMonth <> ?"),
                          {QDate::currentDate().month()}).toInt(), 0);
    for (const accounts::TrialCheck& check : accounts::OpeningTrialBalance(*set).all())
        EXPECT_TRUE(check.passed) << check.text.toStdString();
}

// The demo user can keep books in the demo set today: the books are open in this month, every
// account may be put on a voucher, and a voucher goes through saving, audit and posting.
TEST_P(DemoSiteTest, TheDemoUserSavesAuditsAndPostsAVoucherToday)
{
    accounts::registerAccountProcedures();   // as the program does at start-up
    vouchers::registerVoucherProcedures();
    qm::testing::TestSite site(GetParam());
    makeDemo(site);
    auto set = site.connect(QStringLiteral("QM_DEMO"));
    const QDate today = QDate::currentDate();
    const QString user = QString::fromLatin1(tools::SiteBuilder::kDemoUser);
    vouchers::VoucherRights rights(*set, user);
    ASSERT_TRUE(rights.mayUse(QStringLiteral("1001")));
    ASSERT_TRUE(rights.mayUse(QStringLiteral("5001")));

    vouchers::VoucherDraft draft;
    draft.CerDate = today;
    draft.ZhiDan = core::userStamp(user, QStringLiteral("演示用户"));
    vouchers::VoucherLineDraft debit;
    debit.CateCode = QStringLiteral("1001");
    debit.Summary = QStringLiteral("销售收款");
    debit.Debit = 100;
    vouchers::VoucherLineDraft credit = debit;
    credit.CateCode = QStringLiteral("5001");
    credit.Debit = 0;
    credit.Credit = 100;
    draft.lines = {debit, credit};
    const vouchers::WriteResult written = vouchers::VoucherWriter(*set).add(draft);
    ASSERT_TRUE(written.written()) << written.refusal->toStdString();
    EXPECT_EQ(written.cerID, 4) << "after the three vouchers the demo comes with";

    const auto month = vouchers::VoucherMonth::of(today);
    vouchers::AuditStore audit(*set);
    for (db::RowSet rs = set->query(QStringLiteral("SELECT AutoNum, CerID FROM CerGather ORDER BY CerID")); !rs.eof();
         rs.moveNext()) {
        const int cerID = rs.integer(QStringLiteral("CerID"));
        const vouchers::AuditResults results = audit.runProcedures(month, cerID);
        ASSERT_TRUE(results.passed()) << cerID;
        ASSERT_TRUE(audit.audit(rs.integer(QStringLiteral("AutoNum")), month, cerID, results, QStringLiteral("demo[演示用户]")));
    }

    vouchers::PostingStore posting(*set, today);
    EXPECT_TRUE(posting.openingChecks().allowed);
    EXPECT_EQ(posting.post(1, 4, QStringLiteral("demo[演示用户]")), std::nullopt);
    EXPECT_EQ(set->scalar(QStringLiteral("SELECT count(*) FROM CerGather WHERE JiZhangFlag = 1")).toInt(), 4);
}

QM_INSTANTIATE_ENGINES(DemoSiteTest);
