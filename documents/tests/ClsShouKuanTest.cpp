#include "core/SignInContext.h"
#include "documents/receipts/clsShouKuan.h"
#include "documents/tests/DocumentsFixture.h"
#include "documents/tests/OutsideOperations.h"
#include "platform/testing/CurrentSite.h"
#include "platform/testing/EventLogRecorder.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/ProgramFolder.h"

#include <QTemporaryDir>

#include <memory>
#include <set>
#include <utility>

namespace qm::documents {
namespace {

using core::Money;

class ClsShouKuanTest : public testing::DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        m_outside = testing::createOutsideOperations(site());
        m_currentSite = std::make_unique<qm::testing::CurrentSite>(site().settings());
        m_savedUidPwd = gUidPwd;
        gUidPwd = qm::testing::TestSite::credential();
    }
    void TearDown() override
    {
        gUidPwd = m_savedUidPwd;
        m_currentSite.reset();
        DocumentsTest::TearDown();
    }
    std::unique_ptr<clsShouKuan> reach() { return std::make_unique<clsShouKuan>(site().connectionString(m_outside)); }

    QString m_outside;
    qm::testing::MessageRecorder messages;

private:
    std::unique_ptr<qm::testing::CurrentSite> m_currentSite;
    QString m_savedUidPwd;
};

// The money a report draws on, with and without an acceptance bill; a report drawing on nothing
// clears the money fields but keeps the numbers and the date; an empty number runs nothing.
TEST_P(ClsShouKuanTest, MoneyReceivedForAReport)
{
    auto sk = reach();
    ASSERT_TRUE(sk->GetAtIt(QStringLiteral("WC1")));
    EXPECT_EQ(sk->SouKuanH, QStringLiteral("SK1"));
    EXPECT_EQ(sk->CeSuanH, QStringLiteral("CS1"));
    EXPECT_EQ(sk->XianKuan, Money::fromText(QStringLiteral("1000.50")));
    EXPECT_FALSE(sk->ChenDui);
    EXPECT_EQ(sk->ChenDuiJE, Money()) << "bill columns count only with a bill";
    EXPECT_EQ(sk->ChenDuiPH, QString());
    EXPECT_EQ(sk->JieMeiKDW, QStringLiteral("华东公司"));
    EXPECT_EQ(sk->BeiZhu, QStringLiteral("预付"));
    EXPECT_EQ(sk->SouKuanY, QStringLiteral("E01"));
    EXPECT_EQ(sk->LoginDate, QDate(2024, 3, 1));

    ASSERT_TRUE(sk->GetAtIt(QStringLiteral("WC2")));
    EXPECT_TRUE(sk->ChenDui);
    EXPECT_EQ(sk->ChenDuiJE, Money::fromText(QStringLiteral("5000")));
    EXPECT_EQ(sk->ChenDuiPH, QStringLiteral("PH-2"));
    EXPECT_EQ(sk->dChenDuiDQR, QDate(2024, 10, 1));
    EXPECT_EQ(sk->JieMeiKDWBG, QStringLiteral("改北方"));

    EXPECT_FALSE(sk->GetAtIt(QStringLiteral("WC9")));
    EXPECT_EQ(sk->XianKuan, Money());
    EXPECT_EQ(sk->ChenDuiJE, Money());
    EXPECT_FALSE(sk->ChenDui);
    EXPECT_EQ(sk->JieMeiKDW, QString());
    EXPECT_EQ(sk->JieMeiKDWBG, QString());
    EXPECT_EQ(sk->SouKuanH, QStringLiteral("SK2")) << "kept";
    EXPECT_EQ(sk->CeSuanH, QStringLiteral("CS2")) << "kept";
    EXPECT_EQ(sk->LoginDate, QDate(2024, 3, 5)) << "kept";
    EXPECT_TRUE(sk->Eof());

    ASSERT_TRUE(sk->GetAtIt(QStringLiteral("WC1")));
    EXPECT_FALSE(sk->GetAtIt(QString()));
    EXPECT_EQ(sk->SouKuanH, QStringLiteral("SK1")) << "an empty number leaves the result and fields";
    EXPECT_FALSE(sk->Eof());
}

