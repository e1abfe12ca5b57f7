// The mixed sheet control on each engine (PostgreSQL when QUILLMARK_TEST_PG gives a server):
// showing a stored sheet of 500 rows, 250 fixed and 250 free with four row groupings (the header
// and line queries with their outer joins, the row records and both grids), starting a new sheet
// from 500 template rows, and on a new sheet of 500 rows a paste of 500 free rows (each name
// looked up), the sheet check and the commit of one value. The free sheet control: showing a
// stored free sheet of 500 rows, stepping through its 2,000 value cells in edit mode (the editor
// opened on each and its value committed), and a paste of 500 rows into a new free sheet. The fixed
// control: a new sheet from the 500 template rows, showing a stored fixed sheet of 500 rows with
// their row groupings, and the check over it.

#include "platform/db/Connection.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "platform/testing/TestSite.h"
#include "schema/DimensionRegistry.h"
#include "schema/Schema.h"
#include "statistics/sheet/SheetPickers.h"
#include "statistics/sheet/bdsJCTJB.h"
#include "statistics/sheet/dsJCTJB.h"
#include "statistics/sheet/hhJCTJB.h"

#include "bench/EngineBenchmarks.h"
#include "bench/ServerStatistics.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>

#include <map>
#include <memory>

using namespace qm;

