/*
 * Opens sales documents as rows to walk, from two databases: the account set's shared connection
 * for headers, lines and summaries, and an outside source that GetAtIt turns to when given a
 * report number. The header and report queries return different columns, so refresh() takes what
 * the current row has and resets the other members. The line and summary queries pass open() an
 * empty loader instead, so their figures are to be read from the rows, not from the members.
 */
#include "documents/coal/clsXiaoShouDJ.h"

#include "core/DataConnection.h"
#include "core/DateText.h"
#include "core/StoredAmount.h"
#include "core/SqlCondition.h"
#include "documents/coal/CoalRows.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace qm::documents {

namespace {

const QString kOlderColumns = QStringLiteral(
    "BianHao, WangChenDH, GouFang, FaZhan, ZuangMeiD, XiaoHuoFS, ClearDanBaoUser, ClearDanBaoDate, DanBao, ChengDui, "
    "YunZaiF, IsJSYZF, LoginUser, LoginDate, JieSuanBH, IsJieSuan, ShengHe, ShengHeRen, ShengHeDate, CerID");
// The same twenty columns as kOlderColumns in another order, which matters wherever a column is
// taken by its position.
const QString kWhereColumns = QStringLiteral(
    "BianHao, WangChenDH, GouFang, XiaoHuoFS, FaZhan, ZuangMeiD, ClearDanBaoUser, JieSuanBH, ClearDanBaoDate, DanBao, "
    "ChengDui, LoginUser, LoginDate, YunZaiF, IsJSYZF, ShengHe, ShengHeRen, ShengHeDate, IsJieSuan, CerID");

// The documents that can be taken into outbound delivery: audited, not yet taken, of a bill type
// that is checked at delivery.
const QString kOpenDocuments =
    QStringLiteral("SELECT m.BianHao, m.code, m.danjuDate, m.LoginUser, m.ShengHeRen, m.ShengHe, m.ShengHeDate, m.SLhj, m.JEhj, "
                   "m.AutoNum, m.unit, t.YPjs FROM jxcXiaoShouMaster m LEFT JOIN jxcPiaojuLX t ON m.code = t.Code "
                   "WHERE m.ShengHe = 1 AND m.YPflag = 0 AND t.YPjs = 1 ORDER BY m.AutoNum");

// DISTINCT folds child rows that agree in all selected columns, so a document with several such
// rows under the report is listed once. A report already marked as sent out gives no rows.
const QString kReportDocuments =
    QStringLiteral("SELECT DISTINCT f.\"完成报告单号\", f.\"验票员工号\", f.\"验票日期\", f.CuKuFS, f.FSfy, c.DJBianHao, c.Code, "
                   "c.danjuDate, c.LoginUser, f.ShengHeDate, f.ShengHeRen, f.ShengHe, f.JSwldwID, f.JSwldw, f.JSPH, f.JSCerID, "
                   "f.JSRen, f.JSDate, f.\"已经生成出库\", f.\"出库凭证\", f.\"单据支数\" "
                   "FROM DBXS_CukuFinish f INNER JOIN DBXS_CuKuFinishChild c ON f.\"完成报告单号\" = c.\"完成报告单号\" "
                   "WHERE f.\"完成报告单号\" = ? AND f.\"已经生成出库\" = 0 ORDER BY c.DJBianHao");

} // namespace

// The caller binds the report number to the one placeholder. A line whose buyer or sales method
// has no match drops out through the inner joins, while one with an unknown variety stays, its
// name null.
QString salesLinesOfReport()
{
    return QStringLiteral("SELECT m.BianHao, m.WangChenDH, w.Name AS \"购方\", m.FaZhan, m.ZuangMeiD, x.NAME AS \"销货方式\", "
                          "m.YunZaiF, g.NAME AS \"品种\", c.ShuLiang, c.DanJia, c.JinE, c.YingKui "
                          "FROM jxcXiaoShouChild c INNER JOIN jxcXiaoShouMaster m ON c.BianHao = m.BianHao "
                          "INNER JOIN IDWldw w ON m.GouFang = w.ID INNER JOIN XHFS_ID x ON m.XiaoHuoFS = x.ID "
                          "LEFT JOIN GRHS_ID g ON ")
           + coal::varietyJoin(QStringLiteral("g"), QStringLiteral("c"))
           + QStringLiteral(" WHERE m.WangChenDH = ? ORDER BY m.AutoNum, c.RowCounts");
}

