#include "tools/qmsite/demo/DemoSheets.h"

#include "platform/db/Connection.h"
#include "statistics/audit/SheetAuditStore.h"
#include "statistics/entry/SheetStore.h"
#include "statistics/sheet/IndicatorLookup.h"
#include "statistics/sheet/SheetGroupingLines.h"
#include "statistics/sheet/SheetTemplateReader.h"
#include "statistics/types/TableTypeStore.h"

#include <stdexcept>

namespace qm::tools {

using statistics::SheetModel;
using statistics::SheetRow;
using Part = statistics::SheetPart::Kind;

namespace {

// One line of a demo sheet: the indicator's name, then the four value columns as typed (本期数量,
// 本期金额, 同期数量, 同期金额; empty where the indicator opens no column).
struct DemoSheetLine {
    const char16_t* name;
    QStringList values;
};

// The flag texts of the template's flag rows, each of the length its flag defines.
const DemoSheetLine kFlagLines[] = {{u"产品等级", {QStringLiteral("01")}}, {u"能源类别", {QStringLiteral("DL01")}}};

// The department every demo row is counted under, and the report category of every demo sheet.
constexpr int kDemoDepartment = 1;
constexpr int kDemoCategory = 1;

QString itemName(db::Connection& connection, const QString& table, int id)
{
    return connection.scalar(QStringLiteral("SELECT Name FROM %1 WHERE ID = ?").arg(table), {id}).toString().trimmed();
}

std::optional<QString> typeCodeOf(statistics::TableTypeStore& types, const QString& bbbm)
{
    for (const statistics::TableTypeNode& t : types.allTypes())
        if (t.bbbm == bbbm)
            return t.code;
    return std::nullopt;
}

// The template rows of the fixed part take the values of the line of their name, its flag rows
// their flag texts.
void fillFixed(SheetModel& sheet, const QVector<DemoSheetLine>& lines)
{
    statistics::SheetPart& fixed = sheet.part(Part::Fixed);
    for (int r = 1; r <= fixed.lastRow(); ++r) {
        const QString name = fixed.row(r).name;
        for (const DemoSheetLine& line : lines)
            if (name == QString::fromUtf16(line.name))
                for (int k = 0; k < line.values.size(); ++k)
                    if (!line.values[k].isEmpty())
                        sheet.commit(Part::Fixed, r, SheetRow::kFirstValueColumn + k, line.values[k]);
        for (const DemoSheetLine& flag : kFlagLines)
            if (name == QString::fromUtf16(flag.name))
                sheet.commit(Part::Fixed, r, SheetRow::kFlagColumn, flag.values.front());
    }
}

// The sheet's report category and each row's department, as the grouping pickers choose them.
void chooseGroupings(db::Connection& connection, SheetModel& sheet)
{
    using statistics::SheetGroupingLines;
    if (!SheetGroupingLines::choose(sheet, SheetGroupingLines::kCategoryTable, kDemoCategory,
                                    itemName(connection, QStringLiteral("BBLB_FZ"), kDemoCategory)))
        throw std::runtime_error("a demo sheet carries no report category");
    const QString department = itemName(connection, QStringLiteral("BM_FZ"), kDemoDepartment);
    statistics::SheetPart& rows = sheet.part(sheet.layout().groupedPart());
    for (int r = 1; r <= rows.lastRow(); ++r)
        if (rows.carriesGroupings(rows.row(r))
            && !SheetGroupingLines::choose(rows.row(r), QStringLiteral("BM_FZ"), kDemoDepartment, department))
            throw std::runtime_error("a demo sheet row carries no department");
}

// The free part gets one row a line, the indicator looked up by its name as a paste finds it.
void fillFree(db::Connection& connection, SheetModel& sheet, const QVector<DemoSheetLine>& lines)
{
    QVector<QStringList> block;
    for (const DemoSheetLine& line : lines) {
        QStringList cells{QString::fromUtf16(line.name), {}, {}};
        for (const QString& v : line.values)
            cells << v;
        block << cells;
    }
    statistics::PasteIndicatorLookup lookup(connection);
    if (!sheet.paste(Part::Free, 1, 0, block, &lookup).isEmpty())
        throw std::runtime_error("a demo sheet line was not taken");
}

} // namespace

int addDemoSheets(db::Connection& connection, const QString& userStamp, const QDate& workDate)
{
    if (connection.scalar(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMaster")).toInt() > 0)
        return 0;
    statistics::TableTypeStore types(connection);
    const std::optional<QString> output = typeCodeOf(types, QStringLiteral("B201表"));
    const std::optional<QString> energy = typeCodeOf(types, QStringLiteral("B202表"));
    if (!output || !energy)
        return 0;
    const QDate day(workDate.year(), workDate.month(), 1);
    struct DemoSheetData {
        QString type;
        QVector<DemoSheetLine> lines;
    };
    const DemoSheetData sheets[] = {
        {*output,
         {{u"工业总产值", {{}, QStringLiteral("125.50"), {}, QStringLiteral("110.00")}},
          {u"产品产量", {QStringLiteral("320"), {}, QStringLiteral("300"), {}}}}},
        {*output,
         {{u"工业总产值", {{}, QStringLiteral("86.25"), {}, QStringLiteral("90.40")}},
          {u"产品产量", {QStringLiteral("210"), {}, QStringLiteral("225"), {}}}}},
        {*energy,
         {{u"用电量", {QStringLiteral("12500"), QStringLiteral("8750"), QStringLiteral("11800"), QStringLiteral("8260")}},
          {u"用水量", {QStringLiteral("860.5"), {}, QStringLiteral("900"), {}}}}},
        {*energy,
         {{u"用电量", {QStringLiteral("9300"), QStringLiteral("6510"), QStringLiteral("9650"), QStringLiteral("6755")}},
          {u"用水量", {QStringLiteral("540"), {}, QStringLiteral("515.5"), {}}}}},
    };
    statistics::SheetStore store(connection);
    int added = 0;
    for (const DemoSheetData& s : sheets) {
        const std::optional<statistics::TableTypeRecord> type = types.find(s.type);
        statistics::SheetStart start = statistics::SheetTemplateReader(connection).newSheet(*type, day, userStamp);
        if (!start.sheet)
            throw std::runtime_error(start.message.toStdString());
        SheetModel& sheet = *start.sheet;
        if (sheet.hasPart(Part::Fixed))
            fillFixed(sheet, s.lines);
        else
            fillFree(connection, sheet, s.lines);
        chooseGroupings(connection, sheet);
        if (const auto saved = store.addSave(sheet, statistics::SaveStrategy::forLayout(sheet.layout())); !saved)
            throw std::runtime_error(saved.result.message.toStdString());
        ++added;
    }
    // Audited, so that the ledger's reports count them as they stand.
    statistics::SheetAuditStore audits(connection);
    for (const QString& code : {*output, *energy})
        audits.auditAll(audits.list(code, {}), userStamp, day);
    return added;
}

} // namespace qm::tools
