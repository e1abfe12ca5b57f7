#include "assets/register/AssetCardStore.h"
#include "platform/testing/LockedWrites.h"
#include "assets/tests/AssetsFixture.h"

#include "platform/db/Connection.h"

namespace qm::assets {
namespace {

using core::Money;

class AssetCardStoreTest : public testing::AssetsTest {
protected:
    void SetUp() override
    {
        AssetsTest::SetUp();
        addCardCodes();
    }

    static AssetCard card()
    {
        AssetCard c;
        c.category = 1;
        c.name = QStringLiteral("车床");
        c.spec = QStringLiteral("C6140");
        c.maker = QStringLiteral("机床厂");
        c.unit = QStringLiteral("台");
        c.quantity = core::Quantity::fromText(QStringLiteral("2"));
        c.use = QStringLiteral("生产");
        c.project = 21;
        c.purchased = QDate(2024, 3, 1);
        c.location = QStringLiteral("一号库");
        c.increaseMethod = 11;
        c.registered = QDate(2024, 3, 2);
        c.useState = 0;
        c.remark = QStringLiteral("备注");
        c.assetAccount = QStringLiteral("1601");
        c.depreciationAccount = QStringLiteral("1602");
        c.cost = Money::fromText(QStringLiteral("12000"));
        c.net = c.cost;
        c.residual = Money::fromText(QStringLiteral("600"));
        c.startedUse = QDate(2024, 4, 1);
        c.depreciatedTo = QDate(2024, 4, 1);
        c.method = 1;
        c.expectedPeriods = 60;
        c.methodParameter = 1;
        c.basis = 1;
        c.departments = {{3, QStringLiteral("销售部"), ShareNumber::of(QStringLiteral("60"))},
                         {4, QStringLiteral("生产部"), ShareNumber::of(QStringLiteral("40"))}};
        c.accounts = {{QStringLiteral("6602"), QString(), QString(), QString(), ShareNumber::full()}};
        return c;
    }