LineQuery salesLinesOf(const QString& ID)
{
    const QString select = QStringLiteral(
        "SELECT BianHao, PingZhong, Frl, HLL, ShuLiang, YingKui, JiangChengJG, DanJia, JinE FROM jxcXiaoShouChild");
    const QString order = QStringLiteral(" ORDER BY AutoNum, RowCounts");
    // A number that is no figure names only its own document.
    bool numeric = false;
    const double value = ID.trimmed().toDouble(&numeric);
    // Zero means no filter: "0", " 0 " and "0.00" all return the lines of every document. "12" and
    // "A7" go on to the WHERE below, and so does an empty ID, because it does not parse as a
    // number. The ID is bound as given, untrimmed.
    if (numeric && value == 0)
        return {select + order, {}};
    return {select + QStringLiteral(" WHERE BianHao = ?") + order, {ID}};
}

// Only keeps the opener; the outside source is not connected until GetAtIt first needs it.
clsXiaoShouDJ::clsXiaoShouDJ(core::OutsideOpener outside) : m_outsideOpener(std::move(outside))
{
}

clsXiaoShouDJ::~clsXiaoShouDJ() = default;

void clsXiaoShouDJ::refresh()
{
    // Rows of another shape carry only some of the columns: the others read as no row.
    const bool on = onRow();
    auto has = [&](const QString& field) { return on && rows().hasField(field); };
    // Null when off a row, so r may be used only behind has(), which is false then.
    const db::RowSet* r = on ? &rows() : nullptr;
    DJID = has(QStringLiteral("AutoNum")) ? r->integer(QStringLiteral("AutoNum")) : 0;
    // The account set's queries name the document number BianHao and the outside report query
    // DJBianHao; whichever the row carries is taken.
    DjBh = has(QStringLiteral("BianHao"))     ? r->text(QStringLiteral("BianHao"))
           : has(QStringLiteral("DJBianHao")) ? r->text(QStringLiteral("DJBianHao"))
                                              : QString();
    DJRQ = has(QStringLiteral("danjuDate")) && !r->isNull(QStringLiteral("danjuDate"))
               ? core::dateText(r->date(QStringLiteral("danjuDate")))
               : QString();
    ZDRen = has(QStringLiteral("LoginUser")) ? r->text(QStringLiteral("LoginUser")) : QString();
    DJLB = has(QStringLiteral("code")) ? r->text(QStringLiteral("code")) : QString();
    SengHe = has(QStringLiteral("ShengHe")) && r->flag(QStringLiteral("ShengHe"));
    SHren = has(QStringLiteral("ShengHeRen")) ? r->text(QStringLiteral("ShengHeRen")) : QString();
    SHdate = has(QStringLiteral("ShengHeDate")) && !r->isNull(QStringLiteral("ShengHeDate"))
                 ? core::dateText(r->date(QStringLiteral("ShengHeDate")))
                 : QString();
    // Header rows from headers() and report rows lack the totals, so both read as zero there.
    SLhj = has(QStringLiteral("SLhj")) ? core::storedAmount<core::Quantity>(*r, QStringLiteral("SLhj")) : core::Quantity();
    JEHJ = has(QStringLiteral("JEhj")) ? core::storedAmount(*r, QStringLiteral("JEhj")) : core::Money();
    unit = has(QStringLiteral("unit")) ? r->text(QStringLiteral("unit")) : QString();
}

bool clsXiaoShouDJ::GetAtIt(const QString& WCD)
{
    if (WCD.isEmpty()) {
        // The optional hook runs before the query, and only on this branch, not for a report
        // number.
        if (enableFilter)
            enableFilter();
        return open(core::SharedConnection(), kOpenDocuments);
    }
    // Opened on first use and kept in the object, so later report lookups reuse the same
    // connection.
    if (!m_outside)
        m_outside = m_outsideOpener();
    return open(*m_outside, kReportDocuments, {WCD});
}

