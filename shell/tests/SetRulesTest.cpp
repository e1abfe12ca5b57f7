// What the account-set dialogs, the finance bar's checks and the business entry keys decide,
// on a real database.

#include "ShellFixture.h"
#include "platform/testing/LockedWrites.h"

#include "core/JiaMiMod.h"
#include "core/SiteOptions.h"
#include "platform/settings/UserSettings.h"
#include "shell/AccountSetStore.h"
#include "shell/CompanyStore.h"
#include "shell/DocumentEntryChoice.h"
#include "shell/PerSetSettings.h"
#include "shell/PeriodChecks.h"
#include "shell/ShellSettings.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::shell;

namespace {

class SetRulesTest : public test::SignedInTest {
protected:
    void period(const QVariant& opened, const QVariant& openMonth, const QVariant& closedMonth)
    {
        qm::testing::locked(account()).execute(QStringLiteral("DELETE FROM JZOption"));
        qm::testing::locked(account()).execute(
            QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM, JieZhangM) VALUES (?, ?, ?)"),
            {opened, openMonth, closedMonth});
    }
    void voucher(int autoNum, int cerId, const QDate& date, int postedToLedger)
    {
        qm::testing::locked(account()).execute(
            QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, JiZZFlag) VALUES (?, ?, ?, ?)"),
            {autoNum, cerId, date, postedToLedger});
    }
    void billType(const QString& code, int type)
    {
        qm::testing::locked(account()).execute(
            QStringLiteral("INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Detail, Type) "
                           "VALUES (?, ?, ?, ?, 1, ?)"),
            {code, code, code, code, type});
    }
    void mayMake(const QString& user, const QString& code, int preferred)
    {
        qm::testing::locked(account()).execute(
            QStringLiteral("INSERT INTO PJlxQX (AccountID, PJlx, PJlxName, iswl, LX) VALUES (?, ?, ?, ?, 0)"),
            {user, code, code, preferred});
    }
};

const QVariant kNull = QVariant(QMetaType(QMetaType::Int));

} // namespace

TEST_P(SetRulesTest, TheSetListFollowsTheRightsRowsAndLeavesOutTheCurrentSet)
{
    for (const QString& set : {QStringLiteral("甲公司"), QStringLiteral("乙公司"), QStringLiteral("丙公司")})
        qm::testing::locked(central()).execute(QStringLiteral("INSERT INTO ZT (ZTName, ZTDataBase, KJZG) VALUES (?, ?, 'zhao')"),
                                               {set, set});
    test::grant(central(), QStringLiteral("Wang"), QStringLiteral("乙公司"),
                {QStringLiteral("凭证录入"), QStringLiteral("记账")});
    test::grant(central(), QStringLiteral("wang"), QStringLiteral("甲公司"), {QStringLiteral("凭证录入")});
    test::grant(central(), QStringLiteral("li"), QStringLiteral("丙公司"), {QStringLiteral("凭证录入")});
    // A rights row for a set that is not registered offers nothing.
    test::grant(central(), QStringLiteral("wang"), QStringLiteral("丁公司"), {QStringLiteral("凭证录入")});

    EXPECT_EQ(AccountSetStore::listSets(central(), QStringLiteral("wang "), QString()),
              (QStringList{QStringLiteral("乙公司"), QStringLiteral("甲公司")}));
    EXPECT_EQ(AccountSetStore::listSets(central(), QStringLiteral("WANG"), QStringLiteral("甲公司")),
              QStringList{QStringLiteral("乙公司")});
    EXPECT_TRUE(AccountSetStore::listSets(central(), QStringLiteral("zhao"), QString()).isEmpty());
}

TEST_P(SetRulesTest, TheBusinessDateLiesWithinTheBookYear)
{
    // The seeded row of a new set: opening month chosen, books not opened.
    EXPECT_EQ(AccountSetStore::openingDate(account()), std::nullopt);
    EXPECT_EQ(AccountSetStore::openingText(std::nullopt), QStringLiteral("本帐套未建账"));
    const QDate today(2025, 7, 9);
    EXPECT_EQ(AccountSetStore::defaultDate(std::nullopt, today, false), QDate(2025, 7, 1));
    EXPECT_TRUE(AccountSetStore::dateBoundsMessage(kSet, QStringLiteral("本帐套未建账"), QDate(1999, 1, 1)).isEmpty());

    period(QDate(2024, 3, 15), 3, kNull);
    const auto opening = AccountSetStore::openingDate(account());
    ASSERT_EQ(opening, QDate(2024, 3, 15));
    const QString shown = AccountSetStore::openingText(opening);
    EXPECT_EQ(shown, QStringLiteral("2024-03-15"));
    EXPECT_EQ(AccountSetStore::defaultDate(opening, today, false), QDate(2024, 7, 9));
    EXPECT_EQ(AccountSetStore::defaultDate(opening, today, true), QDate(2024, 12, 31));
    // 29 February of a leap year has no day in 2023: the picker keeps its date.
    EXPECT_FALSE(AccountSetStore::defaultDate(QDate(2023, 1, 1), QDate(2024, 2, 29), false).isValid());

    const QString range = QStringLiteral("\n日期必须位于 [ 2024-03-15 至 2024-12-31 ] 之间");
    const struct {
        const char* name;
        QDate date;
        QString message;
    } cases[] = {
        {"opening day", QDate(2024, 3, 15), {}},
        {"year end", QDate(2024, 12, 31), {}},
        {"day before", QDate(2024, 3, 14), QStringLiteral("登录日期与<甲公司>帐套日期不相符！") + range},
        {"next year", QDate(2025, 1, 1), QStringLiteral("登录日期与<甲公司>帐套年度不相符！") + range},
        {"year before, later day", QDate(2023, 6, 1), QStringLiteral("登录日期与<甲公司>帐套年度不相符！") + range},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccountSetStore::dateBoundsMessage(QStringLiteral(" 甲公司 "), shown, c.date), c.message) << c.name;
}