    QVariantList row(const QString& number)
    {
        const db::RowSet rs = db().query(QStringLiteral("SELECT * FROM GDZCDJB WHERE BianHao = ?"), {number});
        EXPECT_FALSE(rs.eof());
        return rs.eof() ? QVariantList() : QVariantList(rs.row(0).begin(), rs.row(0).end());
    }
    QVariant column(const QString& number, const QString& name)
    {
        return value(QStringLiteral("SELECT %1 FROM GDZCDJB WHERE BianHao = ?").arg(name), {number});
    }
};

TEST_P(AssetCardStoreTest, AddWritesEveryColumnAndTheShares)
{
    AssetCardStore store(db());
    const QString number = store.add(card(), QStringLiteral("演示")).value;
    EXPECT_EQ(number, QStringLiteral("00000001"));
    const std::optional<LoadedAssetCard> loaded = store.load(QStringLiteral("1"));
    ASSERT_TRUE(loaded);
    AssetCard expected = card();
    expected.number = number;
    expected.registrar = QStringLiteral("演示");
    EXPECT_EQ(loaded->card.number, expected.number);
    const AssetCard& got = loaded->card;
    EXPECT_EQ(got.category, 1);
    EXPECT_EQ(got.name, expected.name);
    EXPECT_EQ(got.spec, expected.spec);
    EXPECT_EQ(got.maker, expected.maker);
    EXPECT_EQ(got.unit, expected.unit);
    EXPECT_EQ(got.quantity, core::Quantity::fromText(QStringLiteral("2")));
    EXPECT_EQ(got.use, expected.use);
    EXPECT_EQ(got.project, 21);
    EXPECT_EQ(got.purchased, expected.purchased);
    EXPECT_EQ(got.location, expected.location);
    EXPECT_EQ(got.increaseMethod, 11);
    EXPECT_EQ(got.registrar, QStringLiteral("演示"));
    EXPECT_EQ(got.registered, expected.registered);
    EXPECT_EQ(got.useState, 0);
    EXPECT_EQ(got.remark, expected.remark);
    EXPECT_EQ(got.assetAccount, expected.assetAccount);
    EXPECT_EQ(got.depreciationAccount, expected.depreciationAccount);
    EXPECT_EQ(got.cost, expected.cost);
    EXPECT_EQ(got.accumulated, Money());
    EXPECT_EQ(got.net, expected.net);
    EXPECT_EQ(got.residual, expected.residual);
    EXPECT_EQ(got.startedUse, QDate(2024, 4, 1));
    EXPECT_EQ(got.depreciatedTo, std::optional(QDate(2024, 4, 1)));
    EXPECT_EQ(got.method, 1);
    EXPECT_EQ(got.expectedPeriods, 60);
    EXPECT_EQ(got.methodParameter, std::optional(1.0));
    EXPECT_EQ(got.basis, 1);
    EXPECT_FALSE(got.voucherNumber);
    EXPECT_FALSE(got.disposed);
    EXPECT_EQ(got.departments, expected.departments);
    EXPECT_EQ(got.accounts, expected.accounts);
    EXPECT_EQ(loaded->categoryName, QStringLiteral("机器设备"));
    EXPECT_EQ(loaded->projectName, QStringLiteral("一车间"));
    EXPECT_EQ(loaded->increaseMethodName, QStringLiteral("购入"));
    EXPECT_FALSE(loaded->entryFixed());
    EXPECT_FALSE(store.load(QStringLiteral("2")));
}

TEST_P(AssetCardStoreTest, EditKeepsStartOfUseStampsAndDisposal)
{
    AssetCardStore store(db());
    const QString number = store.add(card(), QStringLiteral("演示")).value;
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCDJB SET GDZCSUB = 1 WHERE BianHao = ?"), {number});
    const LoadedAssetCard loaded = *store.load(number);
    AssetCard edited = loaded.card;
    edited.name = QStringLiteral("数控车床");
    edited.startedUse = QDate(2030, 1, 1);
    edited.depreciatedTo = QDate(2024, 6, 1);
    edited.method = 2;
    edited.methodParameter = 5000;
    edited.departments = {{4, QStringLiteral("生产部"), ShareNumber::full()}};
    edited.accounts = {{QStringLiteral("6601"), QStringLiteral("BMHS_ID,"), QStringLiteral("3,"), QStringLiteral("销售部,"),
                        ShareNumber::of(QStringLiteral("50"))},
                       {QStringLiteral("6602"), QString(), QString(), QString(), ShareNumber::of(QStringLiteral("50"))}};
    ASSERT_TRUE(store.save(edited, loaded, QStringLiteral("李会计")));
    const LoadedAssetCard again = *store.load(number);
    EXPECT_EQ(again.card.name, QStringLiteral("数控车床"));
    EXPECT_EQ(again.card.registrar, QStringLiteral("李会计"));
    EXPECT_EQ(again.card.startedUse, QDate(2024, 4, 1)) << "the start of use is set once";
    EXPECT_EQ(again.card.depreciatedTo, std::optional(QDate(2024, 6, 1)));
    EXPECT_EQ(again.card.method, 2);
    EXPECT_EQ(again.card.methodParameter, std::optional(5000.0));
    EXPECT_TRUE(again.card.disposed) << "a disposed card stays disposed";
    EXPECT_EQ(again.card.departments, edited.departments);
    ASSERT_EQ(again.card.accounts.size(), 2);
    EXPECT_EQ(again.card.accounts[0].ids, QStringLiteral("3,"));
    EXPECT_EQ(again.card.accounts[0].names, QStringLiteral("销售部"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCsybm WHERE BianHao = ?"), {number}), 1);
}

TEST_P(AssetCardStoreTest, AFixedEntryIsNotWritten)
{
    AssetCardStore store(db());
    AssetCard workload = card();
    workload.method = 2;
    workload.methodParameter = 8000;
    const QString number = store.add(workload, QStringLiteral("演示")).value;
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCDJB SET PingZhengHao = 7, PingZhengRQ = ? WHERE BianHao = ?"),
                                      {QDate(2024, 5, 1), number});
    const LoadedAssetCard loaded = *store.load(number);
    ASSERT_TRUE(loaded.hasIncreaseVoucher);
    AssetCard edited = loaded.card;
    edited.method = 1; // as a category's defaults would have it
    edited.methodParameter = 1;
    edited.cost = Money::fromText(QStringLiteral("1"));
    edited.location = QStringLiteral("二号库");
    ASSERT_TRUE(store.save(edited, loaded, QStringLiteral("演示")));
    EXPECT_EQ(column(number, QStringLiteral("ZheJiuFF")).toInt(), 2);
    EXPECT_EQ(column(number, QStringLiteral("ZheJiuFFXG")).toDouble(), 8000);
    EXPECT_EQ(column(number, QStringLiteral("YuanZhi")).toDouble(), 12000);
    EXPECT_EQ(column(number, QStringLiteral("CunFangDD")).toString(), QStringLiteral("二号库"));
    EXPECT_EQ(column(number, QStringLiteral("PingZhengHao")).toInt(), 7);
}

// Another workstation's depreciation run reaches the card between its load and its save.
TEST_P(AssetCardStoreTest, ARunBetweenLoadAndSaveRefusesTheSave)
{
    AssetCardStore store(db());
    const QString number = store.add(card(), QStringLiteral("演示")).value;
    const LoadedAssetCard loaded = *store.load(number);
    auto other = site().connect(accountName());
    qm::testing::locked(*other).execute(
        QStringLiteral("UPDATE GDZCDJB SET LeiJiZJ = 190, JingZhi = 11810, RZYiTiZJQJS = 1, ZheJiuRQ = ? "
                       "WHERE BianHao = ?"),
        {QDate(2024, 5, 31), number});
    qm::testing::locked(*other).execute(QStringLiteral("INSERT INTO GDZCzhejiu (BianHao, ZheJiuRQ, ZheJiuJE) VALUES (?, ?, 190)"),
                                        {number, QDate(2024, 5, 31)});
    AssetCard edited = loaded.card;
    edited.name = QStringLiteral("改名");
    const common::StoreResult refused = store.save(edited, loaded, QStringLiteral("演示"));
    EXPECT_FALSE(refused) << "saved over the run";
    EXPECT_EQ(refused.message, QStringLiteral("编号 [00000001] 的固定资产已被修改，请重新打开。"));
    EXPECT_EQ(column(number, QStringLiteral("Name")).toString(), QStringLiteral("车床"));
    EXPECT_EQ(column(number, QStringLiteral("LeiJiZJ")).toDouble(), 190);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCsybm WHERE BianHao = ?"), {number}), 2);

    // Reopened, the card's entry is fixed and the save goes through without it.
    const LoadedAssetCard reloaded = *store.load(number);
    EXPECT_TRUE(reloaded.hasDepreciation);
    AssetCard renamed = reloaded.card;
    renamed.name = QStringLiteral("改名");
    ASSERT_TRUE(store.save(renamed, reloaded, QStringLiteral("演示")));
    EXPECT_EQ(column(number, QStringLiteral("Name")).toString(), QStringLiteral("改名"));
}

TEST_P(AssetCardStoreTest, AFailureOnTheSecondShareWritesNothing)
{
    AssetCardStore store(db());
    AssetCard twice = card();
    twice.departments = {{3, QStringLiteral("销售部"), ShareNumber::of(QStringLiteral("50"))},
                         {3, QStringLiteral("销售部"), ShareNumber::of(QStringLiteral("50"))}};
    EXPECT_ANY_THROW(store.add(twice, QStringLiteral("演示")));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCDJB")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCsybm")), 0);