// A report's wagon lines: the names joined in, the next line by QLMoveNext, and past the last one
// the fields keep the last line. An estimate without a guarantee agreement gives no line.
TEST_P(ClsShouKuanTest, WagonLinesOfAReportAndTheirMoves)
{
    auto sk = reach();
    ASSERT_TRUE(sk->GetAtIt_WCDH(QStringLiteral("WC1")));
    std::set<std::pair<QString, QString>> lines;
    while (!sk->Eof()) {
        EXPECT_EQ(sk->WanCDH, QStringLiteral("WC1"));
        EXPECT_EQ(sk->GouF, QStringLiteral("华东公司"));
        EXPECT_EQ(sk->ZuangMD, QStringLiteral("一号场"));
        EXPECT_EQ(sk->FaZ, QStringLiteral("大同站"));
        EXPECT_EQ(sk->SouKH, QStringLiteral("SK1"));
        EXPECT_EQ(sk->YunF, Money::fromText(QStringLiteral("88.80")));
        EXPECT_EQ(sk->ZunYC, 10);
        EXPECT_TRUE(sk->ISYSCXSD);
        lines.insert({sk->PingZ, sk->Dun.plainText()});
        sk->QLMoveNext();
    }
    EXPECT_EQ(lines, (std::set<std::pair<QString, QString>>{{QStringLiteral("原煤"), QStringLiteral("180.5")},
                                                            {QStringLiteral("精煤"), QStringLiteral("120.25")}}));
    const QString last = sk->PingZ;
    sk->QLMoveNext();
    EXPECT_EQ(sk->PingZ, last) << "past the end nothing is filled";

    EXPECT_FALSE(sk->GetAtIt_WCDH(QStringLiteral("WC2")));
    EXPECT_EQ(sk->WanCDH, QString());
    EXPECT_EQ(sk->Dun, core::Quantity());
    EXPECT_EQ(sk->SouKH, QStringLiteral("SK1")) << "kept when cleared";
}

// The wagons of every report drawing on one money received, by JSCMoveNext.
TEST_P(ClsShouKuanTest, WagonsOfTheMoneyReceived)
{
    auto sk = reach();
    ASSERT_TRUE(sk->GetAtIt_SKH(QStringLiteral("SK1")));
    std::multiset<std::pair<QString, double>> wagons;
    while (!sk->Eof()) {
        EXPECT_EQ(sk->SouKH, QStringLiteral("SK1"));
        wagons.insert({sk->WanCDH, sk->JieSC});
        sk->JSCMoveNext();
    }
    EXPECT_EQ(wagons, (std::multiset<std::pair<QString, double>>{{"WC1", 3}, {"WC1", 2}, {"WC3", 4}}));
    EXPECT_FALSE(sk->GetAtIt_SKH(QStringLiteral("SK9")));
    EXPECT_EQ(sk->WanCDH, QString());
    EXPECT_EQ(sk->JieSC, 0);
}

// The cash a buyer has paid, every row counted, bills left out; a sum replaces the open look-up,
// so a MoveNext after it fills nothing.
TEST_P(ClsShouKuanTest, CashOfABuyerReplacesTheOpenLookUp)
{
    auto sk = reach();
    EXPECT_EQ(sk->GetAtIt_XianKuan(1), Money::fromText(QStringLiteral("1200.50")));
    EXPECT_EQ(sk->GetAtIt_XianKuan(2), Money::fromText(QStringLiteral("300.25")));
    EXPECT_EQ(sk->GetAtIt_XianKuan(7), Money()) << "a buyer without money received";

    ASSERT_TRUE(sk->GetAtIt(QStringLiteral("WC1")));
    sk->GetAtIt_XianKuan(2);
    sk->MoveNext();
    EXPECT_TRUE(sk->Eof());
    EXPECT_EQ(sk->SouKuanH, QStringLiteral("SK1"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Through data/System.ini and the sign-in's credentials; a database that can't be reached is
// told by opened() for the window to show, writes no event-log line, and every read finds nothing.
TEST_P(ClsShouKuanTest, ReachedThroughSystemIniOrToldUnreachable)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    testing::writeOutsideSystemIni(folder.path(), site(), m_outside);
    qm::testing::ProgramFolder programFolder(folder.path());
    EXPECT_EQ(clsShouKuan().GetAtIt_XianKuan(1), Money::fromText(QStringLiteral("1200.50")));
    EXPECT_TRUE(messages.texts().isEmpty());

    testing::writeOutsideSystemIni(folder.path(), site(), site().uniqueName(QStringLiteral("nowhere")));
    qm::testing::EventLogRecorder log;
    clsShouKuan unreachable;
    EXPECT_EQ(unreachable.opened().message, QStringLiteral("外部业务数据库连接错误"));
    EXPECT_EQ(unreachable.GetAtIt_XianKuan(1), Money());
    EXPECT_FALSE(unreachable.GetAtIt(QStringLiteral("WC1")));
    EXPECT_FALSE(unreachable.GetAtIt_WCDH(QStringLiteral("WC1")));
    EXPECT_FALSE(unreachable.GetAtIt_SKH(QStringLiteral("SK1")));
    unreachable.MoveNext();
    EXPECT_TRUE(unreachable.Bof());
    EXPECT_TRUE(unreachable.Eof());
    EXPECT_TRUE(messages.texts().isEmpty()) << "the window that made it tells it";
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(u'|').toStdString();
}

QM_INSTANTIATE_ENGINES(ClsShouKuanTest);

} // namespace
} // namespace qm::documents
