// Report generation on a year of books (SumcraftBooks): a template book of 20 sheets of 500 colon
// formulas each (QM, LJ, QJ with and without a dimension, cell arithmetic, references to the
// month before's sheet) generated as one group for December, the month before's workbook saved
// by a first run, and one sheet generated alone, the template and earlier books held open from run
// to run as the report window holds them; the report functions through a Sumcraft on the session
// bus, the sheets in the headless office, on each engine (PostgreSQL when
// QUILLMARK_TEST_PG gives a server). Run it under a session bus (dbus-run-session).

#include "bench/SumcraftServer.h"
#include "bench/SumcraftBooks.h"
#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/ui/Messages.h"
#include "reports/common/ReportPaths.h"
#include "reports/common/ReportWorkbooks.h"
#include "reports/generate/ReportRun.h"
#include "sumcraft/client/SumcraftLink.h"
#include "vouchers/formula/FormulaContext.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "bench/Figures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace qm {
namespace {

constexpr int kSheets = 20;
constexpr int kRows = 50;
constexpr int kColumns = 10; // 500 formulas a sheet
const QString kDate = QStringLiteral("2026年12月");
const QString kMonthBefore = QStringLiteral("2026年11月");

// Any message would wait for a user: the run fails instead.
class NoMessages : public ui::MessageHandler {
public:
    QStringList shown;
    ui::Answer show(const ui::MessageRequest& request, QWidget*) override
    {
        shown << request.text;
        return ui::Answer::No;
    }
};

QString sheetName(int sheet)
{
    return QStringLiteral("表%1").arg(sheet + 1, 2, 10, QLatin1Char('0'));
}

// Row r (from 1) of sheet k: a mix of report functions, arithmetic on the row's cells and the
// month before's figures.
QStringList rowFormulas(const QStringList& codes, int k, int r)
{
    const QString& code = codes.at((k * kRows + r) % codes.size());
    const QString& other = codes.at((k * kRows + r * 7) % codes.size());
    const QString row = QString::number(r);
    return {
        QStringLiteral(":QM(\"%1\",\"月\",\"借\",\"金额\")").arg(code),
        QStringLiteral(":LJ(\"%1\",\"月\",\"借\",\"金额\")").arg(code),
        QStringLiteral(":QJ(\"%1\",1,\"月\",\"借\",\"金额\")").arg(code),
        QStringLiteral(":QJ(\"%1\",1,\"月\",\"借\",\"金额\",\"项目核算\",\"项目7\")").arg(other),
        QStringLiteral(":LJ(\"%1\",\"月\",\"贷\",\"金额\",\"项目核算\",\"项目3\")").arg(other),
        QStringLiteral(":A%1+B%1*2").arg(row),
        QStringLiteral(":上月!G%1+C%1").arg(row),
        QStringLiteral(":QM(\"%1\",\"月\",\"贷\",\"金额\")").arg(other),
        QStringLiteral(":B%1-C%1").arg(row),
        QStringLiteral(":上月!J%1+1").arg(row),
    };
}

// The template book, inside `folder`.
QString makeBook(office::Application& office, const QString& folder)
{
    const QStringList codes = bench::accountCodes();
    office::Workbook book = office.addWorkbook();
    for (int k = 0; k < kSheets; ++k) {
        office::Worksheet sheet = k == 0 ? book.worksheet(1) : book.addWorksheet(sheetName(k));
        sheet.setName(sheetName(k));
        for (int r = 1; r <= kRows; ++r) {
            const QStringList row = rowFormulas(codes, k, r);
            for (int c = 0; c < row.size(); ++c)
                sheet.cells(r, c + 1).setValue(row[c]);
        }
    }
    QString path = QDir(folder).filePath(QStringLiteral("月报.xlt"));
    book.saveAs(path);
    book.close();
    return path;
}

struct Setup {
    bench::Books* books;
    QString folder;
    QString book;
    // The books the runs read, held from run to run as the report window holds them.
    std::unique_ptr<office::Application> heldOffice = std::make_unique<office::Application>();
    std::unique_ptr<reports::OpenedBooks> held = std::make_unique<reports::OpenedBooks>(*heldOffice);
};

void useSumcraftOf(const bench::Books& books)
{
    bench::useSumcraftFor(books.site, QStringLiteral("ReportFillBench"));
}

// One run over `sheets` of the book for `dateText`; the Sumcraft calls it made, or -1 when it
// did not finish.
qint64 generate(const Setup& s, office::Application& office, int sheets, const QString& dateText, bool save, QStringList& shown)
{
    formula::FormulaContext context;
    context.date = dateText == kDate ? QDate(2026, 12, 31) : QDate(2026, 11, 30);
    context.connectionString = s.books->site.connectionString(s.books->database);
    QVector<reports::RunReport> reports;
    for (int k = 0; k < sheets; ++k)
        reports.push_back({sheetName(k), s.book});
    reports::ReportRun run(office, context, reports::ReportPaths(s.folder));
    reports::FillTimes times;
    run.setTimes(&times);
    run.setOpenedBooks(s.held.get());
    run.setNotice([&shown](const reports::RunNotice& notice) { shown << notice.text; });
    run.setConfirm([&shown](const QString& question) {
        shown << question;
        return false;
    });
    const QString saveName = QDir(s.folder).filePath(QStringLiteral("月报") + dateText + QStringLiteral(".XLS"));
    QElapsedTimer clock;
    clock.start();
    std::optional<office::Workbook> finished = run.run(reports, {dateText, saveName, save});
    const qint64 ran = clock.nsecsElapsed();
    if (!finished || finished->worksheetCount() != sheets || !shown.isEmpty())
        return -1;
    finished->close();
    // Where the time went, for people reading the log.
    std::printf("%s: %d sheets for %s on %s in %.1f ms\n%s\n\n", save ? "saved run" : "run", sheets, qPrintable(dateText),
                qPrintable(db::engineName(s.books->site.engine())), double(ran) / 1e6, qPrintable(times.report()));
    std::fflush(stdout);
    return context.link().callsMade();
}

void generateReports(benchmark::State& state, Setup* s, int sheets)
{
    useSumcraftOf(*s->books);
    NoMessages messages;
    ui::MessageHandler* before = ui::setMessageHandler(&messages);
    office::Application office;
    qint64 calls = 0;
    if (!QFileInfo::exists(QDir(s->folder).filePath(QStringLiteral("月报") + kMonthBefore + QStringLiteral(".XLS"))))
        generate(*s, office, kSheets, kMonthBefore, true, messages.shown);
    for (auto _ : state) {
        calls = generate(*s, office, sheets, kDate, false, messages.shown);
        if (calls < 0) {
            state.SkipWithError(("the run did not finish: " + messages.shown.join(u'|')).toStdString().c_str());
            break;
        }
    }
    ui::setMessageHandler(before);
    state.counters["sheets"] = sheets;
    state.counters["sumcraftCalls"] = double(calls);
}

} // namespace
} // namespace qm

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qm::bench::useBuiltSumcraft();
    QTemporaryDir folder;
    QString book;
    {
        qm::office::Application office;
        book = qm::makeBook(office, folder.path());
    }
    std::vector<std::unique_ptr<qm::bench::Books>> all;
    std::vector<std::unique_ptr<qm::Setup>> setups;
    for (qm::db::Engine engine : qm::testing::testEngines()) {
        all.push_back(std::make_unique<qm::bench::Books>(engine));
        // Each engine its own folder: the month before's workbook holds that engine's figures.
        const QString mine = QDir(folder.path()).filePath(qm::db::engineName(engine));
        QDir().mkpath(mine);
        QFile::copy(book, QDir(mine).filePath(QStringLiteral("月报.xlt")));
        setups.push_back(
            std::make_unique<qm::Setup>(qm::Setup{all.back().get(), mine, QDir(mine).filePath(QStringLiteral("月报.xlt"))}));
        const std::string e = qm::db::engineName(engine).toStdString();
        for (const auto& [work, sheets] : {std::pair{"reportFill/book", qm::kSheets}, std::pair{"reportFill/sheet", 1}})
            benchmark::RegisterBenchmark((std::string(work) + '/' + e).c_str(), qm::generateReports, setups.back().get(), sheets)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(1);
    }
    qm::bench::runBenchmarks(&argc, argv, [](const QString& work, const QString&) {
        const int sheets = work.endsWith(QStringLiteral("book")) ? qm::kSheets : 1;
        return QStringLiteral("%1 × %2 formulas, %3 vouchers")
            .arg(sheets)
            .arg(qm::kRows * qm::kColumns)
            .arg(qm::bench::bookVouchers());
    });
    return 0;
}
