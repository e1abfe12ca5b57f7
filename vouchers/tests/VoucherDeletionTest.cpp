// Deleting a voucher on both engines: its links to the fixed assets (later depreciation, the
// month's depreciation undone on the cards, asset additions released), receipts and audit results
// released, and everything in one transaction.

#include "vouchers/entry/VoucherDeletion.h"
#include "vouchers/tests/DeskFixture.h"

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

class VoucherDeletionTest : public testing::DeskTest {
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        addAccount({QStringLiteral("1602"), QStringLiteral("累计折旧"), {}});
        addAccount({QStringLiteral("5602"), QStringLiteral("管理费用"), {}});
        addAccount({QStringLiteral("5603"), QStringLiteral("制造费用"), {}});
        db().execute(QStringLiteral("INSERT INTO GDZChskm (BianHao, KeMuDM) VALUES ('A1', '5602'), ('A2', '5603')"));
    }

    void depreciationVoucher(int autoNum, int cerID, const QDate& date, double amount = 100)
    {
        addVoucher(autoNum, cerID, date,
                   {{QStringLiteral("5602"), QStringLiteral("折旧"), amount / 2, 0},
                    {QStringLiteral("5603"), QStringLiteral("折旧"), amount / 2, 0},
                    {QStringLiteral("1602"), QStringLiteral("折旧"), 0, amount}});
    }
    void card(const QString& bianHao, double cost, double accumulated, const QDate& lastDepreciation, int periods,
              const QDate& inUse, int method = 1)
    {
        db().execute(QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, LeiJiZJ, JingZhi, ZheJiuRQ, RZYiTiZJQJS, "
                                    "ZheJiuFF, RZkaishiSYRQ) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {bianHao, bianHao, accumulated, cost - accumulated, lastDepreciation, periods, method, inUse});
    }
    void history(const QString& bianHao, const QDate& date, double amount, double accumulated, double net, int voucher)
    {
        db().execute(QStringLiteral("INSERT INTO GDZCzhejiu (BianHao, ZheJiuRQ, ZheJiuJE, LJZJ, JZ, PingZhengRQ, "
                                    "PingZhengHao) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {bianHao, date, amount, accumulated, net, date, voucher});
    }
    QString cardState(const QString& bianHao)
    {
        const db::RowSet rs = db().query(QStringLiteral("SELECT * FROM GDZCDJB WHERE BianHao = ?"), {bianHao});
        return QStringLiteral("%1/%2/%3/%4")
            .arg(rs.number(QStringLiteral("LeiJiZJ")))
            .arg(rs.number(QStringLiteral("JingZhi")))
            .arg(rs.integer(QStringLiteral("RZYiTiZJQJS")))
            .arg(rs.date(QStringLiteral("ZheJiuRQ")).toString(Qt::ISODate));
    }
    VoucherDeletion deletion(int autoNum, int cerID, const QDate& date)
    {
        return VoucherDeletion(db(), {autoNum, cerID, date});
    }
};

TEST_P(VoucherDeletionTest, DeletingTheMonthsDepreciationVoucherPutsTheCardsBack)
{
    const QDate april(2024, 4, 30);
    const QDate may(2024, 5, 31);
    depreciationVoucher(1, 3, april);
    depreciationVoucher(2, 2, may);
    // Worked example: in use from March, 100.00 in April and May; May's voucher is deleted.
    card(QStringLiteral("A1"), 1200, 200, may, 2, QDate(2024, 3, 10));
    history(QStringLiteral("A1 "), april, 100, 100, 1100, 3);
    history(QStringLiteral("A1"), may, 100, 200, 1000, 2);
    // First depreciated this month: back to its start of use.
    card(QStringLiteral("F1"), 500, 10.25, may, 1, QDate(2024, 4, 20));
    history(QStringLiteral("F1"), may, 10.25, 10.25, 489.75, 2);
    // Disposed of this month: left alone.
    card(QStringLiteral("D1"), 300, 60, may, 3, QDate(2024, 1, 5));
    history(QStringLiteral("D1"), may, 20, 60, 240, 2);
    db().execute(QStringLiteral("INSERT INTO GDZCjianshao (BianHao, JianShaoRQ) VALUES ('D1', ?)"), {QDate(2024, 5, 20)});
    // Depreciated for periods before it was entered: only this month's row tells its past.
    card(QStringLiteral("P1"), 1000, 250, may, 5, QDate(2023, 12, 1), 2);
    history(QStringLiteral("P1"), may, 50, 250, 750, 2);
    db().execute(QStringLiteral("INSERT INTO GDZCgzl (BianHao, RiQi, GongZuoLiang, Lock) VALUES "
                                "('P1', ?, 8, 1), ('P1', ?, 9, 1)"),
                 {QDate(2024, 4, 30), QDate(2024, 5, 31)});

    VoucherDeletion d = deletion(2, 2, may);
    EXPECT_EQ(d.depreciationVouchersFrom(), 1);   // lines on two expense accounts count once
    EXPECT_TRUE(d.isDepreciationVoucher());
    ASSERT_EQ(d.execute(true, false), VoucherDeletion::Outcome::Deleted);

    EXPECT_EQ(cardState(QStringLiteral("A1")), QStringLiteral("100/1100/1/2024-04-30"));
    EXPECT_EQ(cardState(QStringLiteral("F1")), QStringLiteral("0/500/0/2024-04-20"));
    EXPECT_EQ(cardState(QStringLiteral("D1")), QStringLiteral("60/240/3/2024-05-31"));
    EXPECT_EQ(cardState(QStringLiteral("P1")), QStringLiteral("200/800/4/2024-04-30"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM GDZCzhejiu WHERE PingZhengHao = 2")).toInt(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM GDZCzhejiu WHERE PingZhengHao = 3")).toInt(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT sum(Lock) FROM GDZCgzl")).toInt(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM CerGather WHERE AutoNum = 2")).toInt(), 0);
}

