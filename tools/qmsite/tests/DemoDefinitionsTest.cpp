// The demo set's voucher template, automatic transfer, assets, documents and statistical reports,
// run as a new user runs them on a fresh demo site: the vouchers they make pass the audit as they
// stand, and the reports sum the demo's sheets, on both engines.

#include "accounts/AccountProcedures.h"
#include "assets/common/AssetVoucherCommand.h"
#include "assets/depreciation/DepreciationAllocation.h"
#include "assets/depreciation/DepreciationRun.h"
#include "assets/depreciation/DepreciationSettlement.h"
#include "assets/movement/MovementStamps.h"
#include "assets/movement/MovementVoucherLines.h"
#include "assets/register/AssetCardStore.h"
#include "assets/register/AssetDisposalStore.h"
#include "books/balance/BalanceTableRows.h"
#include "core/Money.h"
#include "core/MonthRange.h"
#include "core/OutsideSource.h"
#include "core/SignInContext.h"
#include "core/SiteOptions.h"
#include "core/UserStamp.h"
#include "documents/docvouchers/DocumentVoucherStore.h"
#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/testing/DbTest.h"
#include "platform/testing/LockedWrites.h"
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
#include <QFileInfo>

#include <algorithm>

#include <functional>
#include <stdexcept>
#include <tuple>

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

// Lines of the demo's 资产负债表 that hold one kind of account: their row and the accounts whose
// balances, each in its own direction, they add up.
const struct {
    const char* codes;
    int row;
} kBalanceSheetLines[] = {
    {"1001 1002 1012", 4}, // 货币资金
    {"1122", 7},           // 应收账款
    {"1405", 13},          // 其中：库存商品
    {"1601", 18},          // 固定资产原价
    {"1602", 19},          // 减：累计折旧
    {"2221", 35},          // 应交税费
    {"3001", 45},          // 实收资本
};

// The day the demo set is made and worked in: a fixed one in mid-year, so that the tests see closed
// months and a month of depreciation due whatever day they run on (in January nothing is due yet).
const QDate kToday(2025, 7, 15);

// What a voucher writer did: its refusal, or the voucher it wrote.
struct Made {
    QString refusal;
    int autoNum = 0;
    int cerID = 0;
};