// Columns and condition are pasted into the SQL as text, so they must come from the code; values
// from the caller belong in params, in placeholder order. An empty condition leaves out WHERE and
// lists every document.
bool clsXiaoShouDJ::headers(const QString& columns, const QString& where, const QVariantList& params)
{
    if (!hasRecordset())
        return false;
    return open(core::SharedConnection(),
                QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM jxcXiaoShouMaster")
                    + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where) + QStringLiteral(" ORDER BY AutoNum"),
                params);
}

bool clsXiaoShouDJ::GetAtIt_JSDW(int JSDW)
{
    return JSDW == 0 ? headers(kOlderColumns, {}, {}) : headers(kOlderColumns, QStringLiteral("wldw = ?"), {JSDW});
}

bool clsXiaoShouDJ::GetAtIt_JSPH(const QString& JSPH, const QString& CZY)
{
    // Without a settlement number the operator is ignored too, and the documents of all operators
    // are listed.
    if (JSPH.isEmpty())
        return headers(kOlderColumns, {}, {});
    return headers(kOlderColumns, QStringLiteral("JieSuanBH = ? AND LoginUser = ?"), {JSPH, CZY});
}

bool clsXiaoShouDJ::GetAtIt_Where(const QString& WCDH, int MF, const QString& JSPH)
{
    // Each given criterion adds its condition together with its value, which keeps placeholders
    // and parameters in step. A report number with MF 7 and no JSPH yields two conditions and two
    // values; MF of zero or below counts as not given.
    core::SqlCondition where;
    if (!WCDH.isEmpty())
        where &= {QStringLiteral("WangChenDH = ?"), {WCDH}};
    if (MF > 0)
        where &= {QStringLiteral("GouFang = ?"), {MF}};
    if (!JSPH.isEmpty())
        where &= {QStringLiteral("JieSuanBH = ?"), {JSPH}};
    return headers(kWhereColumns, where.sql, where.params);
}

bool clsXiaoShouDJ::GetAtIt_BH(const QString& ID)
{
    if (!hasRecordset())
        return false;
    const LineQuery lines = salesLinesOf(ID);
    return open(core::SharedConnection(), lines.sql, lines.params, {});
}

bool clsXiaoShouDJ::GetAtIt_JSHZ(const QString& JSPH, const QString& CZY)
{
    if (!hasRecordset())
        return false;
    db::Connection& db = core::SharedConnection();
    // Documents not yet settled or audited are merged when report, buyer and ZuangMeiD agree: two
    // with YunZaiF 100 and 50 become one row of 150 under the lower BianHao. That number appears
    // under two aliases, so readers of either name find it. The sum expression depends on the
    // engine and is inserted as SQL text, while the two values stay bound.
    const QString sql =
        QStringLiteral("SELECT min(m.BianHao) AS bianhao, m.WangChenDH AS \"完成单号\", m.ZuangMeiD, %1 AS \"运费\", "
                       "w.Name AS \"购方\", min(m.BianHao) AS \"编号\", m.JieSuanBH, m.IsJieSuan, m.LoginUser "
                       "FROM jxcXiaoShouMaster m LEFT JOIN IDWldw w ON m.GouFang = w.ID "
                       "WHERE m.JieSuanBH = ? AND m.LoginUser = ? AND m.IsJieSuan = 0 AND m.ShengHe = 0 "
                       "GROUP BY m.ZuangMeiD, w.Name, m.JieSuanBH, m.LoginUser, m.WangChenDH, m.IsJieSuan "
                       "ORDER BY min(m.BianHao)")
            .arg(core::exactSum(db.engine(), QStringLiteral("m.YunZaiF")));
    return open(db, sql, {JSPH, CZY}, {});
}

bool clsXiaoShouDJ::GetAtIt_WanCDH(const QString& WanCDH)
{
    if (!hasRecordset())
        return false;
    return open(core::SharedConnection(), salesLinesOfReport(), {WanCDH}, {});
}

} // namespace qm::documents
