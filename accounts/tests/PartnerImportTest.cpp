/*
 * Tests the import of partners from an outside database, from reading its customer table to
 * writing the register IDWldw. A partner type in InCostmer names the table and its two columns,
 * PartnerTypes reads them through the component, and PartnerImportRun stores the rows one by one
 * until it ends. SetUp() must open the outside source before rows() can read. The tests cover
 * order and trimming, rejected table and column names, the ways a run ends or goes on after a
 * failure, and the upkeep of partner types.
 */
#include "accounts/partners/CustomerDataComponent.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/partners/PartnerImport.h"
#include "accounts/tests/AccountsFixture.h"
#include "core/OutsideSource.h"

#include "platform/db/DbError.h"
#include "platform/db/SiteSettings.h"

#include <QScopeGuard>

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;
using qm::accounts::testing::collect;

namespace {

// An outside source with a table of customers, read through the installation's component as the
// partner type "客户".
class PartnerImportTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        // The site settings are shared by the whole process, so the former ones are kept here and
        // put back in TearDown().
        m_previousSite = db::SiteSettings::current();
        db::SiteSettings::setCurrent(site().settings());
        m_outside = openOtherSet(QStringLiteral("outside"), false);
        qm::testing::locked(*m_outside).execute(QStringLiteral("CREATE TABLE KeHu (KHDM VARCHAR(20), KHMC VARCHAR(100))"));
        // The rows are stored out of code order, and the first has trailing spaces in code and
        // name. This lets the tests see sorting, trimming and the change to capitals.
        for (const auto& [code, name] : {std::pair{"hd01  ", "华东公司 "},
                                         {"bf02", "北方公司"},
                                         {"xn03", "西南公司"},
                                         {"xb04", "西北公司"},
                                         {"db05", "东北公司"}})
            qm::testing::locked(*m_outside)
                .execute(QStringLiteral("INSERT INTO KeHu (KHDM, KHMC) VALUES (?, ?)"),
                         {QString::fromUtf8(code), QString::fromUtf8(name)});
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO InCostmer VALUES ('客户', 'KeHu', 'KHDM', 'KHMC')"));
        // Spaces around the identifier and different letter case must not keep the component from
        // being found.
        m_component = CustomerDataComponents::create(QStringLiteral(" ferrowick.CLSCOSTMER "));
        QString source = core::OutsideSource::textOf(*m_outside, site().settings());
        m_component->OpenSource(source);
    }
    void TearDown() override
    {
        // The component reads from the outside source, so it is released before the connection,
        // and both go before the site settings are put back.
        m_component.reset();
        m_outside.reset();
        db::SiteSettings::setCurrent(m_previousSite);
        AccountsTest::TearDown();
    }

    // A refused read comes back as an empty list here. Tests that expect a refusal call read()
    // themselves to tell it apart from a table without rows.
    QVector<OutsidePartner> rows()
    {
        const auto read = PartnerTypes(db()).read(*m_component, QStringLiteral("客户"));
        return read ? *read : QVector<OutsidePartner>{};
    }
    // Imports from `first` on, as the run of consecutive rows does.
    PartnerImportRun run(const QVector<OutsidePartner>& list, int first = 0)
    {
        // The name of the first row goes into the log as the start of the run. The list needs an
        // entry at `first`, since at() does not allow an index out of range.
        PartnerImportRun r(db(), list.at(first).name);
        for (int i = first; i < list.size() && !r.ended(); ++i)
            r.importRow(list.at(i));
        return r;
    }

    db::SiteSettings m_previousSite;
    std::unique_ptr<db::Connection> m_outside;
    std::unique_ptr<CustomerDataComponent> m_component;
};

} // namespace

TEST_P(PartnerImportTest, TheComponentReadsCodesAndNamesOfAPartnerType)
{
    const QVector<OutsidePartner> list = rows();
    ASSERT_EQ(list.size(), 5);
    // Rows arrive sorted by code, BF02, DB05, HD01, XB04, XN03, and not in the order they were
    // stored.
    EXPECT_EQ(list.at(0).code, QStringLiteral("BF02"));
    EXPECT_EQ(list.at(0).name, QStringLiteral("北方公司"));
    EXPECT_EQ(list.at(4).code, QStringLiteral("XN03"));
    EXPECT_EQ(list.at(2).name, QStringLiteral("华东公司")) << "names trimmed";
    EXPECT_EQ(list.at(2).code, QStringLiteral("HD01"));

    EXPECT_FALSE(PartnerTypes(db()).read(*m_component, QStringLiteral("供应商"))) << "an unknown type reads nothing";
}

