/*
 * Rebuilds a saved sheet from its master row and its child lines. The empty sheet of the type
 * comes first, since its grouping slots decide which columns and joins both queries need. The
 * master row then fills the header, the chosen header items and the stored totals, and one query
 * for each part of the layout supplies the lines. Each line gets its slots, its value set-up and
 * its values before it is appended to the part.
 */
#include "statistics/sheet/StoredSheetReader.h"

#include "platform/db/Connection.h"
#include "platform/db/RowSet.h"
#include "schema/DimensionRegistry.h"
#include "statistics/sheet/SheetTemplateReader.h"
#include "statistics/types/TableTypeRecord.h"

namespace qm::statistics {

namespace {

// Values without places of their own (totals, closed columns) are read at the books' working places.
constexpr int kStoredPlaces = core::fixed_detail::kWorkingPlaces;

// Negative places, as kClosed is, select kStoredPlaces; 0 or more are used as given.
core::Decimal storedValue(const db::RowSet& rs, const QString& field, int places)
{
    return core::Decimal::fromDouble(rs.number(field), places < 0 ? kStoredPlaces : places);
}

// Slot i is read from the aliases g<i> and g<i>_name that groupingJoins() gave it, so the list
// must hold the same slots in the same order as the one the query was built from.
void takeGroupings(const db::RowSet& rs, QVector<GroupingSlot>& list)
{
    for (int i = 0; i < list.size(); ++i) {
        list[i].itemId = rs.integer(QStringLiteral("g%1").arg(i));
        list[i].itemName = rs.text(QStringLiteral("g%1_name").arg(i));
    }
}

} // namespace

// Returns the join clauses and appends the matching select columns to `columns`, so both have to
// go into the same query. Slot 0 of alias m adds its column as g0 and f0.Name as g0_name, with f0
// joined on that column; numbering by slot keeps two groupings apart. An empty list adds nothing.
// The LEFT JOIN keeps a line whose grouping has no matching item.
QString StoredSheetReader::groupingJoins(const QString& table, const QString& alias, const QVector<GroupingSlot>& list,
                                         QString& columns)
{
    schema::DimensionRegistry registry(m_connection);
    QString joins;
    for (int i = 0; i < list.size(); ++i) {
        const QString column = alias + u'.' + registry.quotedColumn(table, list[i].field);
        const QString item = registry.quotedItemTable(list[i].field);
        columns += QStringLiteral(", %1 AS g%2, f%2.Name AS g%2_name").arg(column).arg(i);
        joins += QStringLiteral(" LEFT JOIN %1 f%2 ON f%2.ID = %3").arg(item).arg(i).arg(column);
    }
    return joins;
}

std::optional<SheetModel> StoredSheetReader::read(const TableTypeRecord& type, int key)
{
    return read(type, key, SheetLayout::fromJichuBS(type.jichuBS));
}

std::optional<SheetModel> StoredSheetReader::read(const TableTypeRecord& type, int key, SheetLayout layout)
{
    std::optional<SheetModel> bound = SheetTemplateReader::emptySheet(type, layout);
    if (!bound)
        return std::nullopt;
    SheetModel& model = *bound;

    QString columns = QStringLiteral("m.AutoNum, m.code, m.BianHao, m.baobiaoDate, m.LoginUser, m.ShengHe, "
                                     "m.ShengHeRen, m.BQ_SLhj, m.BQ_JEhj, m.TQ_SLhj, m.TQ_JEhj, m.unit, "
                                     "m.TJBZ_FZ, z.NAME AS tjbzmc, m.BBLB_FZ, b.Name AS bblbmc");
    const QString joins =
        groupingJoins(QStringLiteral("sldgjichubiaoMaster"), QStringLiteral("m"), model.headerGroupings(), columns);
    const db::RowSet head =
        m_connection.query(QStringLiteral("SELECT %1 FROM sldgjichubiaoMaster m LEFT JOIN sldgZHiBiao z ON z.ID = m.TJBZ_FZ "
                                          "LEFT JOIN BBLB_FZ b ON b.ID = m.BBLB_FZ%2 WHERE m.AutoNum = ?")
                               .arg(columns, joins),
                           {key});
    // A key without a master row gives the same empty result as a type that doesn't bind, so a
    // caller can't tell the two apart.
    if (head.recordCount() == 0)
        return std::nullopt;

    model.header.key = head.integer(QStringLiteral("AutoNum"));
    model.header.typeCode = head.text(QStringLiteral("code")).trimmed();
    model.header.number = head.text(QStringLiteral("BianHao")).trimmed();
    model.header.date = head.date(QStringLiteral("baobiaoDate"));
    model.header.maker = head.text(QStringLiteral("LoginUser"));
    model.header.auditor = head.text(QStringLiteral("ShengHeRen"));
    model.header.audited = head.flag(QStringLiteral("ShengHe"));
    // Only a null unit falls back to the type's; an empty text that was stored stays empty.
    model.unit = head.isNull(QStringLiteral("unit")) ? type.unit : head.text(QStringLiteral("unit"));
    // The stored item is taken over only if the type carries this grouping now; otherwise the
    // model keeps what emptySheet() gave it.
    if (model.carriesFlag) {
        model.flagItemId = head.integer(QStringLiteral("TJBZ_FZ"));
        model.flagItemName = head.text(QStringLiteral("tjbzmc"));
    }
    if (model.carriesCategory) {
        model.categoryItemId = head.integer(QStringLiteral("BBLB_FZ"));
        model.categoryItemName = head.text(QStringLiteral("bblbmc"));
    }
    QVector<GroupingSlot> headerSlots = model.headerGroupings();
    takeGroupings(head, headerSlots);
    model.setHeaderGroupings(headerSlots);
    const auto total = [&head](const char* field) {
        return core::Decimal::fromDouble(head.number(QString::fromLatin1(field)), kStoredPlaces);
    };
    // The totals are passed on as the master row holds them, in the order current quantity,
    // current amount, prior quantity, prior amount; nothing is summed from the lines here.
    model.setStoredTotals({total("BQ_SLhj"), total("BQ_JEhj"), total("TQ_SLhj"), total("TQ_JEhj")});

    // A fixed sheet takes every row of the sheet, whatever part it was stored for; a free part
    // only its own rows, so that a free sheet never shows another layout's template rows.
    const bool byPart = model.layout().kind() != SheetLayout::Kind::Fixed;
    for (const SheetPart::Kind kind : model.layout().parts()) {
        SheetPart& part = model.part(kind);
        const bool grouped = kind == model.layout().groupedPart();
        QString lineColumns = QStringLiteral("c.*, z.NAME AS tjbzmc, b.Name AS bblbmc");
        // A part that isn't grouped gets an empty list, so its query has no slot columns and
        // takeGroupings() must not be run on its lines.
        const QVector<GroupingSlot> rowSlots = grouped ? part.prototype().groupings() : QVector<GroupingSlot>{};
        const QString lineJoins = groupingJoins(QStringLiteral("sldgjichubiaoChild"), QStringLiteral("c"), rowSlots, lineColumns);
        // The gdorzy condition and its bound value depend on byPart together: with it the query
        // has two placeholders and two values, 1 for the fixed part or 0 for the free one, and
        // without it just the key. Lines come in RowCounts order, with gdorzy and then AutoNum
        // settling ties.
        db::RowSet rs =
            m_connection.query(QStringLiteral("SELECT %1 FROM sldgjichubiaoChild c LEFT JOIN sldgZHiBiao z ON z.ID = c.TJBZ_FZ "
                                              "LEFT JOIN BBLB_FZ b ON b.ID = c.BBLB_FZ%2 WHERE c.AutoNum = ?%3 "
                                              "ORDER BY c.RowCounts, c.gdorzy, c.AutoNum")
                                   .arg(lineColumns, lineJoins, byPart ? QStringLiteral(" AND c.gdorzy = ?") : QString()),
                               byPart ? QVariantList{key, kind == SheetPart::Kind::Fixed ? 1 : 0} : QVariantList{key});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            SheetRow row;
            // The slots need their fields before the line is appended: takeGroupingSetup() keeps a
            // chosen item only where the row already has the prototype's field at that position,
            // and would clear it otherwise.
            row.setGroupings(rowSlots);
            readLine(rs, row);
            if (grouped) {
                QVector<GroupingSlot> list = row.groupings();
                takeGroupings(rs, list);
                row.setGroupings(list);
                row.flagItemId = rs.integer(QStringLiteral("TJBZ_FZ"));
                row.flagItemName = rs.text(QStringLiteral("tjbzmc"));
                row.categoryItemId = rs.integer(QStringLiteral("BBLB_FZ"));
                row.categoryItemName = rs.text(QStringLiteral("bblbmc"));
            }
            // Appending comes last because it asks active(), which readLine() has set: in a fixed
            // part an inactive line loses its slots here, even if items were stored for it.
            part.appendRow(row);
        }
    }
    return bound;
}

