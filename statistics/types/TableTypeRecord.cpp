/*
 * Loads a row of the table type table into a TableTypeRecord and supplies the texts and column
 * names that go with it. TableTypeReader fetches the grouping slots once, when constructed; find
 * then copies them into the record and sets their switches from the row. Captions and grouping
 * slots are matched by position when a type is saved, so their order must stay stable.
 */
#include "statistics/types/TableTypeRecord.h"

#include "platform/db/Connection.h"
#include "platform/db/RowSet.h"
#include "schema/DimensionRegistry.h"

namespace qm::statistics {

const std::array<QString, TableTypeRecord::kCaptions>& TableTypeRecord::captionColumns()
{
    // Position links this list to the captions array and to defaultCaptions: 0 to 5 belong to the
    // fixed grid, 6 to 11 to the free grid, each six in the order of TableCaptionGrid::Captions.
    static const std::array<QString, kCaptions> columns = {
        QStringLiteral("BT1"),  QStringLiteral("BT2"),  QStringLiteral("BT11"), QStringLiteral("BT12"),
        QStringLiteral("BT21"), QStringLiteral("BT22"), QStringLiteral("BT3"),  QStringLiteral("BT4"),
        QStringLiteral("BT31"), QStringLiteral("BT32"), QStringLiteral("BT41"), QStringLiteral("BT42")};
    return columns;
}

const std::array<QString, TableTypeRecord::kCaptions>& TableTypeRecord::defaultCaptions()
{
    static const std::array<QString, kCaptions> captions = {
        QStringLiteral("本期"), QStringLiteral("同期"), QStringLiteral("数量"), QStringLiteral("金额"),
        QStringLiteral("数量"), QStringLiteral("金额"), QStringLiteral("本期"), QStringLiteral("同期"),
        QStringLiteral("数量"), QStringLiteral("金额"), QStringLiteral("数量"), QStringLiteral("金额")};
    return captions;
}

QString TableTypeRecord::displayText(const QString& name, const QString& bbbm)
{
    // Trimmed first, so a form number of blanks adds no empty brackets.
    const QString number = bbbm.trimmed();
    return number.isEmpty() ? name.trimmed() : name.trimmed() + u'(' + number + u')';
}

QString TableTypeRecord::layoutText(int jichuBS)
{
    // A stored number outside the enum, such as 7, matches no case and ends in the empty text.
    switch (static_cast<TableLayout>(jichuBS)) {
    case TableLayout::Fixed: return QStringLiteral("定长表");
    case TableLayout::Free: return QStringLiteral("不定长表");
    case TableLayout::Mixed: return QStringLiteral("混合表");
    case TableLayout::None: break;
    }
    return {};
}

// Together with rowGroupings this splits the switched-on groupings; one that is off appears in
// neither.
QVector<TableGrouping> TableTypeRecord::headerGroupings() const
{
    QVector<TableGrouping> out;
    for (const TableGrouping& g : groupings)
        if (g.on && g.header)
            out.push_back(g);
    return out;
}

QVector<TableGrouping> TableTypeRecord::rowGroupings() const
{
    QVector<TableGrouping> out;
    for (const TableGrouping& g : groupings)
        if (g.on && !g.header)
            out.push_back(g);
    return out;
}

QVector<TableGrouping> tableGroupingSlots(db::Connection& connection)
{
    // The index is the key by which the store pairs a draft's choices with these slots: the
    // built-in ones are 0 and 1, registered ones start at 2.
    QVector<TableGrouping> list = {
        {QStringLiteral("统计标志分组"), QStringLiteral("tjbz_FZ")},
        {QStringLiteral("报表类别分组"), QStringLiteral("BBLB_FZ")},
    };
    for (const schema::Dimension& d : schema::DimensionRegistry(connection).groupings())
        list.push_back({d.name.trimmed(), d.field});
    return list;
}

TableTypeReader::TableTypeReader(db::Connection& connection) : m_connection(connection), m_slots(tableGroupingSlots(connection))
{
}

std::optional<TableTypeRecord> TableTypeReader::find(const QString& code)
{
    // All columns are selected because the names of the grouping columns are known only at run
    // time, from the registry.
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT * FROM sldgJiChuBiaoLX WHERE Code = ?"), {code});
    if (rs.recordCount() == 0)
        return std::nullopt;
    const auto text = [&rs](const QString& field) { return rs.text(field).trimmed(); };
    // A flag column that the result lacks reads as off instead of being asked for.
    const auto flag = [&rs](const QString& field) { return rs.hasField(field) && rs.flag(field); };
    TableTypeRecord r;
    r.code = text(QStringLiteral("Code"));
    r.codeXH = text(QStringLiteral("CodeXH"));
    r.name = text(QStringLiteral("Name"));
    r.pathName = text(QStringLiteral("PathName"));
    r.layering = rs.integer(QStringLiteral("Layering"));
    r.zjm = text(QStringLiteral("ZJM"));
    r.quantity = flag(QStringLiteral("Quantity"));
    r.unit = text(QStringLiteral("Unit"));
    r.bbbm = text(QStringLiteral("BBBM"));
    r.gbbh = text(QStringLiteral("GBbh"));
    r.bzwh = text(QStringLiteral("BZwh"));
    r.yxDate = rs.date(QStringLiteral("YXDate"));
    r.bbsm = text(QStringLiteral("BBsm"));
    r.jichuBS = rs.integer(QStringLiteral("jichuBS"));
    r.detail = flag(QStringLiteral("Detail"));
    for (int i = 0; i < TableTypeRecord::kSigns; ++i)
        r.signs[i] = text(QStringLiteral("BHSign%1").arg(i + 1));
    for (int i = 0; i < TableTypeRecord::kCaptions; ++i)
        r.captions[i] = text(TableTypeRecord::captionColumns()[i]);
    r.groupings = m_slots;
    for (TableGrouping& g : r.groupings) {
        g.on = flag(g.field);
        // Placement counts only while the switch is on: a leftover 1 in the _dir column of a
        // switched-off grouping reads as false.
        g.header = g.on && flag(g.placementColumn());
    }
    return r;
}

} // namespace qm::statistics