// Table and column names cannot be bound as statement parameters, so they have to match names the
// source really has. The cases try added statements, a closing quote, a UNION, an unknown column,
// a table that is not in the source and an empty name.
TEST_P(PartnerImportTest, TableAndFieldNamesMustNameRealColumnsOfTheSource)
{
    struct Case {
        const char* name;
        const char* table;
        const char* code;
        const char* field;
    };
    const Case cases[] = {
        {"statement in the table", "KeHu; DROP TABLE KeHu", "KHDM", "KHMC"},
        {"quote in the table", "KeHu\" WHERE 1=1 --", "KHDM", "KHMC"},
        {"expression as a field", "KeHu", "KHDM", "KHMC) AS NR FROM KeHu UNION SELECT Name, Name FROM IDWldw --"},
        {"unknown field", "KeHu", "KHDM", "DiZhi"},
        {"table of another database", "IDWldw", "ID", "Name"},
        {"empty field", "KeHu", "", "KHMC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Changes the stored partner type itself, because read() takes the names from there. There
        // is only one row, so no WHERE is needed.
        qm::testing::locked(db()).execute(
            QStringLiteral("UPDATE InCostmer SET TablName = ?, FildName_ZJM = ?, FildName_MingCheng = ?"),
            {QString::fromUtf8(c.table), QString::fromUtf8(c.code), QString::fromUtf8(c.field)});
        EXPECT_FALSE(PartnerTypes(db()).read(*m_component, QStringLiteral("客户")));
    }
    // All five rows are still there, so the DROP TABLE in the first case was never carried out.
    EXPECT_EQ(m_outside->scalar(QStringLiteral("SELECT count(*) FROM KeHu")).toInt(), 5);
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE InCostmer SET TablName = 'kehu', FildName_ZJM = 'khdm', FildName_MingCheng = 'KhMc'"));
    EXPECT_EQ(rows().size(), 5) << "names match whatever their letter case";
}

// The message has to contain both the identifier that failed and the default one, so that the user
// can see what to enter instead.
TEST_P(PartnerImportTest, AnUnknownIdentifierIsNamedInTheFailure)
{
    try {
        CustomerDataComponents::create(QStringLiteral("Other.clsCostmer"));
        FAIL() << "created";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), 429);
        EXPECT_TRUE(e.description().contains(QStringLiteral("Other.clsCostmer"))) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(CustomerDataComponents::kDefaultIdentifier));
    }
}