    const QString number = store.add(card(), QStringLiteral("演示")).value;
    const LoadedAssetCard loaded = *store.load(number);
    twice.name = QStringLiteral("改名");
    EXPECT_ANY_THROW(store.save(twice, loaded, QStringLiteral("演示")));
    EXPECT_EQ(column(number, QStringLiteral("Name")).toString(), QStringLiteral("车床"));
    EXPECT_EQ(store.load(number)->card.departments, card().departments);
}

TEST_P(AssetCardStoreTest, AGoneCardIsNotSaved)
{
    AssetCardStore store(db());
    const QString number = store.add(card(), QStringLiteral("演示")).value;
    const LoadedAssetCard loaded = *store.load(number);
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM GDZCDJB"));
    const common::StoreResult refused = store.save(loaded.card, loaded, QStringLiteral("演示"));
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.message, QStringLiteral("00000001 编号记录不存在,请检查！"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCsybm")), 2) << "the shares of the gone card stay as they were";
}

TEST_P(AssetCardStoreTest, SharesReadBackExactly)
{
    AssetCardStore store(db());
    AssetCard thirds = card();
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO BMHS_ID (ID, Name) VALUES (5, '财务部')"));
    thirds.departments = {{3, QStringLiteral("销售部"), ShareNumber::of(QStringLiteral("33.3"))},
                          {4, QStringLiteral("生产部"), ShareNumber::of(QStringLiteral("33.3"))},
                          {5, QStringLiteral("财务部"), ShareNumber::of(QStringLiteral("33.4"))}};
    const QString number = store.add(thirds, QStringLiteral("演示")).value;
    DepartmentShares shares;
    shares.setRows(store.load(number)->card.departments);
    EXPECT_EQ(shares.total(), ShareNumber::full());
    EXPECT_EQ(shares.total().plainText(), QStringLiteral("100"));
}

QM_INSTANTIATE_ENGINES(AssetCardStoreTest);

} // namespace
} // namespace qm::assets