namespace {

// Drives three sheet controls through the calls a user's actions would make and times them against
// stored data. On the first request for an engine, sheetOn creates its database and writeSheet
// fills it with three types and one stored sheet of each: key 1 is mixed (type 1001), key 2 fixed
// (2001) and key 3 free (3001). Each benchmark then binds a control of its own to that connection,
// to pickers that choose nothing and to a type code, and repeats one action. The databases, the
// clipboard and the message handler are shared between benchmarks.
constexpr int kRowsPerPart = 250;
constexpr int kGroupings = 4;
constexpr int kTemplateRows = 500;
constexpr int kFreeRows = 500;

struct StoredSheet {
    std::unique_ptr<testing::TestSite> site;
    std::unique_ptr<db::Connection> conn;
};

// Every grouping left empty, as a user closing each picker.
class NoChoice final : public statistics::SheetPickers {
public:
    std::optional<statistics::ItemChoice> pickGroupingItem(const QString&, const QString&) override { return {}; }
    std::optional<statistics::IndicatorRow> chooseIndicator(const statistics::IndicatorFilter&) override { return {}; }
};

// Expects a database that has its schema and none of this data, since keys and codes are fixed. It
// opens no transaction itself: sheetOn holds the write lock around the call and commits
// afterwards.
void writeSheet(db::Connection& conn)
{
    schema::DimensionRegistry registry(conn);
    QString switches;
    QString columns;
    QString marks;
    for (int g = 1; g <= kGroupings; ++g) {
        const QString field = QStringLiteral("benchgroup%1").arg(g);
        registry.createGrouping(QStringLiteral("分组%1").arg(g), field);
        for (int i = 1; i <= 20; ++i)
            qm::testing::locked(conn).execute(QStringLiteral("INSERT INTO %1 (ID, Name) VALUES (?, ?)").arg(field),
                                              {i, QStringLiteral("项%1").arg(i)});
        // These three strings grow in step, one piece per grouping, and begin with a comma because
        // they are appended to lists that already have entries. For g = 1 they gain ", benchgroup1
        // = 1, benchgroup1_dir = 0", ", benchgroup1" and ", ?". A column without its mark would
        // make the inserts below fail.
        switches += QStringLiteral(", %1 = 1, %1_dir = 0").arg(field);
        columns += QStringLiteral(", ") + field;
        marks += QStringLiteral(", ?");
    }
    qm::testing::locked(conn).execute(
        QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, Detail, jichuBS, Quantity, Unit) "
                       "VALUES ('1001', '1001', '工业产值', 1, 3, 1, '吨')"));
    qm::testing::locked(conn).execute(
        QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, Detail, jichuBS, Quantity, Unit) "
                       "VALUES ('2001', '2001', '定长产值', 1, 1, 1, '吨')"));
    // There is no WHERE here, so both types inserted so far get the groupings. Type 3001 is
    // inserted later and needs its own update further down.
    qm::testing::locked(conn).execute(QStringLiteral("UPDATE sldgJiChuBiaoLX SET BBLB_FZ = 1, BBLB_FZ_dir = 0") + switches);
    for (int n = 1; n <= kTemplateRows; ++n)
        qm::testing::locked(conn).execute(
            QStringLiteral("INSERT INTO sldgjichubiaoMB (code, Rowcounts, ZBname, ZBID, TJbm, unit, activelines, "
                           "Tjzb, ValuTYPE, BQsldec, BQjedec, TQsldec, TQjedec, Tjbzllen) "
                           "VALUES ('1001', ?, ?, ?, ?, '吨', 1, 1, 15, 2, 2, 2, 2, 0)"),
            {n, QStringLiteral("指标%1").arg(n), n, QStringLiteral("T%1").arg(n)});
    // The fixed type gets its 500 template rows by copying those of type 1001, so the two sets
    // differ in code alone.
    qm::testing::locked(conn).execute(
        QStringLiteral("INSERT INTO sldgjichubiaoMB (code, Rowcounts, ZBname, ZBID, TJbm, unit, activelines, "
                       "Tjzb, ValuTYPE, BQsldec, BQjedec, TQsldec, TQjedec, Tjbzllen) "
                       "SELECT '2001', Rowcounts, ZBname, ZBID, TJbm, unit, activelines, Tjzb, ValuTYPE, "
                       "BQsldec, BQjedec, TQsldec, TQjedec, Tjbzllen FROM sldgjichubiaoMB WHERE code = '1001'"));
    qm::testing::locked(conn).execute(QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, BianHao, code, BQ_SLhj, BQ_JEhj) "
                                                     "VALUES (1, 'TJ-1', '1001', 1, 2)"));
    qm::testing::locked(conn).execute(QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, BianHao, code, BQ_SLhj, BQ_JEhj) "
                                                     "VALUES (2, 'TJ-2', '2001', 1, 2)"));
    // The part number goes into gdorzy: 1 marks fixed rows and 0 free ones. RowCounts starts again
    // at 1 in each part, so a row of this sheet is told apart by both columns together.
    for (int part = 0; part <= 1; ++part)
        for (int n = 1; n <= kRowsPerPart; ++n) {
            // The order has to follow the question marks of the insert: part, row, name, four
            // values, BBLB_FZ, then one entry per grouping. Row 7 of a part gets 10.5, 22.75, 14
            // and 31.5, and BBLB_FZ 7 % 5 + 1 = 3.
            QVariantList values = {part, n, QStringLiteral("指标%1").arg(n), 1.5 * n, 3.25 * n, 2 * n, 4.5 * n, n % 5 + 1};
            // The result stays within 1 to 20, the IDs inserted for each grouping: row 7 gets 9,
            // 10, 11 and 12, and row 19 wraps round to 1 in the first grouping.
            for (int g = 1; g <= kGroupings; ++g)
                values << (n + g) % 20 + 1;
            qm::testing::locked(conn).execute(
                QStringLiteral("INSERT INTO sldgjichubiaoChild (AutoNum, gdorzy, RowCounts, ZBname, TJzb, "
                               "activelines, valuTYPE, BQsldec, BQjedec, TQsldec, TQjedec, BQshuliang, BQjiner, "
                               "TQshuliang, TQjiner, BBLB_FZ")
                    + columns + QStringLiteral(") VALUES (1, ?, ?, ?, 1, 1, 15, 2, 2, 2, 2, ?, ?, ?, ?, ?") + marks + u')',
                values);
        }
    // The fixed sheet: the same 500 rows, every one a template row carrying its groupings.
    const QString copied = QStringLiteral("ZBname, TJzb, activelines, valuTYPE, BQsldec, BQjedec, TQsldec, TQjedec, "
                                          "BQshuliang, BQjiner, TQshuliang, TQjiner, BBLB_FZ")
                           + columns;
    // Both parts of sheet 1 become fixed rows of sheet 2, so their row numbers must not collide.
    // Adding 250 * gdorzy leaves the rows of part 0 at 1 to 250 and moves those of part 1 to 251
    // to 500.
    qm::testing::locked(conn).execute(
        QStringLiteral("INSERT INTO sldgjichubiaoChild (AutoNum, gdorzy, RowCounts, %1) SELECT 2, 1, "
                       "RowCounts + %2 * gdorzy, %1 FROM sldgjichubiaoChild WHERE AutoNum = 1")
            .arg(copied)
            .arg(kRowsPerPart));
    // The free type, with the same row groupings, and a stored sheet of free rows only.
    qm::testing::locked(conn).execute(
        QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, Detail, jichuBS, Quantity, Unit) "
                       "VALUES ('3001', '3001', '自由产值', 1, 2, 1, '吨')"));
    qm::testing::locked(conn).execute(QStringLiteral("UPDATE sldgJiChuBiaoLX SET BBLB_FZ = 1, BBLB_FZ_dir = 0") + switches
                                      + QStringLiteral(" WHERE Code = '3001'"));
    qm::testing::locked(conn).execute(QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, BianHao, code, BQ_SLhj, BQ_JEhj) "
                                                     "VALUES (3, 'ZY-1', '3001', 1, 2)"));
    // Row numbers run from 1 to 500 without a break, as there is one part only. The values follow
    // the same formulas as in sheet 1, with gdorzy fixed at 0 in the statement.
    for (int n = 1; n <= kFreeRows; ++n) {
        QVariantList values = {n, QStringLiteral("指标%1").arg(n), 1.5 * n, 3.25 * n, 2 * n, 4.5 * n, n % 5 + 1};
        for (int g = 1; g <= kGroupings; ++g)
            values << (n + g) % 20 + 1;
        qm::testing::locked(conn).execute(
            QStringLiteral("INSERT INTO sldgjichubiaoChild (AutoNum, gdorzy, RowCounts, ZBname, TJzb, "
                           "activelines, valuTYPE, BQsldec, BQjedec, TQsldec, TQjedec, BQshuliang, BQjiner, "
                           "TQshuliang, TQjiner, BBLB_FZ")
                + columns + QStringLiteral(") VALUES (3, 0, ?, ?, 1, 1, 15, 2, 2, 2, 2, ?, ?, ?, ?, ?") + marks + u')',
            values);
    }
}

