// The voucher, document and dimension tables that printing and the cursor classes read.

#include "platform/db/Connection.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/DbError.h"
#include "platform/testing/DbTest.h"
#include "schema/DimensionColumns.h"

#include <QDate>

#include <gtest/gtest.h>

using qm::db::DbError;
using qm::schema::DimensionColumns;
using qm::testing::DbTest;

namespace {
class AccountTablesTest : public DbTest {};

const char* const kDocumentTables[] = {"jxcXiaoShouMaster", "jxcXiaoShouChild", "jxcCaiGouMaster", "jxcCaiGouChild"};
} // namespace

TEST_P(AccountTablesTest, ADimensionAddsItsItemColumnToLinesAndDocuments)
{
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO FZHS (Name, Field) VALUES (?, ?)"),
                                           {QStringLiteral("客户类别"), QStringLiteral("KHLB_ID")});
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO FZHS (Name, Field) VALUES (?, ?)"),
                                           {QStringLiteral("区域"), QStringLiteral("QY_ID")});
    const qm::db::RowSet registry = account().query(QStringLiteral("SELECT Field FROM FZHS ORDER BY ID"));
    ASSERT_EQ(registry.recordCount(), 2);
    EXPECT_EQ(registry.valueAt(0, 0).toString(), QStringLiteral("KHLB_ID"));
    EXPECT_THROW(qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO FZHS (Name, Field) VALUES ('x', 'QY_ID')")),
                 DbError);

    DimensionColumns::add(account(), QStringLiteral("KHLB_ID"));
    EXPECT_TRUE(account().columnExists(QStringLiteral("CerDetail"), QStringLiteral("KHLB_ID")));
    for (const char* table : kDocumentTables)
        EXPECT_TRUE(account().columnExists(QString::fromLatin1(table), QStringLiteral("KHLB_ID"))) << table;

    // A line without an item of the dimension reads Null.
    qm::testing::locked(account()).execute(
        QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate) VALUES (1, 1, '1001')"));
    EXPECT_TRUE(account().query(QStringLiteral("SELECT KHLB_ID FROM CerDetail")).isNull(QStringLiteral("KHLB_ID")));
}

TEST_P(AccountTablesTest, DefaultsTheReadersRelyOn)
{
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate) VALUES (?, ?, ?)"),
                                           {1, 1, QDate(2024, 3, 5)});
    qm::db::RowSet voucher = account().query(QStringLiteral("SELECT ShenHeFlag, JiZhangFlag, JiZZFlag FROM CerGather"));
    EXPECT_EQ(voucher.integer(QStringLiteral("ShenHeFlag")) + voucher.integer(QStringLiteral("JiZhangFlag"))
                  + voucher.integer(QStringLiteral("JiZZFlag")),
              0);
    EXPECT_FALSE(voucher.isNull(QStringLiteral("ShenHeFlag")));
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT MaxAutoNum FROM QCerMax")).toInt(), 1);
    EXPECT_TRUE(account().scalar(QStringLiteral("SELECT MaxAutoNum FROM QxiaoshouMax")).isNull());

    qm::testing::locked(account()).execute(
        QStringLiteral("INSERT INTO jxcCaiGouMaster (AutoNum, BianHao, code) VALUES (1, 'FK-001', '0401')"));
    qm::testing::locked(account()).execute(
        QStringLiteral("INSERT INTO jxcCaiGouChild (AutoNum, RowCounts, pingzhong) VALUES (1, 1, '钢材')"));
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT ShengHe FROM jxcCaiGouMaster")).toInt(), 0);
    EXPECT_FALSE(account().scalar(QStringLiteral("SELECT ShengHe FROM jxcCaiGouMaster")).isNull());
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT kc FROM jxcCaiGouChild")).toInt(), 0);
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT MaxAutoNum FROM QcaigouMax")).toInt(), 1);
}

TEST_P(AccountTablesTest, NumbersAreNeverShared)
{
    const QString insertVoucher = QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate) VALUES (?, ?, ?)");
    qm::testing::locked(account()).execute(insertVoucher, {1, 1, QDate(2024, 3, 5)});
    qm::testing::locked(account()).execute(insertVoucher, {2, 1, QDate(2024, 4, 1)}); // another month
    qm::testing::locked(account()).execute(insertVoucher, {3, 0, QDate(2024, 3, 6)}); // unnumbered vouchers don't count
    qm::testing::locked(account()).execute(insertVoucher, {4, 0, QDate(2024, 3, 7)});
    EXPECT_THROW(qm::testing::locked(account()).execute(insertVoucher, {5, 1, QDate(2024, 3, 31)}), DbError);
    EXPECT_THROW(qm::testing::locked(account()).execute(insertVoucher, {1, 2, QDate(2024, 3, 9)}), DbError);

    const QString insertDocument = QStringLiteral("INSERT INTO jxcXiaoShouMaster (AutoNum, BianHao, code) VALUES (?, ?, ?)");
    qm::testing::locked(account()).execute(insertDocument, {1, QStringLiteral("YS-0001"), QStringLiteral("0101")});
    qm::testing::locked(account()).execute(insertDocument,
                                           {2, QStringLiteral("YS-0001"), QStringLiteral("0102")}); // another bill type
    qm::testing::locked(account()).execute(insertDocument, {3, QString(), QStringLiteral("0101")});
    qm::testing::locked(account()).execute(insertDocument, {4, QString(), QStringLiteral("0101")});
    EXPECT_THROW(qm::testing::locked(account()).execute(insertDocument, {5, QStringLiteral("YS-0001"), QStringLiteral("0101")}),
                 DbError);
    EXPECT_THROW(qm::testing::locked(account()).execute(insertDocument, {2, QStringLiteral("YS-0002"), QStringLiteral("0101")}),
                 DbError);
}

QM_INSTANTIATE_ENGINES(AccountTablesTest);
