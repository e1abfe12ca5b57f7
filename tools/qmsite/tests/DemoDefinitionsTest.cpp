// The demo set's voucher template, automatic transfer and statistical reports, run as a new user
// runs them on a fresh demo site: the vouchers they make pass the audit as they stand, and the
// reports sum the demo's sheets, on both engines.

#include "accounts/AccountProcedures.h"
#include "books/balance/BalanceTableRows.h"
#include "core/Money.h"
#include "core/SignInContext.h"
#include "core/SiteOptions.h"
#include "core/UserStamp.h"
#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/testing/DbTest.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/TestSite.h"
#include "platform/ui/FlexGrid.h"
#include "reports/common/PeriodNames.h"
#include "reports/common/PeriodTexts.h"
#include "reports/common/Prompts.h"
#include "reports/common/ReportDefStore.h"
#include "reports/common/ReportFiles.h"
#include "reports/generate/ReportRun.h"
#include "sumcraft/tests/SumcraftFixture.h"
#include "tools/qmsite/SiteBuilder.h"
#include "tools/qmsite/demo/DemoMonthReports.h"
#include "vouchers/audit/AuditStore.h"
#include "vouchers/audit/VoucherProcedures.h"
#include "vouchers/autovouchers/AutoVoucherEngine.h"
#include "vouchers/common/VoucherMonth.h"
#include "vouchers/common/VoucherPickers.h"
#include "vouchers/formula/FormulaContext.h"
#include "vouchers/sheet/PingZheng.h"
#include "vouchers/templates/FillInCalculation.h"
#include "vouchers/templates/TemplateGrid.h"
#include "vouchers/templates/TemplateStore.h"
#include "vouchers/templates/TemplateVoucher.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace qm {
namespace {

// Picks the cash-flow item a bookkeeper takes for cash drawn for the staff; asks nothing else.
class CashFlowPicker final : public vouchers::VoucherPickers {
public:
    QStringList asked;

    std::optional<accounts::AccountChoice> chooseAccount(const QString&) override { return std::nullopt; }
    std::optional<QString> chooseSummary() override { return std::nullopt; }
    common::QuantityEntry askQuantity(const QString&, const QString&, const QString&) override { return {}; }
    QString askBankBillNumber(const QString&) override { return {}; }
    std::optional<common::ItemChoice> pickSupportItem(const QString& index, const QString& cateCode, const QString&) override
    {
        asked << index + u' ' + cateCode;
        if (index != u"cashrun")
            return std::nullopt;
        const QVariant id = gConn->scalar(QStringLiteral("SELECT cashRunoffID FROM cashrunoffName WHERE cashRunoffName = ?"),
                                          {QStringLiteral("支付给职工以及为职工支付的现金")});
        return common::ItemChoice{id.toString(), QStringLiteral("支付给职工以及为职工支付的现金"), {}};
    }
};

class DemoDefinitionsTest : public ::testing::TestWithParam<db::Engine> {
protected:
    void SetUp() override
    {
        accounts::registerAccountProcedures();
        vouchers::registerVoucherProcedures();
        m_site = std::make_unique<qm::testing::TestSite>(GetParam());
        const QString central = m_site->uniqueName(QStringLiteral("central"));
        tools::SiteBuilder builder(m_site->settings(), m_site->serverConnectionString(), central);
        m_site->track(central);
        m_site->track(QString::fromLatin1(tools::SiteBuilder::kDemoSetDatabase));
        builder.createDemo(QStringLiteral("s3cret-Pw"));
        gConn = m_site->connect(QString::fromLatin1(tools::SiteBuilder::kDemoSetDatabase));
        gUserCode = QString::fromLatin1(tools::SiteBuilder::kDemoUser);
        gUserName = QStringLiteral("演示用户");
        gWorkDate = QDate::currentDate();
    }
    void TearDown() override
    {
        gConn.reset();
        gUserCode.clear();
        gUserName.clear();
        m_site.reset();
    }