// Fills everything of a row except its chosen grouping items, which read() adds for the grouped
// part. The current record of `rs` is the line taken.
void StoredSheetReader::readLine(const db::RowSet& rs, SheetRow& row)
{
    row.zhibiaoId = rs.integer(QStringLiteral("ZBID"));
    row.name = rs.text(QStringLiteral("ZBname"));
    row.code = rs.text(QStringLiteral("ZBBM"));
    row.unit = rs.text(QStringLiteral("unit"));
    row.templateId = rs.integer(QStringLiteral("MBid"));
    row.flagText = rs.text(QStringLiteral("DCZC"));
    row.remark = rs.text(QStringLiteral("BZ"));
    row.flagGroupingValue = rs.text(QStringLiteral("Tjbz_FZ_Z"));
    static const char* decimalColumns[] = {"BQsldec", "BQjedec", "TQsldec", "TQjedec"};
    static const char* valueColumns[] = {"BQshuliang", "BQjiner", "TQshuliang", "TQjiner"};
    std::array<int, SheetRow::kValueColumns> decimals{};
    // A stored -1 equals kClosed and keeps the column shut even if the mask has its bit. With mask
    // 15 and decimals 2, 2, -1, 0, columns 0, 1 and 3 open.
    for (int k = 0; k < SheetRow::kValueColumns; ++k)
        decimals[k] = rs.integer(QString::fromLatin1(decimalColumns[k]));
    // The set-up has to precede the values, as the loop below asks isOpen() and decimals() for the
    // outcome: a mask without the column's bit, a flag row or an inactive line closes a column
    // whatever decimals were stored.
    row.setValueSetup(rs.flag(QStringLiteral("activelines")), rs.flag(QStringLiteral("TJzb")),
                      rs.integer(QStringLiteral("valuTYPE")), decimals, rs.integer(QStringLiteral("Tjbzllen")));
    // A closed column holds 0 whatever was stored in it: nothing shows it, so nothing may sum it.
    for (int k = 0; k < SheetRow::kValueColumns; ++k)
        if (row.isOpen(k))
            row.setValue(k, storedValue(rs, QString::fromLatin1(valueColumns[k]), row.decimals(k)));
}

} // namespace qm::statistics
