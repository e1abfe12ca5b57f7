#include "core/ClsZT.h"
#include "platform/testing/LockedWrites.h"

#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"
#include "platform/testing/CurrentSite.h"
#include "platform/testing/DbTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using qm::testing::CurrentSite;
using namespace qm;
using namespace qm::core;
using qm::testing::DbTest;

namespace {

// The counterpart company's set, an account set of this schema in the older coal layout: lines
// belong to their document by number, partners and ways by ID, coal kinds by their ID as text.
const char* const kCoalSet = R"(
INSERT INTO IDWldw (ID, Name) VALUES (1, '华北电厂');
INSERT INTO XHFS_ID (ID, NAME) VALUES (1, '汽运'), (2, '铁运');
INSERT INTO GRHS_ID (ID, NAME) VALUES (1, '原煤'), (2, '精煤');
INSERT INTO jxcCaiGouMaster (AutoNum, BianHao, WanChenDH, JieMeiKDW, GouHuoFS)
    VALUES (1, 'CG001', 'WC1', 1, 2), (2, 'CG002', 'WC1', 99, NULL), (3, 'CG003', 'WC2', 1, 1);
INSERT INTO jxcCaiGouChild (AutoNum, RowCounts, BianHao, PingZhong, ShuLiang, YingKui, DanJia, JinE)
    VALUES (1, 1, 'CG001', '1', 100, 1.5, 500, 50000), (2, 1, 'CG002', '2', 20, 0, 800, 16000),
    (3, 1, 'CG003', '1', 5, 0, 1, 5);
INSERT INTO jxcXiaoShouMaster (AutoNum, BianHao, WangChenDH, GouFang, FaZhan, ZuangMeiD, XiaoHuoFS, YunZaiF)
    VALUES (1, 'XS001', 'WC1', 1, '大同', '一号场', 1, 1200.5), (2, 'XS002', 'WC1', 99, '朔州', '二号场', 1, 10);
INSERT INTO jxcXiaoShouChild (AutoNum, RowCounts, BianHao, PingZhong, ShuLiang, DanJia, JinE, YingKui)
    VALUES (1, 1, 'XS001', '2', 60, 900, 54000, -0.5), (2, 1, 'XS002', '1', 1, 1, 1, 0);
)";
class ClsZTTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        m_coal = accountName();
        qm::testing::locked(account()).executeScript(QString::fromUtf8(kCoalSet));
        m_currentSite = std::make_unique<CurrentSite>(site().settings());
        m_savedZT = gZT;
        m_savedUidPwd = gUidPwd;
        gUidPwd = qm::testing::TestSite::credential();
    }
    void TearDown() override
    {
        gZT = m_savedZT;
        gUidPwd = m_savedUidPwd;
        m_currentSite.reset();
        DbTest::TearDown();
    }

    // Both companies' strings lead to the one coal set of the test; the company asked for is kept.
    CounterpartConnectionString strings()
    {
        return [this](CounterpartCompany company, const QString& uidPwd) {
            asked = company;
            credential = uidPwd;
            return site().connectionString(m_coal);
        };
    }

    const QString& coalDatabase() const { return m_coal; }

    CounterpartCompany asked = CounterpartCompany::Dorvale;
    QString credential;

private:
    std::unique_ptr<CurrentSite> m_currentSite;
    QString m_coal;
    QString m_savedZT;
    QString m_savedUidPwd;
};

} // namespace

TEST_P(ClsZTTest, CounterpartFollowsTheCurrentSet)
{
    gZT = QStringLiteral("Dorvale煤运2024");
    ClsZT fromDorvale(strings());
    EXPECT_EQ(asked, CounterpartCompany::Kelvane);
    EXPECT_EQ(fromDorvale.ZTname, QStringLiteral("Kelvane煤运铁路公司"));
    EXPECT_EQ(credential, gUidPwd);

    gZT = QStringLiteral("Kelvane铁路");
    ClsZT fromOther(strings());
    EXPECT_EQ(asked, CounterpartCompany::Dorvale);
    EXPECT_EQ(fromOther.ZTname, QStringLiteral("Dorvale煤运公司"));
    EXPECT_TRUE(fromOther.Bof() && fromOther.Eof());
}