TEST_P(SetRulesTest, TheCompanyComesFromItsRow)
{
    qm::testing::locked(account()).execute(
        QStringLiteral("UPDATE DWXX SET Name = '  甲有限公司 ', ShortName = ' 甲 ', ZZShuiLv = 0.13"));
    const CompanyInfo company = AccountSetStore::company(account());
    EXPECT_EQ(company.name, QStringLiteral("甲有限公司"));
    EXPECT_EQ(company.shortName, QStringLiteral("甲"));
    EXPECT_DOUBLE_EQ(company.vatRate, 0.13);

    QStringList fields;
    for (int i = 0; i < 11; ++i)
        fields << QStringLiteral(" 值%1 ").arg(i);
    const auto shown = CompanyStore::read(account());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(CompanyStore::write(account(), *shown, fields, 0.17));
    const auto record = CompanyStore::read(account());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->fields.value(0), QStringLiteral("值0"));
    EXPECT_EQ(record->fields.value(10), QStringLiteral("值10"));
    EXPECT_EQ(record->vatRate, QStringLiteral("0.17"));

    // Without a row there is no company, and writing over the row as it was read adds none.
    qm::testing::locked(account()).execute(QStringLiteral("DELETE FROM DWXX"));
    EXPECT_EQ(AccountSetStore::company(account()).name, QStringLiteral("无用户信息!"));
    EXPECT_FALSE(CompanyStore::write(account(), *record, fields, 0.17));
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT count(*) FROM DWXX")).toInt(), 0);
}

TEST_P(SetRulesTest, AccountSummaryAndMonthEndOpenOnlyInTheOpenMonth)
{
    const auto summary = [this](int month) { return PeriodChecks::accountSummary(account(), QDate(2024, month, 10)).text; };
    period(kNull, 1, kNull);
    EXPECT_EQ(summary(1), QStringLiteral("建帐参数不正确,请确认是否已经正确建账!"));
    EXPECT_EQ(PeriodChecks::monthEnd(account(), QDate(2024, 1, 10)).text, QStringLiteral("未建账,不能进行月结!"));

    period(QDate(2024, 3, 1), 3, kNull);
    EXPECT_EQ(summary(3), QString());
    EXPECT_EQ(summary(4), QStringLiteral("上月未结账!"));
    EXPECT_EQ(summary(2), QStringLiteral("本月已结账!"));
    EXPECT_FALSE(PeriodChecks::accountSummary(account(), QDate(2024, 4, 1)).warning);
    period(QDate(2024, 3, 1), 3, 12);
    EXPECT_EQ(summary(12), QStringLiteral("本月已结账!"));

    period(QDate(2024, 3, 1), 3, 4);
    EXPECT_EQ(summary(5), QString());
    // Vouchers numbered 0 or below, and those of other months, do not hold the closing up.
    voucher(1, 0, QDate(2024, 5, 3), 0);
    voucher(2, 4, QDate(2024, 4, 30), 0);
    voucher(3, 1, QDate(2024, 5, 31), 1);
    EXPECT_EQ(PeriodChecks::monthEnd(account(), QDate(2024, 5, 20)).text, QString());
    voucher(4, 2, QDate(2024, 5, 31), 0);
    EXPECT_EQ(PeriodChecks::monthEnd(account(), QDate(2024, 5, 20)).text, QStringLiteral("本月存在未记总账凭证!"));
    qm::testing::locked(account()).execute(QStringLiteral("DELETE FROM JZOption"));
    EXPECT_EQ(PeriodChecks::monthEnd(account(), QDate(2024, 6, 1)).text, QStringLiteral("未正确建账,不能进行月结!"));
    EXPECT_EQ(summary(6), QStringLiteral("建帐参数不正确,请确认是否已经正确建账!"));
}