// Made once per engine; emptied before the application goes, as their connections need it.
std::map<db::Engine, StoredSheet> made;

StoredSheet& sheetOn(db::Engine engine)
{
    StoredSheet& s = made[engine];
    if (s.conn)
        return s;
    s.site = std::make_unique<testing::TestSite>(engine);
    s.conn = s.site->connect(s.site->createDatabase(QStringLiteral("sheet")));
    schema::Schema::apply(*s.conn, schema::DatabaseKind::AccountSet);
    // One transaction spans all the single-row inserts, so they are committed once instead of one
    // by one. analyzeOnServer comes after the commit, when the rows are in place.
    db::Transaction tx(*s.conn, db::Transaction::WriteLock);
    writeSheet(*s.conn);
    tx.commit();
    bench::analyzeOnServer(*s.conn);
    return s;
}

// The control is handed the pickers by reference. Callers declare them before the control, so they
// are destroyed after it; keep that order in new benchmarks.
void bound(statistics::SheetControlBase& control, db::Connection& conn, NoChoice& pickers,
           const QString& code = QStringLiteral("1001"))
{
    control.setConnection(conn);
    control.setPickers(pickers);
    control.setMbbianhao(code);
}

void showSheet(benchmark::State& state, db::Engine engine)
{
    StoredSheet& s = sheetOn(engine);
    NoChoice pickers;
    statistics::hhJCTJB control;
    bound(control, *s.conn, pickers);
    for (auto _ : state) {
        // The argument is the AutoNum of the stored sheet. One control shows it again on each
        // pass, so creating and binding the control stay out of the time.
        control.SetDisplayBaoBiao(1);
        benchmark::DoNotOptimize(control.C_DetailCount());
    }
}

