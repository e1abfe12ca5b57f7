/*
 * Loads stored documents and their lines from the database into plain structs, and answers whether
 * one may be edited. The side given at construction chooses the master and line tables. header()
 * and lines() each build one SELECT, widened by dimensionJoins with a column pair and a join for
 * each registered dimension, and readItems takes those pairs out again by the same numbering.
 * editState reads the audit fields afresh and then asks the jump list. No result is kept between
 * calls, so the methods can be called in any order.
 */
#include "documents/control/StoredDocumentReader.h"

#include "common/entry/DocumentRights.h"
#include "core/StoredAmount.h"
#include "documents/common/BillTypeRecord.h"
#include "documents/dialogs/DocumentJumpList.h"
#include "platform/db/Connection.h"
#include "schema/DimensionRegistry.h"

#include <QStringList>

namespace qm::documents {

using common::DocumentRights;

namespace {

// The select list and joins of the registered dimensions on table alias `owner`: item i's ID as
// "dimId<i>" and its name as "dimName<i>".
struct DimensionJoins {
    QString select;
    QString joins;
    // Fixes what i means in the aliases: readItems has to get this same list in this order, or
    // names land on the wrong field.
    QVector<schema::Dimension> dims;
};

// Both fragments begin with their own comma or space, so an empty registry leaves the surrounding
// statement valid. For owner "m" and a first dimension in column F, the select part is ", m.F AS
// dimId0, dimT0.Name AS dimName0" and the join matches m.F to dimT0.ID.
DimensionJoins dimensionJoins(db::Connection& connection, const QString& table, const QString& owner)
{
    schema::DimensionRegistry registry(connection);
    DimensionJoins out;
    out.dims = registry.dimensions();
    for (int i = 0; i < out.dims.size(); ++i) {
        // Table and column names cannot be bound as parameters, so they pass through the
        // registry's quoting before they enter the text.
        const QString column = registry.quotedColumn(table, out.dims[i].field);
        const QString alias = QStringLiteral("dimT%1").arg(i);
        out.select += QStringLiteral(", %1.%2 AS dimId%3, %4.Name AS dimName%3").arg(owner, column).arg(i).arg(alias);
        out.joins += QStringLiteral(" LEFT OUTER JOIN %1 %2 ON %3.%4 = %2.ID")
                         .arg(registry.quotedItemTable(out.dims[i].field), alias, owner, column);
    }
    return out;
}

// Reads the current record of rs. An item whose own row is gone still gives an entry, with its
// stored ID and an empty name, so position i of the result matches dims[i].
QVector<StoredItem> readItems(const db::RowSet& rs, const QVector<schema::Dimension>& dims)
{
    QVector<StoredItem> items;
    for (int i = 0; i < dims.size(); ++i)
        items.push_back(
            {dims[i].field, rs.integer(QStringLiteral("dimId%1").arg(i)), rs.text(QStringLiteral("dimName%1").arg(i)).trimmed()});
    return items;
}

} // namespace

// Only a reference to the connection is kept, so the connection must outlive the reader.
StoredDocumentReader::StoredDocumentReader(db::Connection& connection, core::DocumentSide side)
    : m_connection(connection), m_side(side)
{
}

// Returns nullopt both when the key is not found and when the document fails the filter; the
// caller cannot tell the two apart.
std::optional<StoredHeader> StoredDocumentReader::header(int autoNum, StoredDocumentFilter filter)
{
    QString condition;
    // The conditions add up: Audited gets the first, AuditedTicket gets both, Any gets none.
    if (filter != StoredDocumentFilter::Any)
        condition += QStringLiteral(" AND m.ShengHe = 1");
    if (filter == StoredDocumentFilter::AuditedTicket)
        condition += QStringLiteral(" AND EXISTS (SELECT 1 FROM jxcPiaojuLX t WHERE t.Code = m.code AND t.YPjs = 1)");
    const QString table = BillTypeRecord::masterTable(m_side);
    const DimensionJoins dims = dimensionJoins(m_connection, table, QStringLiteral("m"));
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT m.AutoNum, m.code, m.BianHao, m.danjuDate, m.LoginUser, m.ShengHe, m.ShengHeRen, m.SLhj, "
                       "m.Jehj, m.unit, m.YHKM_ID, m.YHkm_mc, m.xmhs, m.WLDW, m.ckid, m.yjcode, m.yjbianhao, "
                       "p.Name AS xmhsmc, w.Name AS wldwmc, k.Name AS ckmc")
            + dims.select + QStringLiteral(" FROM ") + table
            + QStringLiteral(" m LEFT OUTER JOIN XMHS_ID p ON m.xmhs = p.ID LEFT OUTER JOIN IDWldw w ON m.WLDW = w.ID "
                             "LEFT OUTER JOIN DBck_ID k ON m.ckid = k.ID")
            + dims.joins + QStringLiteral(" WHERE m.AutoNum = ?") + condition,
        {autoNum});
    if (rs.recordCount() == 0)
        return std::nullopt;
    StoredHeader h;
    h.autoNum = rs.integer(QStringLiteral("AutoNum"));
    h.templateCode = rs.text(QStringLiteral("code")).trimmed();
    h.number = rs.text(QStringLiteral("BianHao"));
    h.date = rs.date(QStringLiteral("danjuDate"));
    // A name left in ShengHeRen counts only while ShengHe is set, so a non-empty auditor means an
    // audited document.
    h.auditor = rs.flag(QStringLiteral("ShengHe")) ? rs.text(QStringLiteral("ShengHeRen")).trimmed() : QString();
    h.maker = rs.text(QStringLiteral("LoginUser")).trimmed();
    h.quantity = core::storedAmount<core::Quantity>(rs, QStringLiteral("SLhj"));
    h.amount = core::storedAmount(rs, QStringLiteral("Jehj"));
    // Kept untrimmed, so code that tests it for empty has to trim first, as yanpiaoMX does.
    h.unit = rs.text(QStringLiteral("unit"));
    h.bankCode = rs.text(QStringLiteral("YHKM_ID")).trimmed();
    h.bankName = rs.text(QStringLiteral("YHkm_mc")).trimmed();
    h.project = rs.integer(QStringLiteral("xmhs"));
    h.projectName = rs.text(QStringLiteral("xmhsmc")).trimmed();
    h.partner = rs.integer(QStringLiteral("WLDW"));
    h.partnerName = rs.text(QStringLiteral("wldwmc")).trimmed();
    h.warehouse = rs.integer(QStringLiteral("ckid"));
    h.warehouseName = rs.text(QStringLiteral("ckmc")).trimmed();
    h.basisCode = rs.text(QStringLiteral("yjcode")).trimmed();
    h.basisNumber = rs.text(QStringLiteral("yjbianhao")).trimmed();
    h.items = readItems(rs, dims.dims);
    return h;
}

