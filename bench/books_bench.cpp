// The detail ledger on a book year: 100,000 vouchers of four lines (400,000 lines) written through
// the voucher writer, one write-locked transaction a month; rolled-up openings; 2,000 partner
// sub-accounts; projects and a three-level dimension on the expense lines; nine vouchers in ten
// posted; the bank account 1002 with five sub-accounts carries one line in four. The year is built
// on each engine first; then every operation runs on each engine in turn, run by run (month by
// month for the posting), so that a machine whose speed drifts meanwhile weighs on both alike. The
// ledger of 1002 is computed for months 1 to 12 and for month 12 alone (the engine, then the grid
// fill apart), the median of five runs each, and printed as a table beside the plans. Then each
// month is carried into the general ledger through the account summary (one run a month, timed
// once: the posting changes what it reads), the general ledger of 1002 is computed for months 1 to
// 12, and the previous-year detail ledger of 1002 over the year on a second connection to the same
// data. Last the balance table of the year, all levels, without and with two dimensions (the
// projects and the departments of the expense lines), beside the plan of its grouped pass. The
// cash and bank books beside it: the journal of 1002-01 for the year, the daily funds report of one day over
// the cash and bank accounts (one QueryZJRB a row), and both reconciliation lists of 1002-01 with
// 2,000 statement items. Then the detail books: their directory of the year (layout only),
// unsplit and split by project, and book pages 1 to 200 printed into one PDF file through the
// headless office. Last the general-ledger books of every first-level account after the
// posting: the directory laid out (no office) and run twice through the headless office
// (previewed to PDF; the first run starts the office), then pages 1 to 50 printed into PDF files,
// in pages/s.
// PostgreSQL runs when QUILLMARK_TEST_PG names a server. Run by hand, with the templates:
// QUILLMARK_APPDIR=<build>/bin bench/qm_books_bench.

#include "accounts/AccountProcedures.h"
#include "platform/testing/LockedWrites.h"
#include "bench/BookYear.h"
#include "bench/Figures.h"
#include "accounts/opening/OpeningRollUp.h"
#include "books/BookProcedures.h"
#include "books/balance/BalanceTableRows.h"
#include "books/cash/CashBookStore.h"
#include "books/cash/DailyFundsProcedure.h"
#include "books/cash/JournalGrid.h"
#include "books/cash/ReconciliationStore.h"
#include "books/detail/DetailLedgerGrid.h"
#include "books/detail/DetailLedgerKind.h"
#include "books/ledger/LedgerEngine.h"
#include "books/summary/AccountSummary.h"
#include "books/printing/BookPrinter.h"
#include "books/printing/GeneralBookPrinter.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/ui/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcedureRegistry.h"
#include "platform/db/Transaction.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/TestSite.h"
#include "platform/ui/FlexGrid.h"
#include "schema/DimensionRegistry.h"
#include "schema/Schema.h"
#include "vouchers/common/VoucherWriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace qm;

