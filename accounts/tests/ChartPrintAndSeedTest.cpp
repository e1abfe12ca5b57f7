/*
 * Checks the rows prepared for printing the chart of accounts, and the standard chart installed
 * into a set of books. Print rows are built from the stored accounts: names are indented by level,
 * partner numbers are replaced by partner names, and a scope narrows the selection. The seeding
 * test installs the chart twice and then checks its accounts against the rules for codes and
 * classes.
 */
#include "accounts/chart/ChartPrintSource.h"
#include "accounts/chart/ChartStore.h"
#include "accounts/chart/SmallEnterpriseChart.h"
#include "accounts/common/AccountCode.h"
#include "accounts/tests/AccountsFixture.h"

using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;

namespace {
class ChartPrintAndSeedTest : public AccountsTest {};
} // namespace

TEST_P(ChartPrintAndSeedTest, PrintRowsIndentNamesAndShowPartners)
{
    addAccount({QStringLiteral("1002"), QStringLiteral("银行存款"), false});
    addAccount({QStringLiteral("1002-1"), QStringLiteral("工商银行"), false});
    addAccount({QStringLiteral("1002-1-1"), QStringLiteral("基本户")});
    addAccount({QStringLiteral("1122"), QStringLiteral("应收账款"), false, 0, true});
    addPartner(7, QStringLiteral("华东公司"));
    // A partner sub-account stores the partner's number as its name. 7 is found and printed as
    // 华东公司; 8 has no partner, so the number itself is printed.
    addAccount({QStringLiteral("1122-1"), QStringLiteral("7"), true, 0, true});
    addAccount({QStringLiteral("1122-2"), QStringLiteral("8"), true, 0, true});
    addAccount({QStringLiteral("6001"), QStringLiteral("无类科目"), true, 9});

    ChartPrintSource source(db());
    const QVector<ChartPrintRow> all = source.rows(ChartPrintSource::All, {});
    ASSERT_EQ(all.size(), 6); // the account without a class is neither printed nor counted
    EXPECT_EQ(all.at(0).typeName, QStringLiteral("资产类"));
    EXPECT_EQ(all.at(0).name, QStringLiteral("银行存款"));
    // The indent is two blanks for each level below the first: 1002-1-1 is on level 3 and gets
    // four.
    EXPECT_EQ(all.at(2).name, QStringLiteral("    基本户"));
    EXPECT_EQ(all.at(2).layering, 3);
    EXPECT_EQ(all.at(4).name, QStringLiteral("  华东公司"));
    EXPECT_EQ(all.at(5).name, QStringLiteral("  8"));
    EXPECT_EQ(all.at(0).surDir, QStringLiteral("借"));
    // The scope takes in the account itself and everything below it: 1002, 1002-1 and 1002-1-1.
    EXPECT_EQ(source.rows(ChartPrintSource::Cate, QStringLiteral("1002")).size(), 3);
    EXPECT_EQ(source.rows(ChartPrintSource::Class, QStringLiteral("2")).size(), 0);

    // A page holds 40 rows, so the 41st starts a second one, and an empty selection has no pages
    // at all.
    EXPECT_EQ(ChartPrintSource::pageCount(40), 1);
    EXPECT_EQ(ChartPrintSource::pageCount(41), 2);
    EXPECT_EQ(ChartPrintSource::pageCount(0), 0);
    // The total comes first and the page number second; swapping them would still compile.
    EXPECT_EQ(ChartPrintSource::pageLine(2, 1), QStringLiteral("本表   共 2 页  第 1 页"));
}

TEST_P(ChartPrintAndSeedTest, SmallEnterpriseChartSeedsFirstLevelAccounts)
{
    const int added = SmallEnterpriseChart::install(db());
    EXPECT_EQ(added, SmallEnterpriseChart::accounts().size());
    EXPECT_EQ(SmallEnterpriseChart::install(db()), 0); // a second run adds nothing

    ChartStore chart(db());
    for (const AccountClass& c : chart.classes())
        EXPECT_FALSE(chart.firstLevelAccounts(c.id).isEmpty()) << c.name.toStdString();
    for (const StandardAccount& a : SmallEnterpriseChart::accounts()) {
        const QString code = QString::fromLatin1(a.code);
        EXPECT_TRUE(AccountCode::isValidFirstLevel(code)) << a.code;
        // The class must equal the first digit of the code, so 1602 belongs to class 1.
        EXPECT_EQ(a.classId, code.left(1).toInt()) << a.code;
    }
    // The balance side does not simply follow the class: 1602 is on the credit side, although its
    // class also holds accounts such as 1002.
    EXPECT_EQ(text(QStringLiteral("SELECT SurDir FROM Category WHERE Code = '1602'")), QStringLiteral("贷"));
    EXPECT_EQ(text(QStringLiteral("SELECT SurDir FROM Category WHERE Code = '5602'")), QStringLiteral("借"));
    EXPECT_EQ(text(QStringLiteral("SELECT ZJM FROM Category WHERE Code = '1002'")), QStringLiteral("YHCK"));
    // The helper reads the single number a query returns. Here that is the flag itself, not a
    // number of rows.
    EXPECT_EQ(count(QStringLiteral("SELECT XjRjz FROM Category WHERE Code = '1001'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT yhrjz FROM Category WHERE Code = '1002'")), 1);
    // Every seeded account must be on level 1 and a leaf, so no row may break either condition.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Category WHERE Layering <> 1 OR Detail <> 1")), 0);
}

QM_INSTANTIATE_ENGINES(ChartPrintAndSeedTest);
