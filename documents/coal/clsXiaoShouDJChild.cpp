/*
 * Builds one wide SELECT for an audited sales document, with columns and joins that grow with the
 * registered dimensions, and keeps a list of such cursors, one per added document key. Whether a
 * cursor can query at all is settled when it is constructed. The list runs the query while adding,
 * so an entry already stands on its result when a caller fetches it.
 */
#include "documents/coal/clsXiaoShouDJChild.h"

#include "core/DataConnection.h"
#include "documents/coal/clsCaiGouChild.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "schema/DimensionRegistry.h"

namespace qm::documents {

clsXiaoShouDJChild::clsXiaoShouDJChild()
{
    workWithoutRecordsetUnlessConnected(QStringLiteral("[XSDJMX] 数据连接初始化 产生错误!"));
}

bool clsXiaoShouDJChild::GetAtIt_PZ(int iAutoNum)
{
    // A cursor created without a connection stays at false here, even if the shared connection has
    // come back since.
    if (!hasRecordset())
        return false;
    db::Connection& db = core::SharedConnection();
    schema::DimensionRegistry registry(db);
    const QString master = QStringLiteral("jxcXiaoShouMaster");
    const QString types = QStringLiteral("jxcPiaojuLX");
    QString columns = QStringLiteral(
        "SELECT DISTINCT m.AutoNum, m.BianHao, m.code AS MBbh, t.Name AS MBmc, m.danjuDate, m.WLDW, m.xmhs, "
        "m.LoginUser AS ZhiDan, m.ShengHe, m.ShengHeRen, m.ShengHeDate, m.SLhj, m.JEhj, m.unit, m.JSPH, m.CerID, "
        "m.JSRen, m.JSDate, m.YHKM_ID, m.YHKM_MC, t.BHSign1, t.BHSign2, t.BHSign3, t.BHSign4, t.BHSign5, t.BHSign6, "
        "t.Quantity, t.xmhs AS isXMHS, x.NAME AS xmhsmc, t.xmhs_dir, t.WLDW AS isWLDW, w.Name AS WLDWMc, t.wldw_dir, "
        "t.YHkm AS isYHKM, k.PathName AS yhkmmc, t.yhkm_dir");
    QString joins;
    QString switches;
    int n = 0;
    // The counter keeps the joined tables apart: for a first dimension whose field is X the loop
    // adds m.X, d0.name AS X_name, t.X AS isX, t.X_dir and a left join of d0 on m.X = d0.ID; the
    // second dimension uses d1.
    for (const schema::Dimension& d : registry.dimensions()) {
        // Every identifier comes from the registry; the aliases are made of the registered field.
        const QString item = QStringLiteral("d%1").arg(n++);
        const QString field = d.field.trimmed();
        columns += QStringLiteral(", m.%1, %2.name AS %3")
                       .arg(registry.quotedColumn(master, field), item,
                            db::quoteIdentifier(db.engine(), field + QStringLiteral("_name")));
        switches += QStringLiteral(", t.%1 AS %2, t.%3")
                        .arg(registry.quotedColumn(types, field), db::quoteIdentifier(db.engine(), QStringLiteral("is") + field),
                             registry.quotedColumn(types, field, QStringLiteral("%1_dir")));
        joins += QStringLiteral(" LEFT JOIN %1 %2 ON m.%3 = %2.ID")
                     .arg(registry.quotedItemTable(field), item, registry.quotedColumn(master, field));
    }
    // The inner join only tests that a line with kc = 1 exists. No column comes from it, so
    // DISTINCT folds a document with three such lines into one row, and the left joins keep the
    // document when a name is unknown.
    const QString sql = columns + switches
                        + QStringLiteral(" FROM jxcXiaoShouMaster m INNER JOIN jxcXiaoShouChild c ON m.AutoNum = c.AutoNum "
                                         "LEFT JOIN jxcPiaojuLX t ON m.code = t.Code "
                                         "LEFT JOIN Category k ON m.YHKM_ID = k.Code "
                                         "LEFT JOIN IDWldw w ON m.WLDW = w.ID "
                                         "LEFT JOIN XMHS_ID x ON m.xmhs = x.ID")
                        + joins + QStringLiteral(" WHERE m.AutoNum = ? AND m.ShengHe = 1 AND c.kc = 1");
    return open(db, sql, {iAutoNum}, {});
}

clsXiaoShouDJChild& clsXiaoShouDJChildS::PingZhong(int index)
{
    if (index < 0 || index >= Count())
        throwInvalidIndex();
    return *m_lines[static_cast<std::size_t>(index)];
}

void clsXiaoShouDJChildS::AddRange(const QString& PJID)
{
    bool numeric = false;
    // Empty text, text that is no number and numbers outside 16 bits all end in the type mismatch,
    // before anything is added.
    const int key = PJID.trimmed().toShort(&numeric);
    if (!numeric)
        throw db::DbError(13, QStringLiteral("类型不匹配"));
    auto line = std::make_unique<clsXiaoShouDJChild>();
    line->GetAtIt_PZ(key);
    // The line is added whether or not the query found a row.
    m_lines.push_back(std::move(line));
}

void clsXiaoShouDJChildS::Remove(int index)
{
    // Remove(1) drops the entry that PingZhong(0) returns; 0 is out of range here.
    if (index < 1 || index > Count())
        throwInvalidIndex();
    m_lines.erase(m_lines.begin() + (index - 1));
}

} // namespace qm::documents