TEST_P(PartnerImportTest, ARunStopsAtTheFirstNameTheRegisterHas)
{
    QVector<OutsidePartner> list = rows(); // 北方 东北 华东 西北 西南 in code order
    // The third row of the run is already registered under code 3. The two rows before it
    // therefore receive 4 and 5, and the run ends with three partners in the register.
    addPartner(3, QStringLiteral("华东公司"));
    const PartnerImportRun r = run(list);
    EXPECT_EQ(r.count(), 2);
    EXPECT_TRUE(r.ended());
    EXPECT_EQ(r.log(), QStringLiteral("本次导入从<北方公司>开始，已成功导入共:2条\n到：<华东公司> 已经存在，结束。"));
    EXPECT_EQ(r.message(), QStringLiteral("发现名称 <华东公司> 已经存在! 终止导入"));
    EXPECT_EQ(text(QStringLiteral("SELECT Name || '|' || Zjm FROM IDWldw WHERE ID = 4")), QStringLiteral("北方公司|BF02"));
    EXPECT_EQ(text(QStringLiteral("SELECT Name FROM IDWldw WHERE ID = 5")), QStringLiteral("东北公司"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM IDWldw")), 3) << "the rows after the stop stay unread";

    // Starting at 华东公司 itself, the run stops on its first row. The log then says that nothing was
    // imported instead of giving a count of 0.
    const PartnerImportRun none = run(list, 2);
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(none.log(), QStringLiteral("本次导入从<华东公司>开始，\n到：<华东公司> 已经存在，结束。本次没有导入任何单位。"));
}

TEST_P(PartnerImportTest, ARunOfNewNamesTakesConsecutiveCodes)
{
    QVector<OutsidePartner> list = rows();
    // The nameless row goes in before the last one, so 西南公司 is not reached and four partners are
    // imported.
    list.insert(4, {QStringLiteral("X"), QString()});
    const PartnerImportRun r = run(list);
    EXPECT_EQ(r.count(), 4) << "a row without a name ends the run silently";
    EXPECT_TRUE(r.message().isEmpty());
    EXPECT_EQ(r.log(), QStringLiteral("本次导入从<北方公司>开始，已成功导入共:4条"));
    EXPECT_EQ(count(QStringLiteral("SELECT max(ID) FROM IDWldw")), 4);
    // imported() keeps the last partner that was stored and is not overwritten by the row that
    // ended the run.
    EXPECT_EQ(r.imported().name, QStringLiteral("西北公司"));
}

TEST_P(PartnerImportTest, ARefusedInsertEndsTheRunAndSaysSo)
{
    // Leaves exactly one free code, kMaxCode, for 北方公司. The next row would need a code above the
    // limit and is refused, which ends the run, unlike the database failure in the next test.
    addPartner(PartnerRegister::kMaxCode - 1, QStringLiteral("最后一家"));
    const PartnerImportRun r = run(rows());
    EXPECT_EQ(r.count(), 1);
    EXPECT_TRUE(r.ended());
    EXPECT_EQ(r.log(), QStringLiteral("本次导入从<北方公司>开始，已成功导入共:1条\n到：<东北公司> 导入失败，结束。"));
    EXPECT_FALSE(r.message().isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM IDWldw")), 2);
}

// The failing row is counted neither as imported nor as the end of the run: five outcomes, four
// imports, and the failure gets its own line in the log.
TEST_P(PartnerImportTest, ADatabaseFailureOnOneRowIsReportedAndTheRunGoesOn)
{
    // The database refuses 华东公司, the third row of the run.
    if (db().engine() == db::Engine::Sqlite) {
        // RAISE(ABORT) cancels the insert and passes the text on, which the test looks for in the
        // message.
        qm::testing::locked(db()).execute(
            QStringLiteral("CREATE TRIGGER RefusePartner BEFORE INSERT ON IDWldw WHEN NEW.Name = '华东公司' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    } else {
        // PostgreSQL needs the function before a trigger can call it. Quotes are doubled because
        // the function body is itself a quoted string.
        qm::testing::locked(db()).execute(QStringLiteral("CREATE FUNCTION RefusePartner() RETURNS trigger LANGUAGE plpgsql AS "
                                                         "'BEGIN RAISE EXCEPTION ''refused''; END'"));
        qm::testing::locked(db()).execute(QStringLiteral("CREATE TRIGGER RefusePartner BEFORE INSERT ON IDWldw FOR EACH ROW "
                                                         "WHEN (NEW.Name = '华东公司') EXECUTE FUNCTION RefusePartner()"));
    }
    const QVector<OutsidePartner> list = rows(); // 北方 东北 华东 西北 西南
    PartnerImportRun r(db(), list.at(0).name);
    QVector<PartnerImportRun::Outcome> outcomes;
    for (int i = 0; i < list.size() && !r.ended(); ++i) {
        outcomes << r.importRow(list.at(i));
        if (i == 2) {
            // Looked at right after the third row, before later rows are imported.
            EXPECT_TRUE(r.message().contains(QStringLiteral("refused"))) << r.message().toStdString();
        }
    }
    EXPECT_EQ(outcomes.at(2), PartnerImportRun::Outcome::Failed);
    EXPECT_EQ(outcomes.size(), 5) << "the run goes on after the failed row";
    EXPECT_EQ(r.count(), 4);
    EXPECT_EQ(r.log(), QStringLiteral("本次导入从<北方公司>开始，已成功导入共:4条\n<华东公司> 导入失败。"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM IDWldw")), 4);
    // An error in PostgreSQL blocks the open transaction until it is rolled back, so these two
    // later names show that the failure stayed limited to its own row.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM IDWldw WHERE Name IN ('西北公司', '西南公司')")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM IDWldw WHERE Name = '华东公司'")), 0);
}

// The name is the key, so a second empty row is a duplicate, and saving needs the old entry to
// find the row it replaces. The new name is stored trimmed.
TEST_P(PartnerImportTest, PartnerTypesAreKeyedByTheirName)
{
    PartnerTypes types(db());
    types.addEmpty();
    try {
        types.addEmpty();
        FAIL() << "a second empty row was taken";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(isDuplicateRow(e)) << e.number();
    }
    EXPECT_TRUE(types.save(types.find(QString()).value(),
                           {QStringLiteral(" 供应商 "), QStringLiteral("GYS"), QStringLiteral("DM"), QStringLiteral("MC")}));
    EXPECT_EQ(collect(types.all(), &PartnerType::userLB), (QStringList{QStringLiteral("供应商"), QStringLiteral("客户")}));
    EXPECT_EQ(types.save({QStringLiteral("无此类"), {}, {}, {}}, {}).message, QStringLiteral("此 无此类 不存在"));
    // Holds a copy of the entry, so the same type can be passed to remove() again after its row is
    // gone, which must give a message instead of passing as a success.
    const PartnerType shown = *types.find(QStringLiteral("供应商"));
    EXPECT_TRUE(types.remove(shown));
    EXPECT_EQ(types.remove(shown).message, QStringLiteral("此类别已经不存在，请退出以便刷新数据！"));
}

QM_INSTANTIATE_ENGINES(PartnerImportTest);