TEST_P(VoucherDeletionTest, LaterDepreciationIsCountedByVoucherNumberAndMonth)
{
    const QDate may(2024, 5, 31);
    addSimpleVoucher(1, 1, QDate(2024, 5, 2));
    depreciationVoucher(2, 2, may);
    depreciationVoucher(3, 1, QDate(2024, 6, 30));
    history(QStringLiteral("A1"), may, 100, 200, 1000, 2);
    history(QStringLiteral("A1"), QDate(2024, 6, 30), 100, 300, 900, 1);
    history(QStringLiteral("A1"), QDate(2024, 7, 31), 100, 400, 800, 1);   // July's voucher 1 was deleted
    EXPECT_EQ(deletion(1, 1, QDate(2024, 5, 2)).depreciationVouchersFrom(), 2);
    EXPECT_FALSE(deletion(1, 1, QDate(2024, 5, 2)).isDepreciationVoucher());
    EXPECT_EQ(deletion(3, 1, QDate(2024, 6, 30)).depreciationVouchersFrom(), 1);
}

TEST_P(VoucherDeletionTest, AssetAdditionsOfTheVoucherAreReleasedUnlessDepreciated)
{
    addSimpleVoucher(5, 3, QDate(2024, 5, 8));
    for (const char* no : {"B1", "C1", "E1"})
        card(QString::fromLatin1(no), 100, 0, QDate(), 0, QDate(2024, 5, 8));
    db().execute(QStringLiteral("UPDATE GDZCDJB SET PingZhengHao = 3, PingZhengRQ = ?, JiZhangYuan = '001[张三]'"),
                 {QDate(2024, 5, 8)});
    db().execute(QStringLiteral("UPDATE GDZCDJB SET PingZhengRQ = ? WHERE BianHao = 'E1'"), {QDate(2024, 4, 8)});
    history(QStringLiteral("C1"), QDate(2024, 5, 31), 1, 1, 99, 9);
    VoucherDeletion d = deletion(5, 3, QDate(2024, 5, 8));
    const VoucherDeletion::AssetAdditions a = d.assetAdditions();
    EXPECT_EQ(a.releasable, 1);
    EXPECT_EQ(a.depreciated, 1);
    ASSERT_EQ(d.execute(false, true), VoucherDeletion::Outcome::Deleted);
    EXPECT_TRUE(value(QStringLiteral("SELECT PingZhengHao FROM GDZCDJB WHERE BianHao = 'B1'")).isNull());
    EXPECT_TRUE(value(QStringLiteral("SELECT JiZhangYuan FROM GDZCDJB WHERE BianHao = 'B1'")).isNull());
    EXPECT_EQ(value(QStringLiteral("SELECT PingZhengHao FROM GDZCDJB WHERE BianHao = 'C1'")).toInt(), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT PingZhengHao FROM GDZCDJB WHERE BianHao = 'E1'")).toInt(), 3);
}

TEST_P(VoucherDeletionTest, ReceiptsAndAuditResultsOfTheVoucherAreReleased)
{
    addSimpleVoucher(7, 12, QDate(2024, 5, 9));
    db().execute(QStringLiteral("INSERT INTO Receipt (PJHM, Flag, CerHM) VALUES ('R1', 1, '202405-12'), "
                                "('R2', 1, '202404-12'), ('R3', 1, '202405-1')"));
    addCheckRow(12, false, true, QStringLiteral("2024.5"));
    addCheckRow(12, false, true, QStringLiteral("2024.4"));
    ASSERT_EQ(deletion(7, 12, QDate(2024, 5, 9)).execute(false, false), VoucherDeletion::Outcome::Deleted);
    const db::RowSet r = db().query(QStringLiteral("SELECT PJHM, Flag, CerHM FROM Receipt ORDER BY PJHM"));
    EXPECT_EQ(r.integer(QStringLiteral("Flag")), 0);
    EXPECT_EQ(r.text(QStringLiteral("CerHM")), QString());
    EXPECT_EQ(value(QStringLiteral("SELECT sum(Flag) FROM Receipt")).toInt(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT CerMonth FROM CerCheck")).toString(), QStringLiteral("2024.4"));
    EXPECT_EQ(count(QStringLiteral("CerDetail")), 0);
}

TEST_P(VoucherDeletionTest, VoucherAuditedOrDeletedMeanwhileIsLeftAlone)
{
    addSimpleVoucher(7, 12, QDate(2024, 5, 9), 10, {{QStringLiteral("ShenHeFlag"), 1}});
    db().execute(QStringLiteral("INSERT INTO Receipt (PJHM, Flag, CerHM) VALUES ('R1', 1, '202405-12')"));
    EXPECT_EQ(deletion(7, 12, QDate(2024, 5, 9)).execute(false, false), VoucherDeletion::Outcome::Audited);
    EXPECT_EQ(deletion(8, 13, QDate(2024, 5, 9)).execute(false, false), VoucherDeletion::Outcome::Gone);
    EXPECT_EQ(count(QStringLiteral("CerDetail")), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT Flag FROM Receipt")).toInt(), 1);
}

QM_INSTANTIATE_ENGINES(VoucherDeletionTest);

} // namespace
} // namespace qm::vouchers