TEST_P(SetRulesTest, AnEntryKeyStartsWithThePresetTheDefaultOrAPick)
{
    billType(QStringLiteral("0001"), 1);
    billType(QStringLiteral("0002"), 1);
    billType(QStringLiteral("0003"), 4);
    billType(QStringLiteral("0004"), 5);
    const EntryKind& sales = *DocumentEntryChoice::kindOf(QStringLiteral("mnuYSDch"));
    const EntryKind& payments = *DocumentEntryChoice::kindOf(QStringLiteral("mnuTKSQch"));
    const EntryKind& receipts = *DocumentEntryChoice::kindOf(QStringLiteral("mnuSKDch"));
    const auto decide = [this](const EntryKind& kind, const QString& preset = {}) {
        return DocumentEntryChoice::decide(account(), kind, QStringLiteral("Wang"), preset);
    };

    EntryDecision d = decide(sales);
    EXPECT_EQ(d.way, EntryDecision::Way::Refuse);
    EXPECT_EQ(d.message, QStringLiteral("您当前还没有应收类单据可录入！"));
    // A preset is taken as it is, whatever its class.
    d = decide(sales, QStringLiteral("0003"));
    EXPECT_EQ(d.way, EntryDecision::Way::Preset);
    EXPECT_EQ(d.code, QStringLiteral("0003"));

    mayMake(QStringLiteral("wang"), QStringLiteral("0002"), 0);
    d = decide(sales);
    EXPECT_EQ(d.way, EntryDecision::Way::Pick);
    EXPECT_EQ(d.code, QStringLiteral("0002"));
    mayMake(QStringLiteral("wang"), QStringLiteral("0001"), 1);
    d = decide(sales);
    EXPECT_EQ(d.way, EntryDecision::Way::Default);
    EXPECT_EQ(d.code, QStringLiteral("0001"));

    // Payments take both payment classes; receipts none of these.
    mayMake(QStringLiteral("wang"), QStringLiteral("0004"), 1);
    EXPECT_EQ(decide(payments).code, QStringLiteral("0004"));
    EXPECT_EQ(decide(receipts).message, QStringLiteral("您当前还没有收款类单据可录入！"));
    EXPECT_EQ(DocumentEntryChoice::keyForClassName(QStringLiteral("其他")), QStringLiteral("mnuFKDch"));
    EXPECT_EQ(DocumentEntryChoice::keyForClassName(QStringLiteral("杂项")), QString());
}

TEST_P(SetRulesTest, PerSetSettingsMakeTheOutsideSourceAndTheSwitches)
{
    gUidPwd = QStringLiteral("sa;pwd=set-secret");
    PerSetSettings::load(kSet);
    EXPECT_EQ(gWBObjString, QStringLiteral("Ferrowick.clsCostmer"));
    EXPECT_EQ(gWBConnStr, QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=;Persist Security Info=False"));
    EXPECT_EQ(gSJHMLen, 7);
    EXPECT_TRUE(gSJQRsk);
    EXPECT_EQ(gHpDaoQiJG, 0);

    saveAppSetting(kSet, QStringLiteral("DataType"), QStringLiteral("1"));
    saveAppSetting(kSet, QStringLiteral("DataPath/Server"), QStringLiteral("db.example"));
    saveAppSetting(kSet, QStringLiteral("DataTable"), QStringLiteral("outside"));
    // Without a stored user the user is "0".
    PerSetSettings::load(kSet);
    EXPECT_EQ(gWBConnStr, QStringLiteral("driver={sql server};database=outside;uid=0;pwd=;server=db.example"));
    // User and password both empty: the set's own credential.
    saveAppSetting(kSet, QStringLiteral("DataUser"), QString());
    PerSetSettings::load(kSet);
    EXPECT_EQ(gWBConnStr, QStringLiteral("driver={sql server};database=outside;uid=sa;pwd=set-secret;server=db.example"));
    // The password is stored scrambled under the site's key.
    saveAppSetting(kSet, QStringLiteral("DataUser"), QStringLiteral("reader"));
    saveAppSetting(kSet, QStringLiteral("DataPassword"),
                   core::JiaMiMod::ScrambleText(core::SiteOptions::load().scramblerKey, QStringLiteral("p@ss")));
    saveAppSetting(kSet, QStringLiteral("hp_DaoQiJG"), QStringLiteral("15"));
    saveAppSetting(kSet, QStringLiteral("def_SJHM_Len"), QStringLiteral("abc"));
    saveAppSetting(kSet, QStringLiteral("def_SJQR_sk"), QStringLiteral("False"));
    PerSetSettings::load(kSet);
    EXPECT_EQ(gWBConnStr, QStringLiteral("driver={sql server};database=outside;uid=reader;pwd=p@ss;server=db.example"));
    EXPECT_EQ(gHpDaoQiJG, 15);
    EXPECT_EQ(gSJHMLen, 7);
    EXPECT_FALSE(gSJQRsk);
    settings::deleteSetting(kApplicationTitle, kSet);

    const struct {
        const char* text;
        bool value;
    } truths[] = {{"1", true}, {"-1", true}, {"True", true}, {"0", false}, {"False", false}, {"yes", true}, {"", true}};
    for (const auto& t : truths)
        EXPECT_EQ(PerSetSettings::truthValue(QString::fromLatin1(t.text), true), t.value) << t.text;
}

QM_INSTANTIATE_ENGINES(SetRulesTest);