void newSheet(benchmark::State& state, db::Engine engine)
{
    StoredSheet& s = sheetOn(engine);
    NoChoice pickers;
    statistics::hhJCTJB control;
    bound(control, *s.conn, pickers);
    for (auto _ : state) {
        control.AddNewbaobiao(QDate(2024, 3, 15));
        benchmark::DoNotOptimize(control.D_DetailCount());
    }
}

void fixedBound(statistics::dsJCTJB& control, db::Connection& conn, NoChoice& pickers)
{
    control.setConnection(conn);
    control.setPickers(pickers);
    control.setMbbianhao(QStringLiteral("2001"));
}

void newFixedSheet(benchmark::State& state, db::Engine engine)
{
    StoredSheet& s = sheetOn(engine);
    NoChoice pickers;
    statistics::dsJCTJB control;
    fixedBound(control, *s.conn, pickers);
    for (auto _ : state) {
        control.AddNewbaobiao(QDate(2024, 3, 15));
        benchmark::DoNotOptimize(control.DetailCount());
    }
}

void showFixedSheet(benchmark::State& state, db::Engine engine)
{
    StoredSheet& s = sheetOn(engine);
    NoChoice pickers;
    statistics::dsJCTJB control;
    fixedBound(control, *s.conn, pickers);
    for (auto _ : state) {
        control.SetDisplayBaoBiao(2);
        benchmark::DoNotOptimize(control.DetailCount());
    }
}

// Every box answered at once, as a user pressing its default button: the check's message shows no
// window.
class DefaultAnswers final : public ui::MessageHandler {
public:
    ui::Answer show(const ui::MessageRequest& request, QWidget*) override { return request.defaultAnswer; }
};

// A new sheet of the 500 template rows with 500 free rows pasted in, each named after an entry.
void pastedSheet(statistics::hhJCTJB& control, db::Connection& conn, NoChoice& pickers)
{
    bound(control, conn, pickers);
    control.AddNewbaobiao(QDate(2024, 3, 15));
    QStringList lines;
    for (int n = 1; n <= kTemplateRows; ++n)
        lines << QStringLiteral("名%1\t\t\t%2\t%3").arg(n).arg(n * 1.5).arg(n * 2.25);
    ui::setClipboardText(lines.join(u'\n'));
    // findChild looks the grid up by type and object name and returns null if either doesn't
    // match, so renaming the grid in the control breaks the benchmarks that use it.
    auto* free = control.findChild<ui::FlexGrid*>(QStringLiteral("ZYMxGrid"));
    free->setRow(1);
    free->setCol(0);
}

void pasteRows(benchmark::State& state, db::Engine engine)
{
    StoredSheet& s = sheetOn(engine);
    NoChoice pickers;
    statistics::hhJCTJB control;
    for (auto _ : state) {
        // A paste changes the sheet, so each pass needs a new one. Making it, filling the
        // clipboard and choosing the target cell happen off the clock, which leaves only the paste
        // and the row count timed.
        state.PauseTiming();
        pastedSheet(control, *s.conn, pickers);
        state.ResumeTiming();
        control.paste_Click(statistics::SheetPart::Kind::Free);
        benchmark::DoNotOptimize(control.C_DetailCount());
    }
}