    QString setConnectionString() const
    {
        return m_site->connectionString(QString::fromLatin1(tools::SiteBuilder::kDemoSetDatabase));
    }

    // The audit of one voucher as the audit window runs it: the sheet's checks, then the
    // procedures; the messages of a failure.
    QString auditFailure(int autoNum, int cerID)
    {
        qm::testing::ScriptedDialogs dialogs;
        vouchers::PingZheng sheet;
        sheet.SetDisplayCer(autoNum);
        vouchers::AuditResults results;
        results.sheet = sheet.CheckCer();
        if (!results.sheet)
            return dialogs.texts().join(u'|');
        results = vouchers::AuditStore(*gConn).runProcedures(vouchers::VoucherMonth::of(gWorkDate), cerID, results);
        return results.passed() ? QString() : QStringLiteral("the audit procedures refused it");
    }

    std::unique_ptr<qm::testing::TestSite> m_site;
};

// 模板生成凭证 of the demo's template with 2000 typed: the cash-flow items are asked, and the voucher
// passes the audit unedited.
TEST_P(DemoDefinitionsTest, TheDemoTemplatesVoucherPassesItsAudit)
{
    const QVector<vouchers::TemplateLine> stored = vouchers::TemplateStore(*gConn).lines(QStringLiteral("01"));
    ASSERT_EQ(stored.size(), 2);
    ui::FlexGrid grid;
    vouchers::TemplateGrid lines(grid);
    lines.layOut({});
    lines.fill(stored, true);
    grid.setTextMatrix(1, vouchers::tcol::Amount, QStringLiteral("2000"));
    const vouchers::TemplateCalculation computed = vouchers::FillInCalculation(lines).CalculateFormulas({});
    ASSERT_TRUE(computed.totals) << computed.refusals.join(u'|').toStdString();
    std::vector<vouchers::FilledLine> filled = vouchers::filledLines(lines);
    vouchers::TemplateVoucher voucher(*gConn);
    CashFlowPicker picker;
    ASSERT_TRUE(voucher.askItems(filled, picker));
    EXPECT_EQ(picker.asked, (QStringList{QStringLiteral("cashrun 1001"), QStringLiteral("cashrun 1002")}));
    const vouchers::WriteResult written = voucher.add(filled, gWorkDate, 0, {}, core::userStamp(gUserCode, gUserName));
    ASSERT_TRUE(written.written()) << written.result.message.toStdString();
    EXPECT_EQ(auditFailure(written.autoNum, written.cerID), QString());
}

// The demo's 损益结转 carried 5001 and 5401 alone: after the first expense the month-end check
// refused until a transfer was written by hand.
TEST_P(DemoDefinitionsTest, TheDemoTransferCarriesEveryIncomeAndExpenseAccount)
{
    QStringList chart;
    for (db::RowSet rs =
             gConn->query(QStringLiteral("SELECT Code FROM Category WHERE Code LIKE '5%' AND Layering = 1 ORDER BY Code"));
         !rs.eof(); rs.moveNext())
        chart << rs.text(QStringLiteral("Code"));
    QStringList carried;
    for (db::RowSet rs =
             gConn->query(QStringLiteral("SELECT ClassCode FROM AutoCerChild WHERE CerID = '01' AND ClassCode <> '3103' "
                                         "ORDER BY RowID"));
         !rs.eof(); rs.moveNext())
        carried << rs.text(QStringLiteral("ClassCode")).remove(u'*');
    EXPECT_GE(chart.size(), 12);
    EXPECT_EQ(carried, chart);
}

// 自动转账 of the demo's 损益结转, the month's unposted vouchers counted: the revenue of the month
// goes to 本年利润 project by project, and the voucher passes the audit unedited.
TEST_P(DemoDefinitionsTest, TheDemoAutomaticTransferPassesItsAudit)
{
    sumcraft::test::ServerEnvironment server(m_site->settings());
    const vouchers::AutoVoucherEngine::Outcome made = vouchers::AutoVoucherEngine(*gConn, AutoVoucherKind::PeriodEnd)
                                                          .create(QStringLiteral("01"), gWorkDate, true, setConnectionString());
    ASSERT_TRUE(made.written) << made.message.toStdString();
    const int autoNum = gConn->scalar(QStringLiteral("SELECT max(AutoNum) FROM CerGather")).toInt();
    EXPECT_EQ(
        gConn->scalar(QStringLiteral("SELECT sum(Credit_fs) FROM CerDetail WHERE AutoNum = ? AND ClassCate = '3103'"), {autoNum})
            .toDouble(),
        10000.0);
    EXPECT_EQ(auditFailure(autoNum, made.cerID), QString());
}

// 台账生成 of the statistical ledger's group 统计报表, as the report window's generate page runs
// it: the demo's ledger book gives a book of both reports, each summing the demo's audited sheets
// of the month. Before, the reports had no book ("模板册名<请选择模板册名>不存在").
TEST_P(DemoDefinitionsTest, TheDemoLedgersReportsSumItsSheets)
{
    sumcraft::test::ServerEnvironment server(m_site->settings());
    QVector<reports::RunReport> list;
    for (const reports::ReportDefRow& r : reports::ReportDefStore(*gConn).list({3, QStringLiteral("统计报表")}))
        list.push_back({r.name, r.book});
    ASSERT_EQ(list.size(), 2);
    formula::FormulaContext context;
    context.date = gWorkDate;
    context.user = gUserName;
    context.connectionString = setConnectionString();
    qm::testing::ScriptedDialogs dialogs;
    office::Application office;
    reports::ReportRun run(office, context, reports::ReportPaths(core::SiteOptions::load().reportFolder));
    run.setNotice([](const reports::RunNotice& notice) { reports::showNotice(notice, nullptr); });
    const QString dateText = reports::periodTexts(gWorkDate).at(1);
    std::optional<office::Workbook> book = run.run(list, {dateText, {}, false});
    ASSERT_TRUE(book) << dialogs.texts().join(u'|').toStdString();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
    const auto figures = [&](const QString& report, const QString& range) {
        return book->worksheet(reports::PeriodNames::sheetName(report, dateText)).range(range).formulas();
    };
    // 本月数, 本年累计数 (the demo's year has no earlier sheets), 上年同期数.
    EXPECT_EQ(figures(QStringLiteral("产值月报"), QStringLiteral("B4:D5")),
              (QVector<QStringList>{{QStringLiteral("211.75"), QStringLiteral("211.75"), QStringLiteral("200.4")},
                                    {QStringLiteral("530"), QStringLiteral("530"), QStringLiteral("525")}}));
    EXPECT_EQ(figures(QStringLiteral("能源消耗月报"), QStringLiteral("B4:D6")),
              (QVector<QStringList>{{QStringLiteral("21800"), QStringLiteral("21800"), QStringLiteral("21450")},
                                    {QStringLiteral("15260"), QStringLiteral("15260"), QStringLiteral("15015")},
                                    {QStringLiteral("1400.5"), QStringLiteral("1400.5"), QStringLiteral("1415.5")}}));
    book->close();
}

// Last month's monthly reports, generated when the demo is made: 资产负债表 holds that month's
// closing balances and 利润表 its revenue as the balance table gives them, and the work month's
// first run shows those balances as 上月数 (it showed 0, the template having been saved as
// last month's report).
TEST_P(DemoDefinitionsTest, TheDemosLastMonthReportsHoldThatMonthsBalances)
{
    sumcraft::test::ServerEnvironment server(m_site->settings());
    const QString folder = core::SiteOptions::load().reportFolder;
    const QDate month = gWorkDate.addMonths(-1);
    // The other engine's run left its file in the report folder both share.
    QFile::remove(
        QDir(folder).filePath(QStringLiteral("月报/月报") + reports::periodTexts(month).at(1) + QStringLiteral(".XLS")));
    const QString file = tools::generateDemoLastMonthReports(*gConn, setConnectionString(), gUserName, folder, gWorkDate);
    if (gWorkDate.month() == 1) {
        EXPECT_TRUE(file.isEmpty()) << "no month before the books' first";
        return;
    }
    ASSERT_FALSE(file.isEmpty());
    const auto balanceTable = [&](const QString& code, int column) {
        books::BalanceTableQuery query;
        query.includeUnposted = true;
        query.code = code;
        query.firstMonth = query.lastMonth = month.month();
        query.lastLevel = 1;
        query.businessDate = gWorkDate;
        const QVector<QStringList> rows = books::BalanceTableRows::of(*gConn, query);
        return rows.isEmpty() ? core::Money() : core::Money::fromText(QString(rows.constFirst().at(column)).remove(u','));
    };
    const auto cell = [](const office::Worksheet& sheet, const QString& at) {
        return core::Money::fromDouble(sheet.range(at).value().toDouble());
    };
    const QString monthText = reports::periodTexts(month).at(1);
    office::Application office;
    {
        office::Workbook saved = office.openWorkbook(file);
        const office::Worksheet balances =
            saved.worksheet(reports::PeriodNames::sheetName(QStringLiteral("资产负债表"), monthText));
        core::Money total;
        for (const auto& [code, row] : {std::pair{"1001", 4}, std::pair{"1002", 5}, std::pair{"1122", 6}}) {
            EXPECT_EQ(cell(balances, QStringLiteral("B%1").arg(row)), balanceTable(QString::fromLatin1(code), 9)) << code;
            total += balanceTable(QString::fromLatin1(code), 9);
        }
        EXPECT_NE(total, core::Money()) << "real figures";
        const office::Worksheet profit = saved.worksheet(reports::PeriodNames::sheetName(QStringLiteral("利润表"), monthText));
        EXPECT_EQ(cell(profit, QStringLiteral("B4")), balanceTable(QStringLiteral("5001"), 7));
        saved.close();
    }
    EXPECT_TRUE(tools::generateDemoLastMonthReports(*gConn, setConnectionString(), gUserName, folder, gWorkDate).isEmpty())
        << "made once";

    QVector<reports::RunReport> list;
    for (const reports::ReportDefRow& r : reports::ReportDefStore(*gConn).list({1, QStringLiteral("月报")}))
        list.push_back({r.name, r.book});
    formula::FormulaContext context;
    context.date = gWorkDate;
    context.user = gUserName;
    context.connectionString = setConnectionString();
    qm::testing::ScriptedDialogs dialogs;
    reports::ReportRun run(office, context, reports::ReportPaths(folder));
    run.setNotice([](const reports::RunNotice& notice) { reports::showNotice(notice, nullptr); });
    const QString dateText = reports::periodTexts(gWorkDate).at(1);
    const QString saveName =
        reports::PeriodNames::fileName(reports::folderOfPath(list.constFirst().book), QStringLiteral("月报"), dateText);
    std::optional<office::Workbook> book = run.run(list, {dateText, saveName, false});
    ASSERT_TRUE(book) << dialogs.texts().join(u'|').toStdString();
    const office::Worksheet first = book->worksheet(reports::PeriodNames::sheetName(QStringLiteral("资产负债表"), dateText));
    for (const auto& [code, row] : {std::pair{"1001", 4}, std::pair{"1002", 5}, std::pair{"1122", 6}})
        EXPECT_EQ(cell(first, QStringLiteral("C%1").arg(row)), balanceTable(QString::fromLatin1(code), 9)) << "上月数 " << code;
    book->close();
}

QM_INSTANTIATE_ENGINES(DemoDefinitionsTest);

} // namespace
} // namespace qm