class DemoDefinitionsTest : public ::testing::TestWithParam<db::Engine> {
protected:
    void SetUp() override
    {
        accounts::registerAccountProcedures();
        vouchers::registerVoucherProcedures();
        m_site = std::make_unique<qm::testing::TestSite>(GetParam());
        m_central = m_site->uniqueName(QStringLiteral("central"));
        tools::SiteBuilder builder(m_site->settings(), m_site->serverConnectionString(), m_central);
        m_site->track(m_central);
        m_site->track(QString::fromLatin1(tools::SiteBuilder::kDemoSetDatabase));
        m_site->track(QString::fromLatin1(tools::SiteBuilder::kDemoOperationsDatabase));
        builder.createDemo(QStringLiteral("s3cret-Pw"), kToday);
        gConn = m_site->connect(QString::fromLatin1(tools::SiteBuilder::kDemoSetDatabase));
        gUserCode = QString::fromLatin1(tools::SiteBuilder::kDemoUser);
        gUserName = QStringLiteral("演示用户");
        gWorkDate = kToday;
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

    // The writers of the audit test, each as its window calls it; they run in this order.
    static Made written(const vouchers::WriteResult& w) { return {w.result.message, w.autoNum, w.cerID}; }
    QString maker() const { return core::userStamp(gUserCode, gUserName); }
    assets::AssetCondition unvouchered() const
    {
        return {{}, {}, assets::AssetCondition::Voucher::Unmade, QDate(gWorkDate.year(), gWorkDate.month(), 1)};
    }
    // The demo template's lines with 2000 typed, computed, their cash-flow items picked.
    std::vector<vouchers::FilledLine> templateLines()
    {
        ui::FlexGrid grid;
        vouchers::TemplateGrid lines(grid);
        lines.layOut({});
        lines.fill(vouchers::TemplateStore(*gConn).lines(QStringLiteral("01")), true);
        grid.setTextMatrix(1, vouchers::tcol::Amount, QStringLiteral("2000"));
        const vouchers::TemplateCalculation computed = vouchers::FillInCalculation(lines).CalculateFormulas({});
        EXPECT_TRUE(computed.totals) << computed.refusals.join(u'|').toStdString();
        std::vector<vouchers::FilledLine> filled = vouchers::filledLines(lines);
        CashFlowPicker picker;
        EXPECT_TRUE(vouchers::TemplateVoucher(*gConn).askItems(filled, picker));
        EXPECT_EQ(picker.asked, (QStringList{QStringLiteral("cashrun 1001"), QStringLiteral("cashrun 1002")}));
        return filled;
    }
    Made templateVoucher()
    {
        m_fromTemplate = vouchers::TemplateVoucher(*gConn).add(templateLines(), gWorkDate, 0, {}, maker());
        return written(m_fromTemplate);
    }
    Made templateAppended()
    {
        return written(vouchers::TemplateVoucher(*gConn).append(m_fromTemplate.autoNum, m_fromTemplate.cerID,
                                                                m_fromTemplate.stamp, templateLines(), 0, true));
    }
    Made automaticTransfer()
    {
        const vouchers::AutoVoucherEngine::Outcome made =
            vouchers::AutoVoucherEngine(*gConn, AutoVoucherKind::PeriodEnd)
                .create(QStringLiteral("01"), gWorkDate, true, setConnectionString());
        const int autoNum = gConn->scalar(QStringLiteral("SELECT max(AutoNum) FROM CerGather")).toInt();
        EXPECT_EQ(gConn
                      ->scalar(QStringLiteral("SELECT sum(Credit_fs) FROM CerDetail WHERE AutoNum = ? AND ClassCate = '3103'"),
                               {autoNum})
                      .toDouble(),
                  10000.0);
        return {made.written ? QString() : made.message, autoNum, made.cerID};
    }
    // The asset windows' 生成凭证, answered Yes, the items asked picked.
    Made assetVoucher(const QString& warning, std::vector<vouchers::VoucherLineDraft> lines,
                      const assets::AssetVoucherWriter::Stamp& stamp)
    {
        qm::testing::ScriptedDialogs dialogs;
        dialogs.answer(ui::Answer::Yes, QStringLiteral("是否继续？"));
        assets::AssetVoucherWriter writer(*gConn, warning);
        CashFlowPicker picker;
        return written(assets::AssetVoucherCommand::run(writer, std::move(lines), stamp, nullptr, picker));
    }
    Made movement(assets::MovementKind kind)
    {
        const assets::MovementLines lines =
            assets::MovementVoucherLines(*gConn).build(kind, assets::TreeChoice{assets::TreeChoice::All}, unvouchered());
        EXPECT_TRUE(lines.printable()) << lines.messages.join(u'|').toStdString();
        return assetVoucher(assets::AssetVoucherWriter::kMovementWarning, lines.drafts(), [&](const vouchers::WriteResult& w) {
            return assets::MovementStamps(*gConn, gUserName).stamp(kind, lines.records, w);
        });
    }
    Made disposal()
    {
        const QString lathe =
            gConn->scalar(QStringLiteral("SELECT BianHao FROM GDZCDJB WHERE Name = ?"), {QStringLiteral("数控车床")}).toString();
        const int sold =
            gConn->scalar(QStringLiteral("SELECT ID FROM GDZCbddm WHERE Name = ?"), {QStringLiteral("出售")}).toInt();
        EXPECT_TRUE(assets::AssetDisposalStore(*gConn).save(lathe, gWorkDate, sold, gUserName, std::nullopt));
        return movement(assets::MovementKind::Decreases);
    }
    Made depreciation()
    {
        const auto run = assets::DepreciationRun(*gConn, gUserName).run(gWorkDate, true);
        EXPECT_TRUE(run.result && run.value.anyDepreciated()) << run.result.message.toStdString();
        const assets::DepreciationAllocation::Outcome o =
            assets::DepreciationAllocation(*gConn, {}).allocate(assets::TreeChoice{assets::TreeChoice::All}, unvouchered());
        EXPECT_TRUE(o.result && !o.allocation.empty()) << o.result.message.toStdString();
        return assetVoucher(assets::AssetVoucherWriter::kDepreciationWarning, o.allocation.drafts(),
                            [&](const vouchers::WriteResult& w) {
                                return assets::DepreciationSettlement(*gConn, gUserName).settle(o.allocation.rows, w);
                            });
    }
    Made fromDocuments(documents::ProposedVoucher voucher, const documents::OutsideLink& outside = {})
    {
        const documents::GenerationContext context{maker(), gUserName, gWorkDate,
                                                   QString::fromUtf8(tools::SiteBuilder::kDemoSetName)};
        const documents::GenerationResult g =
            documents::DocumentVoucherStore(*gConn).generate(voucher, gWorkDate, context, outside);
        return {g.result.message, g.autoNum, g.cerID};
    }
    Made settlement()
    {
        const std::unique_ptr<db::Connection> operations =
            core::OutsideSource::open(core::OutsideSource::fileText(tools::SiteBuilder::demoOperationsFile(m_site->settings())));
        return fromDocuments(
            documents::DocumentVoucherStore(*gConn).listStaged(documents::DocumentSource::Settlement, *operations, gUserName),
            {operations.get(), core::OutsideSource::identity(*operations)});
    }
    Made receipts() { return fromDocuments(documents::DocumentVoucherStore(*gConn).listReceipts(gUserName, true)); }
    Made inventory()
    {
        return fromDocuments(
            documents::DocumentVoucherStore(*gConn).listStaged(documents::DocumentSource::Inventory, *gConn, gUserName));
    }

    // Two lines staged for the user without a summary, as a writing program may leave them.
    Made inventoryWithoutSummary()
    {
        for (const auto& [code, debit, credit] : {std::tuple{"5601", 300.0, 0.0}, std::tuple{"2221", 0.0, 300.0}})
            qm::testing::locked(*gConn).execute(
                QStringLiteral("INSERT INTO pz_gdpzk (单位名称id, 科目代码, JFJE, JFsl, DFJE, DFsl, DJ, 操作员, 工序状态, ZY) "
                               "VALUES (0, ?, ?, 0, ?, 0, 0, ?, 0, '')"),
                {QString::fromLatin1(code), debit, credit, gUserName});
        return inventory();
    }

    std::unique_ptr<qm::testing::TestSite> m_site;
    QString m_central;
    vouchers::WriteResult m_fromTemplate;
};

// The set-up writes its rows only into a set it has just created, before anyone can sign in to it.
// Run again over the demo set in use, whose company another workstation renamed and one of whose
// vouchers it deleted and wrote anew under its number, it is refused before it writes anything.
TEST_P(DemoDefinitionsTest, ASetUpOverTheDemoSetInUseWritesNothingIntoIt)
{
    const std::unique_ptr<db::Connection> workstation =
        m_site->connect(QString::fromLatin1(tools::SiteBuilder::kDemoSetDatabase));
    const int last = workstation->scalar(QStringLiteral("SELECT max(AutoNum) FROM CerGather")).toInt();
    qm::testing::locked(*workstation)
        .executeScript(QStringLiteral("UPDATE DWXX SET Name = '另一公司'; DELETE FROM CerDetail WHERE AutoNum = %1; "
                                      "DELETE FROM CerGather WHERE AutoNum = %1; INSERT INTO CerGather (AutoNum, CerID, "
                                      "CerDate, ZhiDan) VALUES (%1, 1, '2024-01-02', '002[李四]')")
                           .arg(last));
    tools::SiteBuilder again(m_site->settings(), m_site->serverConnectionString(), m_central);
    EXPECT_ANY_THROW(again.createDemo(QStringLiteral("s3cret-Pw")));
    EXPECT_EQ(workstation->scalar(QStringLiteral("SELECT Name FROM DWXX")).toString(), QStringLiteral("另一公司"));
    EXPECT_EQ(workstation->scalar(QStringLiteral("SELECT ZhiDan FROM CerGather WHERE AutoNum = ?"), {last}).toString(),
              QStringLiteral("002[李四]"));
    EXPECT_EQ(workstation->scalar(QStringLiteral("SELECT count(*) FROM CerDetail WHERE AutoNum = ?"), {last}).toInt(), 0);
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

// Every kind of voucher the system writes, made in turn as a new user makes it on the demo site,
// passes the audit as it was written: 模板生成凭证 of the demo's template with 2000 typed (its
// cash-flow items asked) and 转入 of the same into that voucher, merged; 自动转账 of the demo's
// 损益结转 (the month's revenue to 本年利润 project by project); the voucher of the demo cards'
// increases, of the disposal of one not yet depreciated (its accumulated depreciation of 0.00
// stays out of the voucher) and of the month's depreciation (the credit summed up as
// "计提折旧"); and the three sources of vouchers from documents, and lines staged without a
// summary.
TEST_P(DemoDefinitionsTest, EveryVoucherTheSystemWritesPassesItsAudit)
{
    sumcraft::test::ServerEnvironment server(m_site->settings());
    const struct {
        const char* kind;
        std::function<Made()> make;
    } kinds[] = {
        {"模板生成凭证", [this] { return templateVoucher(); }},
        {"模板转入, merged", [this] { return templateAppended(); }},
        {"自动转账 损益结转", [this] { return automaticTransfer(); }},
        {"固定资产增加", [this] { return movement(assets::MovementKind::Increases); }},
        {"固定资产减少", [this] { return disposal(); }},
        {"计提折旧", [this] { return depreciation(); }},
        {"结算凭证", [this] { return settlement(); }},
        {"收据凭证", [this] { return receipts(); }},
        {"进销存凭证", [this] { return inventory(); }},
        {"进销存凭证, staged without 摘要", [this] { return inventoryWithoutSummary(); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        const Made made = kind.make();
        ASSERT_TRUE(made.refusal.isEmpty()) << made.refusal.toStdString();
        const QString refused = auditFailure(made.autoNum, made.cerID);
        EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
    }
    EXPECT_EQ(gConn->scalar(QStringLiteral("SELECT count(*) FROM CerDetail WHERE Debit_fs = 0 AND Credit_fs = 0")).toInt(), 0);
}

// The demo's books hold its asset register: the cards that were in the books when they were
// opened stand in 1601 固定资产 at their cost and in 1602 累计折旧 at their depreciation, and once
// the month's increase and depreciation vouchers are made, every card does. 1601 had no balance
// all year beside 1,740,000 of cards.
TEST_P(DemoDefinitionsTest, TheDemosBooksHoldItsAssetRegister)
{
    const auto booked = [](const char* code) {
        books::BalanceTableQuery query;
        query.includeUnposted = true;
        query.code = QString::fromLatin1(code);
        query.lastMonth = gWorkDate.month();
        query.lastLevel = 1;
        query.businessDate = gWorkDate;
        const QVector<QStringList> rows = books::BalanceTableRows::of(*gConn, query);
        return rows.isEmpty() ? core::Money() : core::Money::fromText(QString(rows.constFirst().at(9)).remove(u','));
    };
    struct Totals {
        core::Money cost;
        core::Money accumulated;
        bool operator==(const Totals&) const = default;
    };
    const auto cards = [](bool vouchered) {
        Totals totals;
        assets::AssetCardStore store(*gConn);
        for (db::RowSet rs = gConn->query(QStringLiteral("SELECT BianHao FROM GDZCDJB")); !rs.eof(); rs.moveNext()) {
            const std::optional<assets::LoadedAssetCard> card = store.load(rs.text(QStringLiteral("BianHao")));
            if (!card || (vouchered && !card->hasIncreaseVoucher))
                continue;
            totals.cost += card->card.cost;
            totals.accumulated += card->card.accumulated;
        }
        return totals;
    };
    const auto books = [&] { return Totals{booked("1601"), booked("1602")}; };
    EXPECT_NE(cards(true).cost, core::Money());
    EXPECT_TRUE(cards(true) == books()) << "the cards in the books at their opening";
    EXPECT_FALSE(cards(false) == books()) << "the month's purchase, its voucher not yet made";
    ASSERT_TRUE(movement(assets::MovementKind::Increases).refusal.isEmpty());
    ASSERT_TRUE(depreciation().refusal.isEmpty());
    EXPECT_NE(cards(false).accumulated, core::Money());
    EXPECT_TRUE(cards(false) == books()) << "every card, after the month's vouchers";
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
// last month's report). Each month's 营业利润 is what the month carried into 本年利润, the work
// month's depreciation included (it was revenue less cost alone).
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
    const auto balanceTableOf = [&](const QDate& of, const QString& code, int column) {
        books::BalanceTableQuery query;
        query.includeUnposted = true;
        query.code = code;
        query.firstMonth = query.lastMonth = of.month();
        query.lastLevel = 1;
        query.businessDate = gWorkDate;
        const QVector<QStringList> rows = books::BalanceTableRows::of(*gConn, query);
        return rows.isEmpty() ? core::Money() : core::Money::fromText(QString(rows.constFirst().at(column)).remove(u','));
    };
    const auto balanceTable = [&](const QString& code, int column) { return balanceTableOf(month, code, column); };
    const auto thisMonth = [&](const QString& code, int column) { return balanceTableOf(gWorkDate, code, column); };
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
        for (const auto& [codes, row] : kBalanceSheetLines) {
            core::Money booked;
            for (const QString& code : QString::fromLatin1(codes).split(u' '))
                booked += balanceTable(code, 9);
            EXPECT_EQ(cell(balances, QStringLiteral("B%1").arg(row)), booked) << row;
            total += booked;
        }
        EXPECT_NE(total, core::Money()) << "real figures";
        const office::Worksheet profit = saved.worksheet(reports::PeriodNames::sheetName(QStringLiteral("利润表"), monthText));
        EXPECT_EQ(cell(profit, QStringLiteral("B4")), balanceTable(QStringLiteral("5001"), 7));
        EXPECT_EQ(cell(profit, QStringLiteral("B10")),
                  balanceTable(QStringLiteral("3103"), 7) - balanceTable(QStringLiteral("3103"), 5))
            << "营业利润 is what the month carried into 本年利润";
        saved.close();
    }
    EXPECT_TRUE(tools::generateDemoLastMonthReports(*gConn, setConnectionString(), gUserName, folder, gWorkDate).isEmpty())
        << "made once";

    // The work month with an expense, the month's depreciation, carried into 本年利润 with the rest.
    ASSERT_TRUE(depreciation().refusal.isEmpty());
    ASSERT_TRUE(automaticTransfer().refusal.isEmpty());
    QVector<reports::RunReport> list;
    for (const reports::ReportDefRow& r : reports::ReportDefStore(*gConn).list({1, QStringLiteral("月报")}))
        list.push_back({r.name, r.book});
    formula::FormulaContext context;
    context.date = gWorkDate;
    context.user = gUserName;
    context.connectionString = setConnectionString();
    context.postedOnly = false;
    qm::testing::ScriptedDialogs dialogs;
    reports::ReportRun run(office, context, reports::ReportPaths(folder));
    run.setNotice([](const reports::RunNotice& notice) { reports::showNotice(notice, nullptr); });
    const QString dateText = reports::periodTexts(gWorkDate).at(1);
    const QString saveName =
        reports::PeriodNames::fileName(reports::folderOfPath(list.constFirst().book), QStringLiteral("月报"), dateText);
    std::optional<office::Workbook> book = run.run(list, {dateText, saveName, false});
    ASSERT_TRUE(book) << dialogs.texts().join(u'|').toStdString();
    const office::Worksheet first = book->worksheet(reports::PeriodNames::sheetName(QStringLiteral("资产负债表"), dateText));
    for (const auto& [codes, row] : kBalanceSheetLines) {
        core::Money booked;
        for (const QString& code : QString::fromLatin1(codes).split(u' '))
            booked += balanceTable(code, 9);
        EXPECT_EQ(cell(first, QStringLiteral("C%1").arg(row)), booked) << "上月数 " << row;
    }
    const office::Worksheet profit = book->worksheet(reports::PeriodNames::sheetName(QStringLiteral("利润表"), dateText));
    EXPECT_EQ(cell(profit, QStringLiteral("B10")), thisMonth(QStringLiteral("3103"), 7) - thisMonth(QStringLiteral("3103"), 5))
        << "营业利润 is what the month carried into 本年利润";
    EXPECT_LT(cell(profit, QStringLiteral("B10")), cell(profit, QStringLiteral("B4")) - cell(profit, QStringLiteral("B5")))
        << "the depreciation is an expense of the month";
    book->close();
}

// Last month's reports whose formulas Sumcraft could not answer (here it reads a database that
// holds no books; without a session bus every formula fails alike) are no month's figures: no
// file is left for the work month to take its 上月数 from, and the failure is told (a file of
// #REF! was saved and reported as generated).
TEST_P(DemoDefinitionsTest, LastMonthsReportsWhoseFormulasFailedAreNotSaved)
{
    if (gWorkDate.month() == 1)
        GTEST_SKIP() << "no month before the books' first";
    sumcraft::test::ServerEnvironment server(m_site->settings());
    const QString folder = core::SiteOptions::load().reportFolder;
    const QString file = QDir(folder).filePath(QStringLiteral("月报/月报") + reports::periodTexts(gWorkDate.addMonths(-1)).at(1)
                                               + QStringLiteral(".XLS"));
    QFile::remove(file);
    const QString noBooks = m_site->uniqueName(QStringLiteral("nobooks"));
    m_site->track(noBooks);
    EXPECT_THROW(tools::generateDemoLastMonthReports(*gConn, m_site->connectionString(noBooks), gUserName, folder, gWorkDate),
                 std::runtime_error);
    EXPECT_FALSE(QFileInfo::exists(file));
}

// 资产负债表 of every month the demo holds, generated as 报表生成 generates it with the unposted
// vouchers counted: 资产合计 is the balance table's assets (累计折旧 taken off 固定资产) and equals
// 负债和所有者权益合计, whose 未分配利润 takes the profit not yet carried over (the work month's
// revenue and depreciation), and the company is the set's. It used to add up 1001, 1002 and 1122
// alone, under a company name typed into the template.
TEST_P(DemoDefinitionsTest, TheDemosBalanceSheetAgreesWithItsBooksInEveryMonth)
{
    sumcraft::test::ServerEnvironment server(m_site->settings());
    ASSERT_TRUE(depreciation().refusal.isEmpty());
    const auto classTotal = [](int month, int accountClass) {
        books::BalanceTableQuery query;
        query.includeUnposted = true;
        query.firstMonth = query.lastMonth = month;
        query.lastLevel = 1;
        query.accountClass = accountClass;
        query.businessDate = gWorkDate;
        core::Money total;
        for (const QStringList& row : books::BalanceTableRows::of(*gConn, query)) {
            const core::Money closing = core::Money::fromText(QString(row.at(9)).remove(u','));
            // Seen from the side the class's balance stands on.
            const bool ownSide = (row.at(2) == u"借") == (accountClass == 1 || accountClass == 4);
            total += ownSide ? closing : -closing;
        }
        return total;
    };
    QVector<reports::RunReport> list;
    for (const reports::ReportDefRow& r : reports::ReportDefStore(*gConn).list({1, QStringLiteral("月报")}))
        if (r.name == u"资产负债表")
            list.push_back({r.name, r.book});
    ASSERT_EQ(list.size(), 1);
    office::Application office;
    for (int month = 1; month <= gWorkDate.month(); ++month) {
        SCOPED_TRACE(month);
        const QDate end = QDate(gWorkDate.year(), month, 1).addMonths(1).addDays(-1);
        formula::FormulaContext context;
        context.date = end;
        context.user = gUserName;
        context.connectionString = setConnectionString();
        context.postedOnly = false;
        qm::testing::ScriptedDialogs dialogs;
        reports::ReportRun run(office, context, reports::ReportPaths(core::SiteOptions::load().reportFolder));
        run.setNotice([](const reports::RunNotice& notice) { reports::showNotice(notice, nullptr); });
        const QString dateText = reports::periodTexts(end).at(1);
        std::optional<office::Workbook> book = run.run(list, {dateText, {}, false});
        ASSERT_TRUE(book) << dialogs.texts().join(u'|').toStdString();
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
        const office::Worksheet sheet = book->worksheet(reports::PeriodNames::sheetName(list.constFirst().name, dateText));
        const auto line = [&](int row) {
            return core::Money::fromDouble(sheet.range(QStringLiteral("B%1").arg(row)).value().toDouble());
        };
        const core::Money assets = classTotal(month, 1);
        const core::Money openProfit = classTotal(month, 5);
        EXPECT_NE(assets, core::Money());
        EXPECT_EQ(line(29), assets + classTotal(month, 4)) << "资产合计";
        EXPECT_EQ(line(44), classTotal(month, 2)) << "负债合计";
        EXPECT_EQ(line(49), classTotal(month, 3) + openProfit) << "所有者权益合计";
        EXPECT_EQ(line(50), line(29)) << "负债和所有者权益合计";
        EXPECT_EQ(line(20), line(18) - line(19)) << "固定资产账面价值";
        if (month == gWorkDate.month()) {
            EXPECT_NE(openProfit, core::Money()) << "the work month's profit, not yet carried over";
        }
        EXPECT_EQ(sheet.range(QStringLiteral("A2")).value().toString(), QStringLiteral("编制单位：示范商贸有限公司"));
        book->close();
    }
}

// The months closed before the work month hold their depreciation as 计提折旧 stores it: from
// February, the month after the cards' purchase, every card has one history row a month,
// stamped with a posted voucher of that month; each month's 1602 累计折旧 stands at the cards'
// accumulated depreciation of that month's last row, and every card's own at the last. The lathe's
// workload of each month was typed, locked where a run used it, and its month's depreciation is
// that workload's share of its cost; the office building's, a 240th of its cost less salvage.
// The work month's run books the next month. 1602 stood at 0 all year, the workload card had no
// workload, and the work month's run booked the first month.
TEST_P(DemoDefinitionsTest, TheDemosClosedMonthsHoldTheirDepreciation)
{
    const auto closing1602 = [](int month) {
        books::BalanceTableQuery query;
        query.includeUnposted = true;
        query.code = QStringLiteral("1602");
        query.firstMonth = query.lastMonth = month;
        query.lastLevel = 1;
        query.businessDate = gWorkDate;
        const QVector<QStringList> rows = books::BalanceTableRows::of(*gConn, query);
        return rows.isEmpty() ? core::Money() : core::Money::fromText(QString(rows.constFirst().at(9)).remove(u','));
    };
    const auto money = [](const QVariant& v) { return core::Money::fromDouble(v.toDouble()); };
    const auto card = [](const char16_t* name) {
        return gConn->scalar(QStringLiteral("SELECT BianHao FROM GDZCDJB WHERE Name = ?"), {QString::fromUtf16(name)}).toString();
    };
    const QString office = card(u"办公楼");
    const QString lathe = card(u"数控车床");
    const int closed = gWorkDate.month() - 1;
    const int depreciated = std::max(closed - 1, 0);
    const int openingCards = 3;
    for (int month = 1; month <= closed; ++month) {
        SCOPED_TRACE(month);
        const core::MonthRange range = core::MonthRange::month(gWorkDate.year(), month);
        const bool run = month > 1;
        EXPECT_EQ(gConn
                      ->scalar(QStringLiteral("SELECT count(*) FROM GDZCzhejiu h JOIN CerGather g ON g.CerID = h.PingZhengHao "
                                              "AND g.CerDate >= ? AND g.CerDate < ? WHERE h.ZheJiuRQ >= ? AND h.ZheJiuRQ < ? "
                                              "AND h.PingZhengRQ = g.CerDate AND g.JiZhangFlag = 1"),
                               {range.first(), range.end(), range.first(), range.end()})
                      .toInt(),
                  run ? openingCards : 0)
            << "one row a card, stamped with the month's posted voucher";
        EXPECT_EQ(gConn
                      ->scalar(QStringLiteral("SELECT count(*) FROM GDZCzhejiu WHERE ZheJiuRQ >= ? AND ZheJiuRQ < ?"),
                               {range.first(), range.end()})
                      .toInt(),
                  run ? openingCards : 0);
        core::Money accumulated;
        for (db::RowSet rs = gConn->query(QStringLiteral("SELECT h.LJZJ FROM GDZCzhejiu h WHERE h.ZheJiuRQ = (SELECT "
                                                         "max(l.ZheJiuRQ) FROM GDZCzhejiu l WHERE l.BianHao = h.BianHao AND "
                                                         "l.ZheJiuRQ < ?)"),
                                          {range.end()});
             !rs.eof(); rs.moveNext())
            accumulated += money(rs.value(QStringLiteral("LJZJ")));
        EXPECT_EQ(closing1602(month), accumulated) << "1602 and the history agree";
        const db::RowSet worked =
            gConn->query(QStringLiteral("SELECT GongZuoLiang, Lock FROM GDZCgzl WHERE BianHao = ? AND RiQi >= ? AND RiQi < ?"),
                         {lathe, range.first(), range.end()});
        ASSERT_EQ(worked.recordCount(), 1) << "the lathe's workload of the month";
        EXPECT_EQ(worked.value(QStringLiteral("Lock")).toBool(), run);
        const int hours = worked.value(QStringLiteral("GongZuoLiang")).toInt();
        EXPECT_GT(hours, 0);
        const auto amount = [&](const QString& number) {
            return money(gConn->scalar(QStringLiteral("SELECT ZheJiuJE FROM GDZCzhejiu WHERE BianHao = ? AND ZheJiuRQ >= ? "
                                                      "AND ZheJiuRQ < ?"),
                                       {number, range.first(), range.end()}));
        };
        if (run) {
            // 342,000 of cost less salvage over 8,000 hours; 1,140,000 over 240 months.
            EXPECT_EQ(amount(lathe), core::Money::fromUnits(hours * 4275));
            EXPECT_EQ(amount(office), core::Money::fromText(QStringLiteral("4750")));
        }
    }
    for (db::RowSet rs = gConn->query(QStringLiteral("SELECT BianHao, LeiJiZJ, YuanZhi, JingZhi, RZYiTiZJQJS FROM GDZCDJB "
                                                     "WHERE PingZhengHao IS NOT NULL"));
         !rs.eof(); rs.moveNext()) {
        const QString number = rs.text(QStringLiteral("BianHao"));
        SCOPED_TRACE(number.toStdString());
        EXPECT_EQ(rs.value(QStringLiteral("RZYiTiZJQJS")).toInt(), depreciated);
        core::Money sum;
        core::Money last;
        for (db::RowSet h = gConn->query(
                 QStringLiteral("SELECT ZheJiuJE, LJZJ FROM GDZCzhejiu WHERE BianHao = ? ORDER BY ZheJiuRQ"), {number});
             !h.eof(); h.moveNext()) {
            sum += money(h.value(QStringLiteral("ZheJiuJE")));
            last = money(h.value(QStringLiteral("LJZJ")));
        }
        EXPECT_EQ(money(rs.value(QStringLiteral("LeiJiZJ"))), sum);
        EXPECT_EQ(last, sum);
        EXPECT_EQ(money(rs.value(QStringLiteral("JingZhi"))), money(rs.value(QStringLiteral("YuanZhi"))) - sum);
    }

    // The work month's run books one month more (the lathe aside, its workload still to be typed).
    const core::Money before = closing1602(gWorkDate.month());
    EXPECT_EQ(before, closing1602(std::max(closed, 1)));
    ASSERT_TRUE(depreciation().refusal.isEmpty());
    const QDate first(gWorkDate.year(), gWorkDate.month(), 1);
    EXPECT_EQ(gConn->scalar(QStringLiteral("SELECT RZYiTiZJQJS FROM GDZCDJB WHERE BianHao = ?"), {office}).toInt(),
              depreciated + 1);
    core::Money booked;
    for (db::RowSet rs = gConn->query(QStringLiteral("SELECT ZheJiuJE FROM GDZCzhejiu WHERE ZheJiuRQ >= ?"), {first}); !rs.eof();
         rs.moveNext())
        booked += money(rs.value(QStringLiteral("ZheJiuJE")));
    EXPECT_NE(booked, core::Money());
    EXPECT_EQ(closing1602(gWorkDate.month()), before + booked);
}

QM_INSTANTIATE_ENGINES(DemoDefinitionsTest);

} // namespace
} // namespace qm