void checkSheet(benchmark::State& state, db::Engine engine)
{
    StoredSheet& s = sheetOn(engine);
    NoChoice pickers;
    statistics::hhJCTJB control;
    pastedSheet(control, *s.conn, pickers);
    control.paste_Click(statistics::SheetPart::Kind::Free);
    DefaultAnswers answers;
    // The handler is global and answers lives on this stack frame, so the former handler has to be
    // put back before returning. Otherwise the next message would reach a destroyed object.
    ui::MessageHandler* before = ui::setMessageHandler(&answers);
    for (auto _ : state)
        benchmark::DoNotOptimize(control.CheckBaoBiao());
    ui::setMessageHandler(before);
}

// The check passes every row of the stored fixed sheet, each with its groupings.
void checkFixedSheet(benchmark::State& state, db::Engine engine)
{
    StoredSheet& s = sheetOn(engine);
    NoChoice pickers;
    statistics::dsJCTJB control;
    fixedBound(control, *s.conn, pickers);
    control.SetDisplayBaoBiao(2);
    // Edit mode is switched on after the stored sheet is shown, and before the loop, so neither
    // step counts towards the check's time.
    control.EditBaoBiao(true);
    DefaultAnswers answers;
    ui::MessageHandler* before = ui::setMessageHandler(&answers);
    for (auto _ : state)
        benchmark::DoNotOptimize(control.CheckBaoBiao());
    ui::setMessageHandler(before);
}

void commitValue(benchmark::State& state, db::Engine engine)
{
    StoredSheet& s = sheetOn(engine);
    NoChoice pickers;
    statistics::hhJCTJB control;
    pastedSheet(control, *s.conn, pickers);
    control.paste_Click(statistics::SheetPart::Kind::Free);
    auto* fixed = control.findChild<ui::FlexGrid*>(QStringLiteral("GdMxGrid"));
    auto* editor = control.findChild<QLineEdit*>(QStringLiteral("Text1"));
    int n = 0;
    for (auto _ : state) {
        // The same cell, in the middle of the 500 template rows, is made current again on each
        // pass. Grid_Click opens the editor on it and Grid_LeaveCell commits the text, so the text
        // has to be set between the two calls.
        fixed->setRow(kTemplateRows / 2);
        fixed->setCol(3);
        control.Grid_Click(statistics::SheetPart::Kind::Fixed);
        // The counter goes up before the remainder is taken, giving 1, 2 and so on to 99, then 0
        // and 1 again. Two commits in a row therefore never write the same value.
        editor->setText(QString::number(++n % 100));
        control.Grid_LeaveCell(statistics::SheetPart::Kind::Fixed);
        benchmark::DoNotOptimize(control.HJ_bqsl());
    }
}

const QString kFreeType = QStringLiteral("3001");

void showFreeSheet(benchmark::State& state, db::Engine engine)
{
    StoredSheet& s = sheetOn(engine);
    NoChoice pickers;
    statistics::bdsJCTJB control;
    bound(control, *s.conn, pickers, kFreeType);
    for (auto _ : state) {
        control.SetDisplayBaoBiao(3);
        benchmark::DoNotOptimize(control.C_DetailCount());
    }
}