namespace {

constexpr int kRuns = 5;

struct Timing {
    qint64 rows = 0;
    double ms = 0;
};

// A year with its ledger engine.
struct Year : bench::EngineYear {
    std::unique_ptr<books::LedgerEngine> ledgers;
};

using Table = std::map<std::string, std::map<db::Engine, Timing>>;

// The median of five runs on each engine, the engines taking turns run by run (the rows of the
// last run tabled beside them).
void median(Table& table, const std::string& work, std::vector<Year>& years, const std::function<qint64(Year&)>& run)
{
    std::map<db::Engine, qint64> rows;
    const std::map<db::Engine, double> ms = bench::medianInTurns<Year>(years, kRuns, [&](Year& y) { rows[y.engine] = run(y); });
    for (const auto& [engine, time] : ms)
        table[work][engine] = {rows[engine], time};
}

books::LedgerQuery bankLedger(int first, int last)
{
    books::LedgerQuery q;
    q.accountCode = QStringLiteral("1002");
    q.period = books::LedgerPeriod::months(first, last);
    q.businessDate = QDate(2024, 12, 31);
    return q;
}

books::LedgerQuery generalLedgerOfBank()
{
    books::LedgerQuery q = bankLedger(1, 12);
    q.source = books::LedgerSource::GeneralLedger;
    q.options.totalRows = books::LedgerOptions::TotalRows::MonthsNotZero;
    return q;
}

books::LedgerQuery previousYearLedgerOfBank()
{
    books::LedgerQuery q = bankLedger(1, 12);
    q.period = books::LedgerPeriod::dates(QDate(2024, 1, 1), QDate(2024, 12, 31));
    q.options = books::previousYearDetailLedger().options;
    return q;
}

books::BalanceTableQuery balanceOfTheYear(const QStringList& fields)
{
    books::BalanceTableQuery q;
    q.firstMonth = 1;
    q.lastMonth = 12;
    q.fields = fields;
    q.businessDate = QDate(2024, 12, 31);
    return q;
}

// The detail books' directory of the year laid out over every detail account (no office): books/s
// and pages/s, unsplit and split by project.
void directoryRun(db::Connection& c, const char* engineName, bool byProject)
{
    books::BookPrintRequest r;
    r.months = {1, 12, QDate(2024, 12, 31), 1};
    if (byProject)
        r.dimensions = {{QStringLiteral("项目核算"), QStringLiteral("XMHS_ID")}};
    QElapsedTimer t;
    t.start();
    const books::BookCatalogue catalogue = books::BookPrinter(c, r).catalogue(25);
    const double s = static_cast<double>(t.nsecsElapsed()) / 1e9;
    std::printf("%s: directory of the year%s: %lld books, %d pages in %.2f s (%.0f books/s, %.0f pages/s)\n", engineName,
                byProject ? " split by project" : "", static_cast<long long>(catalogue.entries.size()), catalogue.lastPage, s,
                static_cast<double>(catalogue.entries.size()) / s, catalogue.lastPage / s);
}

// Book pages 1 to 200 of the year, the amount format, through the headless office into one PDF
// file (pages/s): each page's cells written, then the page exported and the pages joined.
void pdfRun(db::Connection& c, const char* engineName)
{
    constexpr int kPdfPages = 200;
    books::BookPrintRequest r;
    r.months = {1, 12, QDate(2024, 12, 31), 1};
    r.printTo = kPdfPages;
    r.company = QStringLiteral("基准公司");
    r.yearText = QStringLiteral("2024年");
    QTemporaryDir folder;
    testing::MessageRecorder notices; // answers the PDF file's notice
    QElapsedTimer t;
    t.start();
    // Printing to a file chosen in the printer setup.
    ui::setProgramPrinter(ui::PrinterChoice{{}, folder.filePath(QStringLiteral("books.pdf"))});
    books::BookPrinter(c, r).printBooks();
    ui::setProgramPrinter(std::nullopt);
    const double s = static_cast<double>(t.nsecsElapsed()) / 1e9;
    std::printf("%s: book pages 1-%d as PDF in %.1f s (%.1f pages/s)\n", engineName, kPdfPages, s, kPdfPages / s);
}

// The general-ledger books of every first-level account for the year: the directory and pages
// 1 to 50, each run once on the posted general ledger.
void generalBooksRun(db::Connection& c, const char* engineName)
{
    books::BookPrintRequest r;
    r.firstCode = QStringLiteral("0");
    r.lastCode = QStringLiteral("~");
    r.months.businessDate = QDate(2024, 12, 31);
    r.company = QStringLiteral("基准公司");
    r.yearText = QStringLiteral("2024年");
    QElapsedTimer t;
    t.start();
    const books::BookCatalogue catalogue = books::GeneralBookPrinter(c, r).catalogue(25);
    const double laidOut = static_cast<double>(t.nsecsElapsed()) / 1e9;
    std::printf("%s: general-ledger directory laid out: %lld books, %d pages in %.3f s (%.0f pages/s)\n", engineName,
                static_cast<long long>(catalogue.entries.size()), catalogue.lastPage, laidOut, catalogue.lastPage / laidOut);
    qm::testing::PrintCapture capture;
    // The first run starts the office; the second is what a user sees once it runs.
    for (const char* run : {"first, office started", "second"}) {
        t.restart();
        const std::optional<books::DirectoryCount> count = books::GeneralBookPrinter(c, r).printDirectory().value;
        const double directory = static_cast<double>(t.nsecsElapsed()) / 1e9;
        std::printf("%s: general-ledger directory run (%s, previewed to PDF): %d pages listed in %.3f s\n", engineName, run,
                    count ? count->lastPage : 0, directory);
    }
    r.printFrom = 1;
    r.printTo = 50;
    t.restart();
    books::GeneralBookPrinter(c, r).printBooks();
    const double printed = static_cast<double>(t.nsecsElapsed()) / 1e9;
    const auto pages = static_cast<int>(capture.printed().size());
    std::printf("%s: general-ledger pages 1-50 into PDF: %d pages in %.2f s (%.1f pages/s)\n", engineName, pages, printed,
                pages / printed);
}

books::LedgerQuery bankJournal()
{
    books::LedgerQuery q;
    q.accountCode = QStringLiteral("1002-01");
    q.scope = books::AccountScopeKind::OwnCode;
    q.period = books::LedgerPeriod::months(1, 12);
    q.postedOnly = false;
    q.options = books::LedgerOptions::journal();
    q.businessDate = QDate(2024, 12, 31);
    return q;
}

// One row of the daily funds report: its procedure call.
void dailyRow(db::Connection& c, const QString& code, const QDate& day)
{
    db::ProcParams p{{QStringLiteral("StartDate"), day.toString(Qt::ISODate)},
                     {QStringLiteral("ClassCate"), code},
                     {QStringLiteral("TJbool"), 1}};
    for (const char* out : {"CateFX", "ZRSurplus", "JRJF", "JRDF", "JRSurplus", "JRJFBS", "JRDFBS"})
        p.push_back({QString::fromLatin1(out), {}, true});
    c.call(QStringLiteral("QueryZJRB"), p);
}

// The cash and bank books' operations on the built years.
void timeCashBooks(std::vector<Year>& years, Table& table)
{
    std::map<db::Engine, books::Ledger> journals;
    median(table, "journal 1002-01, months 1-12 (engine)", years, [&](Year& y) {
        journals[y.engine] = y.ledgers->ledger(bankJournal());
        return static_cast<qint64>(journals[y.engine].rows.size());
    });
    median(table, "journal 1002-01, months 1-12 (grid fill)", years, [&](Year& y) {
        ui::FlexGrid grid;
        books::JournalGrid::fill(grid, journals[y.engine], QDate(2024, 1, 1));
        return static_cast<qint64>(grid.rows() - 1);
    });
    median(table, "daily funds report, 2024-06-14", years, [&](Year& y) {
        books::CashBookStore store(*y.conn);
        qint64 rows = 0;
        for (const auto& group : {store.cashJournalAccounts(), store.bankJournalAccounts()})
            for (const books::CashAccount& a : group) {
                dailyRow(*y.conn, a.code, QDate(2024, 6, 14));
                ++rows;
            }
        return rows;
    });
    median(table, "reconciliation lists 1002-01", years, [&](Year& y) {
        books::ReconciliationStore store(*y.conn);
        return static_cast<qint64>(store.bookItems(QStringLiteral("1002-01"), true).size()
                                   + store.statementItems(QStringLiteral("1002-01"), true).size());
    });
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    accounts::registerAccountProcedures();
    books::registerBookProcedures();
    books::registerCashBookProcedures();
    const std::vector<std::pair<const char*, books::LedgerQuery>> operations = {
        {"detail ledger 1002, months 1-12", bankLedger(1, 12)}, {"detail ledger 1002, month 12", bankLedger(12, 12)}};
    Table table;
    std::vector<Year> years;
    for (db::Engine engine : testing::testEngines()) {
        Year y{{engine, std::make_unique<testing::TestSite>(engine), nullptr}, nullptr};
        y.conn = y.site->connect(y.site->createDatabase(QStringLiteral("books")));
        db::Connection& conn = *y.conn;
        schema::Schema::apply(conn, schema::DatabaseKind::AccountSet);
        qm::testing::locked(conn).execute(QStringLiteral("DELETE FROM JZOption"));
        qm::testing::locked(conn).execute(QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM) VALUES (?, 1)"),
                                          {QDate(2024, 1, 1)});
        QElapsedTimer built;
        built.start();
        bench::buildBookYear(conn);
        std::printf("%s: book year built in %.1f s\n", y.name(), built.elapsed() / 1000.0);
        y.ledgers = std::make_unique<books::LedgerEngine>(conn);
        std::printf("plan of the lines (%s):\n%s\n\n", y.name(), qPrintable(y.ledgers->planOfLines(operations.front().second)));
        years.push_back(std::move(y));
    }
    for (const auto& [name, query] : operations) {
        std::map<db::Engine, books::Ledger> ledgers;
        median(table, std::string(name) + " (engine)", years, [&, query = query](Year& y) {
            ledgers[y.engine] = y.ledgers->ledger(query);
            return static_cast<qint64>(ledgers[y.engine].rows.size());
        });
        median(table, std::string(name) + " (grid fill)", years, [&](Year& y) {
            ui::FlexGrid grid;
            books::DetailLedgerGrid::fill(grid, ledgers[y.engine], true);
            return static_cast<qint64>(grid.rows() - 1);
        });
    }
    const QStringList twoDimensions{QStringLiteral("XMHS_ID"), QStringLiteral("dimDept")};
    books::GroupedQuery grouped;
    grouped.period = books::LedgerPeriod::months(1, 12);
    grouped.groupFields = {QStringLiteral("xmhs_ID"), QStringLiteral("dimDept")};
    grouped.businessDate = QDate(2024, 12, 31);
    for (Year& y : years)
        std::printf("plan of the balance table's grouped pass, two dimensions (%s):\n%s\n\n", y.name(),
                    qPrintable(y.ledgers->planOfGrouped(grouped)));
    for (const auto& [name, fields] : {std::pair{"balance table, the year, all levels", QStringList{}},
                                       std::pair{"balance table, the year, two dimensions", twoDimensions}})
        median(table, name, years, [&, fields = fields](Year& y) {
            return static_cast<qint64>(books::BalanceTableRows::of(*y.conn, balanceOfTheYear(fields)).size());
        });
    {
        // The goal is a month's run: the median of the twelve, each a month of vouchers, the
        // engines taking turns month by month.
        std::map<db::Engine, std::vector<double>> runMs;
        std::map<db::Engine, qint64> rows;
        for (int month = 1; month <= 12; ++month)
            for (Year& y : years)
                rows[y.engine] += bench::postMonth(*y.conn, month, &runMs[y.engine]);
        for (auto& [engine, ms] : runMs) {
            double whole = 0;
            for (const double m : ms)
                whole += m;
            table["posting, a run a month, months 1-12 (once)"][engine] = {rows[engine], whole};
            std::sort(ms.begin(), ms.end());
            table["posting, a month's run (median of months 1-12)"][engine] = {rows[engine] / 12,
                                                                               ms.empty() ? 0.0 : ms[ms.size() / 2]};
        }
    }
    median(table, "general ledger 1002, months 1-12", years,
           [](Year& y) { return static_cast<qint64>(y.ledgers->ledger(generalLedgerOfBank()).rows.size()); });
    {
        std::map<db::Engine, std::unique_ptr<db::Connection>> previousYear;
        std::map<db::Engine, std::unique_ptr<books::LedgerEngine>> previousEngine;
        for (Year& y : years) {
            previousYear[y.engine] = y.site->connect(y.conn->databaseName());
            previousEngine[y.engine] = std::make_unique<books::LedgerEngine>(*previousYear[y.engine]);
        }
        median(table, "previous-year ledger 1002, the year", years, [&](Year& y) {
            return static_cast<qint64>(previousEngine[y.engine]->ledger(previousYearLedgerOfBank()).rows.size());
        });
    }
    timeCashBooks(years, table);
    for (Year& y : years) {
        directoryRun(*y.conn, y.name(), false);
        directoryRun(*y.conn, y.name(), true);
        pdfRun(*y.conn, y.name());
        generalBooksRun(*y.conn, y.name());
    }
    std::printf("%-44s %8s %12s %16s %7s\n", "operation", "rows", "SQLite ms", "PostgreSQL ms", "ratio");
    for (const auto& [name, byEngine] : table) {
        const auto sqlite = byEngine.find(db::Engine::Sqlite);
        const auto pg = byEngine.find(db::Engine::Postgresql);
        const bool both = sqlite != byEngine.end() && pg != byEngine.end();
        std::printf("%-44s %8lld %12s %16s %7s\n", name.c_str(), static_cast<long long>(byEngine.begin()->second.rows),
                    sqlite != byEngine.end() ? qPrintable(QString::number(sqlite->second.ms, 'f', 1)) : "-",
                    pg != byEngine.end() ? qPrintable(QString::number(pg->second.ms, 'f', 1)) : "-",
                    both ? qPrintable(QString::number(pg->second.ms / sqlite->second.ms, 'f', 2)) : "-");
    }
    const QString size = QStringLiteral("a year of %1 vouchers").arg(bench::bookVouchers());
    for (const auto& [name, byEngine] : table)
        for (const auto& [engine, timing] : byEngine)
            bench::reportFigure(QString::fromStdString(name), size, engine, timing.ms / 1000.0);
    return 0;
}
