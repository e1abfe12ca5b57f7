/*
 * Builds the printable form of a document with two queries: one for the master row, joined to the
 * names of its items, and one for the child rows. Both get their name columns from the same join
 * builder, so header and lines can be read by the same column names. The header query also checks
 * the bill type, so the line query that follows it needs only the document's key. Quantities and
 * amounts are added up as the lines are read.
 */
#include "core/DocumentPrintSource.h"

#include "core/StoredAmount.h"
#include "core/UserStamp.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"
#include "schema/DimensionRegistry.h"

#include <QStringList>

namespace qm::core {

namespace {

struct SideTables {
    QString master;
    QString child;
};

SideTables tablesOf(DocumentSide side)
{
    return side == DocumentSide::Sales ? SideTables{QStringLiteral("jxcXiaoShouMaster"), QStringLiteral("jxcXiaoShouChild")}
                                       : SideTables{QStringLiteral("jxcCaiGouMaster"), QStringLiteral("jxcCaiGouChild")};
}

} // namespace

int DocumentPrintSource::lineCount(const DocumentKey& key)
{
    // The child rows are selected by AutoNum alone, so the join to the master is what brings in
    // the bill type check.
    const SideTables t = tablesOf(key.side);
    return m_connection
        .scalar(QStringLiteral("SELECT count(*) FROM %1 l JOIN %2 m ON m.AutoNum = l.AutoNum WHERE m.AutoNum = ? AND m.code = ?")
                    .arg(t.child, t.master),
                {key.autoNum, key.billType})
        .toInt();
}

namespace {

// The names of the built-in items and of every dimension's item, for rows of `alias`: the
// columns "CK_name", "WLDW_name", "xmhs_name" and dim0 ... dimN, and their joins.
struct NameJoins {
    QString columns;
    QString joins;
};

// Makes select-list and join fragments for a query whose main table is called `alias`. The joined
// tables take the aliases k, w, x and f0, f1 and so on, which the surrounding query must not use
// itself. Left joins keep a row whose item is not set; its name is then Null.
NameJoins nameJoins(db::Engine engine, const QString& alias, const QVector<schema::Dimension>& dimensions)
{
    NameJoins out;
    out.columns = QStringLiteral(", k.Name AS CK_name, w.Name AS WLDW_name, x.Name AS xmhs_name");
    out.joins = QStringLiteral(" LEFT JOIN DBck_ID k ON %1.ckid = k.ID LEFT JOIN IDWldw w ON %1.WLDW = w.ID"
                               " LEFT JOIN XMHS_ID x ON %1.xmhs = x.ID")
                    .arg(alias);
    for (int i = 0; i < dimensions.size(); ++i) {
        // A dimension's field name serves twice: as the column in the main table and as the name
        // of the table that holds its items. The first dimension is joined as f0 and read as dim0.
        const QString field = db::quoteIdentifier(engine, dimensions.at(i).field);
        out.columns += QStringLiteral(", f%1.Name AS dim%1").arg(i);
        out.joins += QStringLiteral(" LEFT JOIN %1 f%2 ON %3.%1 = f%2.ID").arg(field).arg(i).arg(alias);
    }
    return out;
}

// Keeps Null apart from an empty text, so that callers can leave out a caption altogether when
// there is no item.
std::optional<QString> nameOf(const db::RowSet& rs, const QString& column)
{
    if (rs.isNull(column))
        return std::nullopt;
    return rs.text(column);
}

// The header's values in candidate order fill up to six slots; a label that stands already in
// an earlier slot's label is passed over.
QVector<DocumentHeaderSlot> headerSlots(const db::RowSet& rs, const QVector<schema::Dimension>& dimensions)
{
    QVector<std::pair<QString, std::optional<QString>>> candidates = {
        {QStringLiteral("银行科目："), nameOf(rs, QStringLiteral("yhkm_name"))},
        {QStringLiteral("项目核算："), nameOf(rs, QStringLiteral("xmhs_name"))},
    };
    // Dimensions come after the two built-in items, so they are the first to drop out when the
    // slots run short.
    for (int i = 0; i < dimensions.size(); ++i)
        candidates.push_back({dimensions.at(i).name + u':', nameOf(rs, QStringLiteral("dim%1").arg(i))});

    QVector<DocumentHeaderSlot> placed;
    QString labels;
    for (const auto& [label, value] : candidates) {
        if (placed.size() == DocumentPrintSource::kHeaderSlots)
            break;
        // The test looks for the label anywhere in the labels joined so far, so it also drops one
        // that ends an earlier label: 部门: is passed over after 销售部门:. A Null value is skipped
        // without recording its label, which leaves that label free for a later candidate.
        if (!value || (!placed.isEmpty() && labels.contains(label)))
            continue;
        placed.push_back({label, value->trimmed()});
        labels += label;
    }
    return placed;
}

QString remarkOf(const db::RowSet& rs, int dimensionCount)
{
    QString remark = rs.text(QStringLiteral("BZ")).trimmed();
    // Each of the four names brings a space even when it is blank, whereas blank dimension items
    // add nothing. Remark R with four blank names and items A and B gives R, four spaces, then
    // A/B/.
    for (const char* column : {"CK_name", "yhkm_name", "xmhs_name", "WLDW_name"})
        remark += u' ' + rs.text(QLatin1String(column)).trimmed();
    for (int i = 0; i < dimensionCount; ++i) {
        const QString item = rs.text(QStringLiteral("dim%1").arg(i)).trimmed();
        if (!item.isEmpty())
            remark += item + u'/';
    }
    return remark;
}

} // namespace

// Fills `out` from the master row, then from the lines. NoDocument leaves `out` as it was; NoLines
// returns it with the header filled in. If MoneyError is thrown on the way, `out` may be only
// partly filled.
DocumentPrintSource::Result DocumentPrintSource::read(const DocumentKey& key, DocumentPrintData& out)
{
    const QVector<schema::Dimension> dimensions = schema::DimensionRegistry(m_connection).dimensions();
    const NameJoins names = nameJoins(m_connection.engine(), QStringLiteral("m"), dimensions);
    // The side's table names are the program's own.
    const db::RowSet header = m_connection.query(
        QStringLiteral("SELECT m.danjuDate, m.BianHao, m.LoginUser, m.ShengHe, m.ShengHeRen, m.CerID, m.JSRen, m.Jehj, "
                       "m.YHkm_mc AS yhkm_name%1 FROM %2 m INNER JOIN jxcPiaojuLX t ON m.code = t.Code%3 "
                       "WHERE m.AutoNum = ? AND m.code = ?")
            .arg(names.columns, tablesOf(key.side).master, names.joins),
        {key.autoNum, key.billType});
    if (header.eof())
        return Result::NoDocument;

    // Clears what an earlier read left behind; readLines appends lines and adds to the totals, so
    // old content would be counted again.
    out = {};
    out.date = header.date(QStringLiteral("danjuDate"));
    out.number = header.text(QStringLiteral("BianHao"));
    out.header = headerSlots(header, dimensions);
    if (const auto partner = nameOf(header, QStringLiteral("WLDW_name")))
        out.partner = QStringLiteral("往来单位：") + *partner;
    if (const auto warehouse = nameOf(header, QStringLiteral("CK_name")))
        out.warehouse = QStringLiteral("仓库名称：") + *warehouse;
    out.maker = stampName(header.text(QStringLiteral("LoginUser")));
    // JSRen is taken over only when CerID is filled, and ShengHeRen below only when the ShengHe
    // flag is set, so a name left in either column is not printed by itself.
    if (!header.text(QStringLiteral("CerID")).isEmpty())
        out.settler = stampName(header.text(QStringLiteral("JSRen")));
    if (header.flag(QStringLiteral("ShengHe")))
        out.auditor = stampName(header.text(QStringLiteral("ShengHeRen")));
    // Null stays an empty optional here, so the caller can tell a missing total from a stored
    // zero.
    if (!header.isNull(QStringLiteral("Jehj")))
        out.storedTotal = storedAmount(header, QStringLiteral("Jehj"));

    readLines(key, dimensions, out);
    return out.lines.isEmpty() ? Result::NoLines : Result::Found;
}

void DocumentPrintSource::readLines(const DocumentKey& key, const QVector<schema::Dimension>& dimensions, DocumentPrintData& out)
{
    const NameJoins names = nameJoins(m_connection.engine(), QStringLiteral("c"), dimensions);
    db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT c.pingzhong, c.guige, c.xinghao, c.unit, c.ShuLiang, c.yingkui, c.DanJia, c.JiangChengJG, "
                       "c.jine, c.BZ, c.yhkm_mc AS yhkm_name%1 FROM %2 c%3 WHERE c.AutoNum = ? ORDER BY c.RowCounts")
            .arg(names.columns, tablesOf(key.side).child, names.joins),
        {key.autoNum});
    for (; !rs.eof(); rs.moveNext()) {
        DocumentPrintLine line;
        // The two spaces are put in even when size or model is blank.
        line.goods = rs.text(QStringLiteral("pingzhong")).trimmed() + u' ' + rs.text(QStringLiteral("guige")).trimmed() + u' '
                     + rs.text(QStringLiteral("xinghao")).trimmed();
        line.unit = rs.text(QStringLiteral("unit")).trimmed();
        // A number left Null counts as 0.
        line.quantity =
            storedAmount<Quantity>(rs, QStringLiteral("ShuLiang")) + storedAmount<Quantity>(rs, QStringLiteral("yingkui"));
        // Price and adjustment are added, so 10 with an adjustment of -1 prints as 9. The amount
        // below is read as stored and not worked out from quantity and price.
        line.price =
            storedAmount<UnitPrice>(rs, QStringLiteral("DanJia")) + storedAmount<UnitPrice>(rs, QStringLiteral("JiangChengJG"));
        line.amount = storedAmount(rs, QStringLiteral("jine"));
        line.remark = remarkOf(rs, static_cast<int>(dimensions.size()));
        out.quantityTotal += line.quantity;
        out.amountTotal += line.amount;
        out.lines.push_back(line);
    }
}

} // namespace qm::core