// The stored free sheet in edit mode, each value cell opened and left with a value in turn.
void stepFreeCells(benchmark::State& state, db::Engine engine)
{
    StoredSheet& s = sheetOn(engine);
    NoChoice pickers;
    statistics::bdsJCTJB control;
    bound(control, *s.conn, pickers, kFreeType);
    control.SetDisplayBaoBiao(3);
    control.EditBaoBiao(true);
    auto* grid = control.findChild<ui::FlexGrid*>(QStringLiteral("ZYMxGrid"));
    auto* editor = control.findChild<QLineEdit*>(QStringLiteral("Text2"));
    int n = 0;
    for (auto _ : state) {
        // One pass covers 500 rows by columns 3 to 6, which makes 2,000 cells, and its time is for
        // all of them. The counter runs on between passes, but 2,000 is a multiple of 100, so a
        // cell gets the same value each time: row 1, column 3 gets 1, and row 2, column 3 gets 5.
        for (int r = 1; r <= kFreeRows; ++r)
            for (int c = 3; c <= 6; ++c) {
                grid->setRow(r);
                grid->setCol(c);
                control.Grid_Click(statistics::SheetPart::Kind::Free);
                editor->setText(QString::number(++n % 100));
                control.Grid_LeaveCell(statistics::SheetPart::Kind::Free);
            }
        benchmark::DoNotOptimize(control.HJ_bqsl());
    }
}

void pasteFreeRows(benchmark::State& state, db::Engine engine)
{
    StoredSheet& s = sheetOn(engine);
    NoChoice pickers;
    statistics::bdsJCTJB control;
    QStringList lines;
    for (int n = 1; n <= kFreeRows; ++n)
        lines << QStringLiteral("名%1\t\t\t%2\t%3").arg(n).arg(n * 1.5).arg(n * 2.25);
    for (auto _ : state) {
        state.PauseTiming();
        // The lines are the same for each pass and built once, but the sheet is not: binding and
        // AddNewbaobiao are repeated off the clock so that the paste goes into a new sheet each
        // time.
        bound(control, *s.conn, pickers, kFreeType);
        control.AddNewbaobiao(QDate(2024, 3, 15));
        ui::setClipboardText(lines.join(u'\n'));
        auto* grid = control.findChild<ui::FlexGrid*>(QStringLiteral("ZYMxGrid"));
        grid->setRow(1);
        grid->setCol(0);
        state.ResumeTiming();
        control.paste_Click(statistics::SheetPart::Kind::Free);
        benchmark::DoNotOptimize(control.C_DetailCount());
    }
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runEngineBenchmarks(
        argc, argv,
        {{"SetDisplayBaoBiao", showSheet},
         {"AddNewbaobiao", newSheet},
         {"paste of free rows", pasteRows},
         {"CheckBaoBiao", checkSheet},
         {"value commit", commitValue},
         {"free SetDisplayBaoBiao", showFreeSheet},
         {"free value cells stepped", stepFreeCells},
         {"free paste", pasteFreeRows},
         {"fixed AddNewbaobiao", newFixedSheet},
         {"fixed SetDisplayBaoBiao", showFixedSheet},
         {"fixed CheckBaoBiao", checkFixedSheet}},
        [](const QString& work) {
            // The descriptions are chosen by how the benchmark names above begin, so a renamed
            // benchmark may need a change here. "paste of free rows" doesn't begin with "free" and
            // falls through to the last return.
            if (work.startsWith(u"free"))
                return work.contains(u"paste") ? QStringLiteral("%1 rows pasted").arg(kFreeRows)
                                               : QStringLiteral("%1 free rows, %2 row groupings").arg(kFreeRows).arg(kGroupings);
            // The extra one counts BBLB_FZ, which is switched on for the type beside the four
            // groupings created by writeSheet.
            if (work.startsWith(u"fixed"))
                return QStringLiteral("%1 template rows, %2 row groupings").arg(kTemplateRows).arg(kGroupings + 1);
            if (work.startsWith(u"SetDisplay"))
                return QStringLiteral("%1 fixed and %1 free rows, %2 row groupings").arg(kRowsPerPart).arg(kGroupings);
            if (work.startsWith(u"AddNew"))
                return QStringLiteral("%1 template rows").arg(kTemplateRows);
            // This is left for the paste, the check and the value commit on a mixed sheet: 500
            // fixed rows from the template and 500 pasted free ones, so one constant serves for
            // both numbers.
            return QStringLiteral("%1 fixed and %1 free rows").arg(kTemplateRows);
        },
        [] { made.clear(); });
}