TEST_P(ClsZTTest, PurchaseLinesKeepLinesWithoutPartner)
{
    ClsZT zt(strings());
    ASSERT_TRUE(zt.GetAtIt_WanCDHCG(QStringLiteral("WC1")));
    EXPECT_EQ(zt.BH, QStringLiteral("CG001"));
    EXPECT_EQ(zt.WCDH, QStringLiteral("WC1"));
    EXPECT_EQ(zt.JieSDW, QStringLiteral("华北电厂"));
    EXPECT_EQ(zt.GHFS, QStringLiteral("铁运"));
    EXPECT_EQ(zt.PZ, QStringLiteral("原煤"));
    EXPECT_EQ(zt.SL, Quantity::fromText(QStringLiteral("100")));
    EXPECT_EQ(zt.YK, Quantity::fromText(QStringLiteral("1.5")));
    EXPECT_EQ(zt.DJ, UnitPrice::fromText(QStringLiteral("500")));
    EXPECT_EQ(zt.JE, Money::fromText(QStringLiteral("50000")));

    zt.MoveNextCG();
    EXPECT_EQ(zt.BH, QStringLiteral("CG002"));
    EXPECT_TRUE(zt.JieSDW.isEmpty()); // no such partner: the line still counts
    EXPECT_TRUE(zt.GHFS.isEmpty());
    EXPECT_EQ(zt.PZ, QStringLiteral("精煤"));
    zt.MoveNextCG();
    EXPECT_TRUE(zt.Eof());
    EXPECT_EQ(zt.BH, QStringLiteral("CG002"));
    zt.MoveFirst();
    EXPECT_EQ(zt.BH, QStringLiteral("CG001"));

    // No lines: the number and the figures are cleared, the names kept.
    EXPECT_FALSE(zt.GetAtIt_WanCDHCG(QStringLiteral("WC9")));
    EXPECT_TRUE(zt.BH.isEmpty());
    EXPECT_EQ(zt.SL, Quantity::fromText(QStringLiteral("0")));
    EXPECT_EQ(zt.JE, Money::fromText(QStringLiteral("0")));
    EXPECT_EQ(zt.JieSDW, QStringLiteral("华北电厂"));
}

TEST_P(ClsZTTest, SalesLinesNeedBuyerAndWay)
{
    ClsZT zt(strings());
    ASSERT_TRUE(zt.GetAtIt_WanCDHXS(QStringLiteral("WC1")));
    EXPECT_EQ(zt.BH, QStringLiteral("XS001"));
    EXPECT_EQ(zt.WCDH, QStringLiteral("WC1"));
    EXPECT_EQ(zt.JieSDW, QStringLiteral("华北电厂"));
    EXPECT_EQ(zt.GHFS, QStringLiteral("汽运"));
    EXPECT_EQ(zt.FaZ, QStringLiteral("大同"));
    EXPECT_EQ(zt.ZuangMD, QStringLiteral("一号场"));
    EXPECT_EQ(zt.YunF, Money::fromText(QStringLiteral("1200.5")));
    EXPECT_EQ(zt.PZ, QStringLiteral("精煤"));
    EXPECT_EQ(zt.YK, Quantity::fromText(QStringLiteral("-0.5")));
    EXPECT_EQ(zt.JE, Money::fromText(QStringLiteral("54000")));

    // XS002's buyer is unknown, so the report has one sales line only.
    zt.MoveNextXS();
    EXPECT_TRUE(zt.Eof());
    EXPECT_EQ(zt.BH, QStringLiteral("XS001"));
    // Moves back read the rows as sales rows, the kind of the last query.
    zt.MoveLast();
    EXPECT_EQ(zt.FaZ, QStringLiteral("大同"));

    EXPECT_FALSE(zt.GetAtIt_WanCDHXS(QStringLiteral("WC2")));
    EXPECT_TRUE(zt.BH.isEmpty() && zt.JieSDW.isEmpty() && zt.FaZ.isEmpty() && zt.PZ.isEmpty());
    EXPECT_EQ(zt.YunF, Money::fromText(QStringLiteral("0")));
}

TEST_P(ClsZTTest, ACounterpartThatCannotBeOpenedReachesTheCreator)
{
    EXPECT_THROW(ClsZT([this](CounterpartCompany, const QString&) {
                     return site().connectionString(site().uniqueName(QStringLiteral("nowhere")));
                 }),
                 qm::db::DbError);
}

// Without a function of its own the class takes the counterpart's string from System.ini:
// Dorvale's section from any other set, Kelvane's from a Dorvale set.
TEST_P(ClsZTTest, DefaultStringsComeFromSystemIni)
{
    QTemporaryDir programFolder;
    ASSERT_TRUE(QDir(programFolder.path()).mkdir(QStringLiteral("data")));
    const QString server = qm::db::ConnectionString::parse(site().connectionString(coalDatabase())).server;
    QFile ini(QDir(programFolder.path()).filePath(QStringLiteral("data/System.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[WBZTDVLCW]\nDBName=%1\nDataSource=%2\n[WBZTMYCW]\nDBName=nowhere\nDataSource=%2\n")
                  .arg(coalDatabase(), server)
                  .toUtf8());
    ini.close();
    const QByteArray savedAppDir = qgetenv("QUILLMARK_APPDIR");
    qputenv("QUILLMARK_APPDIR", programFolder.path().toUtf8());

    gZT = QStringLiteral("Kelvane铁路");
    ClsZT zt;
    EXPECT_EQ(zt.ZTname, QStringLiteral("Dorvale煤运公司"));
    EXPECT_TRUE(zt.GetAtIt_WanCDHCG(QStringLiteral("WC1")));
    gZT = QStringLiteral("Dorvale煤运");
    EXPECT_THROW(ClsZT(), qm::db::DbError); // Kelvane's database doesn't exist here

    qputenv("QUILLMARK_APPDIR", savedAppDir);
}

QM_INSTANTIATE_ENGINES(ClsZTTest);