QVector<StoredLine> StoredDocumentReader::lines(int autoNum)
{
    const QString table = BillTypeRecord::lineTable(m_side);
    const DimensionJoins dims = dimensionJoins(m_connection, table, QStringLiteral("c"));
    // One catalogue row per line, so that a name held twice never doubles a line.
    const QString goodsJoin =
        QStringLiteral(" LEFT OUTER JOIN jxcPingZhong g ON g.ID = (SELECT q.ID FROM jxcPingZhong q"
                       " WHERE lower(q.Name) = lower(c.pingzhong)"
                       " ORDER BY CASE WHEN q.Detail = 1 AND COALESCE(q.delflag, 0) = 0 THEN 0 ELSE 1 END, q.ID LIMIT 1)");
    // Example for the goods join: if ID 5 has Detail 0 and ID 9 has Detail 1 and is not deleted,
    // the CASE gives 1 and 0 and 9 is taken; if 9 were deleted, both would give 1 and 5 would win.
    // COALESCE makes a Null delflag count as not deleted.
    db::RowSet row = m_connection.query(
        QStringLiteral("SELECT c.RowCounts, c.pingzhong, c.guige, c.xinghao, c.unit, c.ShuLiang, c.yingkui, "
                       "c.DanJia, c.JiangChengJG, c.jine, c.BZ, c.kc, c.ckId, c.wldw, c.yhkm_ID, c.xmhs, "
                       "k.Name AS ckmc, w.Name AS wldwmc, a.PathName AS yhkmmc, p.Name AS xmhsmc, "
                       "g.Name AS BZ_pingzhong, g.TXCode AS BZ_txm, g.ZJM AS BZ_zjm")
            + dims.select + QStringLiteral(" FROM ") + table
            + QStringLiteral(" c LEFT OUTER JOIN DBck_ID k ON c.ckId = k.ID LEFT OUTER JOIN IDWldw w ON c.wldw = w.ID "
                             "LEFT OUTER JOIN Category a ON c.yhkm_ID = a.Code "
                             "LEFT OUTER JOIN XMHS_ID p ON c.xmhs = p.ID")
            + goodsJoin + dims.joins + QStringLiteral(" WHERE c.AutoNum = ? ORDER BY c.RowCounts"),
        {autoNum});
    QVector<StoredLine> out;
    for (row.moveFirst(); !row.eof(); row.moveNext()) {
        // Holds the row set by reference, so it reads whichever record the loop stands on.
        const auto text = [&row](const char* f) { return row.text(QString::fromLatin1(f)).trimmed(); };
        StoredLine l;
        l.rowCounts = row.integer(QStringLiteral("RowCounts"));
        l.goods = text("pingzhong");
        l.catalogueName = text("BZ_pingzhong");
        l.barCode = text("BZ_txm");
        l.mnemonic = text("BZ_zjm");
        l.guiGe = text("guige");
        l.model = text("xinghao");
        l.unit = text("unit");
        l.quantity = core::storedAmount<core::Quantity>(row, QStringLiteral("ShuLiang"));
        l.gainLoss = core::storedAmount<core::Quantity>(row, QStringLiteral("yingkui"));
        l.storedQuantity = core::storedAmount<core::Fixed<7>>(row, QStringLiteral("ShuLiang"));
        l.storedGainLoss = core::storedAmount<core::Fixed<7>>(row, QStringLiteral("yingkui"));
        l.price = core::storedAmount<core::UnitPrice>(row, QStringLiteral("DanJia"));
        l.bonusPrice = core::storedAmount<core::UnitPrice>(row, QStringLiteral("JiangChengJG"));
        l.amount = core::storedAmount(row, QStringLiteral("jine"));
        l.remark = row.text(QStringLiteral("BZ"));
        l.stock = row.flag(QStringLiteral("kc"));
        l.warehouse = row.integer(QStringLiteral("ckId"));
        l.warehouseName = text("ckmc");
        l.partner = row.integer(QStringLiteral("wldw"));
        l.partnerName = text("wldwmc");
        l.bankCode = text("yhkm_ID");
        l.bankName = text("yhkmmc");
        l.project = row.integer(QStringLiteral("xmhs"));
        l.projectName = text("xmhsmc");
        l.items = readItems(row, dims.dims);
        out.push_back(std::move(l));
    }
    return out;
}

// The tests run in a fixed order: a document that is both audited by another and off the list
// reports AuditedByAnother, and Free is left only when neither test stops it.
StoredEditState StoredDocumentReader::editState(int autoNum, const QString& billType, const QDate& workDate,
                                                const QString& userCode)
{
    const QString master = BillTypeRecord::masterTable(m_side);
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT ShengHe, ShengHeRen, LoginUser FROM %1 WHERE AutoNum = ?").arg(master), {autoNum});
    // The record count is checked before the fields are read; a document that is gone falls
    // through to the next test.
    if (rs.recordCount() > 0
        && DocumentRights::auditedByAnother(rs.integer(QStringLiteral("ShengHe")) != 0,
                                            rs.text(QStringLiteral("ShengHeRen")).trimmed(),
                                            rs.text(QStringLiteral("LoginUser")).trimmed()))
        return StoredEditState::AuditedByAnother;
    // The missing row is tested first, so the jump list is asked only about a document that
    // exists.
    if (rs.recordCount() == 0
        || !DocumentJumpList::entryLists(m_connection, {m_side, false, billType, workDate, userCode}, autoNum))
        return StoredEditState::NotListed;
    return StoredEditState::Free;
}

} // namespace qm::documents
