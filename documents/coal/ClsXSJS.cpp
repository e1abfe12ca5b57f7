/*
 * Reads coal sales documents as bare headers, document lines, joined settlement lines or freight
 * summaries. A lookup builds its SELECT, opens it on the shared connection and passes the copy
 * step that suits its columns, or none. The walk has to match the lookup that opened the rows:
 * JSMoveNext for summaries, BHMoveNext for the lines of GetAtIt_BH, MoveNextXS for joined
 * settlement lines. The copy steps share the public fields, so a field whose column a query lacks
 * may keep an earlier value.
 */
#include "documents/coal/ClsXSJS.h"

#include "core/DataConnection.h"
#include "core/StoredAmount.h"
#include "documents/coal/CoalRows.h"
#include "documents/coal/clsXiaoShouDJ.h"
#include "platform/db/Connection.h"

namespace qm::documents {

namespace {

// headers() appends the condition and the sort order straight to this text, so a condition must
// begin with a blank.
const QString kSettlementHeaders = QStringLiteral(
    "SELECT BianHao, WangChenDH, GouFang, FaZhan, ZuangMeiD, XiaoHuoFS, ClearDanBao, DanBao, ChengDui, YunZaiF, IsJSYZF, "
    "LoginUser, LoginDate, JieSuanBH, IsJieSuan, ShengHe, ShengHeRen, ShengHeDate, CerID FROM jxcXiaoShouMaster");

} // namespace

ClsXSJS::ClsXSJS() : MF(std::make_unique<accounts::clsWLDW>())
{
    // The object can exist without a connection, which is why the lookups test hasRecordset()
    // before they ask for the shared connection.
    workWithoutRecordsetUnlessConnected(QStringLiteral("[XiaoShou] 数据连接初始化 产生错误!"));
}

ClsXSJS::~ClsXSJS() = default;

// Tests for a current row first, then for the column, so one copy step can serve queries with
// different column lists.
bool ClsXSJS::has(const QString& field) const
{
    return onRow() && rows().hasField(field);
}

// Copies the variety and the figures of a line, taking zero for a figure whose column the query
// left out. Both loadDetail() and loadLine() end here.
void ClsXSJS::loadFigures()
{
    // The variety: by the line's coal kind, or by the name a joined row carries.
    if (has(QStringLiteral("PingZhong"))) {
        // PingZhong holds the ID of the variety as text, so "12" is first turned into the name of
        // item 12 and PZ is then placed by that name. An empty name clears PZ without a lookup.
        const QString name = coal::varietyName(core::SharedConnection(), rows().text(QStringLiteral("PingZhong")));
        if (name.isEmpty() || !PZ.GetAtItName(name))
            PZ.clear();
    } else if (has(QStringLiteral("品种"))) {
        if (!PZ.GetAtItName(rows().text(QStringLiteral("品种"))))
            PZ.clear();
    }
    if (!onRow()) {
        FaRL = HanLL = 0;
        SL = {};
        DJ = JC = {};
        JE = {};
        return;
    }
    const db::RowSet& r = rows();
    FaRL = has(QStringLiteral("Frl")) ? r.number(QStringLiteral("Frl")) : 0;
    HanLL = has(QStringLiteral("HLL")) ? r.number(QStringLiteral("HLL")) : 0;
    SL = has(QStringLiteral("ShuLiang")) ? core::storedAmount<core::Quantity>(r, QStringLiteral("ShuLiang")) : core::Quantity();
    DJ = has(QStringLiteral("DanJia")) ? core::storedAmount<core::UnitPrice>(r, QStringLiteral("DanJia")) : core::UnitPrice();
    JC = has(QStringLiteral("JiangChengJG")) ? core::storedAmount<core::UnitPrice>(r, QStringLiteral("JiangChengJG"))
                                             : core::UnitPrice();
    JE = has(QStringLiteral("JinE")) ? core::storedAmount(r, QStringLiteral("JinE")) : core::Money();
}

// Copies a header or a joined settlement line. Without a row it empties the numbers, freight and
// figures but leaves the buyer, station, dates and flags alone.
void ClsXSJS::loadDetail()
{
    if (!onRow()) {
        BH.clear();
        YSH.clear();
        JSBH.clear();
        YZF = {};
        FaRL = HanLL = 0;
        SL = {};
        DJ = JC = {};
        JE = {};
        return;
    }
    const db::RowSet& r = rows();
    BH = has(QStringLiteral("BianHao")) ? r.text(QStringLiteral("BianHao")) : QString();
    // Header rows carry the buyer's ID and joined rows carry the name under 购方, so the lookup
    // follows whichever column is there. The sales method below works the same way.
    if (has(QStringLiteral("GouFang")))
        MF->GetAtIt(r.integer(QStringLiteral("GouFang")));
    else if (has(QStringLiteral("购方")))
        MF->GetAtItName(r.text(QStringLiteral("购方")));
    if (has(QStringLiteral("WangChenDH")))
        WCD = r.text(QStringLiteral("WangChenDH"));
    if (has(QStringLiteral("XiaoHuoFS")))
        XHFS.GetAtIt(r.integer(QStringLiteral("XiaoHuoFS")));
    else if (has(QStringLiteral("销货方式")))
        XHFS.GetAtItName(r.text(QStringLiteral("销货方式")));
    YZF = has(QStringLiteral("YunZaiF")) ? core::storedAmount(r, QStringLiteral("YunZaiF")) : core::Money();
    if (has(QStringLiteral("FaZhan")))
        FaZ = r.text(QStringLiteral("FaZhan"));
    if (has(QStringLiteral("LoginUser")))
        LoginUser = r.text(QStringLiteral("LoginUser"));
    if (has(QStringLiteral("LoginDate")))
        LoginDate = r.date(QStringLiteral("LoginDate"));
    if (has(QStringLiteral("IsJieSuan")))
        JieS = r.flag(QStringLiteral("IsJieSuan"));
    if (has(QStringLiteral("CerID")))
        CerID = r.text(QStringLiteral("CerID"));
    JSBH = has(QStringLiteral("JieSuanBH")) ? r.text(QStringLiteral("JieSuanBH")) : QString();
    if (has(QStringLiteral("ShengHe")))
        ShengH = r.flag(QStringLiteral("ShengHe"));
    // The auditor is read only when the document is audited, and a Null audit date is skipped
    // instead of being converted.
    if (ShengH && has(QStringLiteral("ShengHeRen"))) {
        ShengHR = r.text(QStringLiteral("ShengHeRen"));
        if (has(QStringLiteral("ShengHeDate")) && !r.isNull(QStringLiteral("ShengHeDate")))
            ShengHRQ = r.date(QStringLiteral("ShengHeDate"));
    }
    loadFigures();
}

void ClsXSJS::loadLine()
{
    BH = has(QStringLiteral("BianHao")) ? rows().text(QStringLiteral("BianHao")) : QString();
    loadFigures();
}

// Copies a row of GetAtIt_JSHZ or GetAtIt_JSHZPZ. Apart from the freight, the columns are read
// without has(), so both statements must keep supplying them under these aliases.
void ClsXSJS::loadSummary()
{
    if (!onRow()) {
        YZF = {};
        LoginUser.clear();
        JSBH.clear();
        return;
    }
    const db::RowSet& r = rows();
    BH = r.text(QStringLiteral("BianHao"));
    WCD = r.text(QStringLiteral("完成单号"));
    ZuangMD = r.text(QStringLiteral("ZuangMeiD"));
    MF->GetAtItName(r.text(QStringLiteral("购方")));
    // The grouped query delivers an exact sum as 运费总计 and the per-document query a stored amount
    // as 运费, and each needs its own conversion.
    YZF = r.hasField(QStringLiteral("运费总计")) ? core::summedAmount(r, QStringLiteral("运费总计"))
                                                 : core::storedAmount(r, QStringLiteral("运费"));
}

void ClsXSJS::JSMoveNext()
{
    move(Move::Next, [this] { loadSummary(); });
}

void ClsXSJS::BHMoveNext()
{
    move(Move::Next, [this] { loadLine(); });
}

void ClsXSJS::MoveNextXS()
{
    move(Move::Next, [this] { loadDetail(); });
}

// Opens headers in AutoNum order with no copy step, so the public fields stay as they are. The
// values are bound as parameters and never become part of the statement.
bool ClsXSJS::headers(const QString& where, const QVariantList& params)
{
    if (!hasRecordset())
        return false;
    return open(core::SharedConnection(), kSettlementHeaders + where + QStringLiteral(" ORDER BY AutoNum"), params, {});
}

// An empty number selects the headers of all documents instead of none.
bool ClsXSJS::GetAtIt(const QString& ID)
{
    return ID.isEmpty() ? headers({}, {}) : headers(QStringLiteral(" WHERE BianHao = ?"), {ID});
}

// Zero stands for no buyer filter and selects all headers.
bool ClsXSJS::GetAtIt_JSDW(int JSDW)
{
    return JSDW == 0 ? headers({}, {}) : headers(QStringLiteral(" WHERE GouFang = ?"), {JSDW});
}

// The statement and its parameters come from salesLinesOf(), and loadLine() is the copy step, so
// the buyer and other header fields are not touched.
bool ClsXSJS::GetAtIt_BH(const QString& ID)
{
    if (!hasRecordset())
        return false;
    const LineQuery lines = salesLinesOf(ID);
    return open(core::SharedConnection(), lines.sql, lines.params, [this] { loadLine(); });
}

// Gives one row per document line. The header freight repeats on each of them: a document with
// freight 100 and three lines shows 100 three times, so adding YZF over the rows would give 300.
// The left joins keep lines whose buyer, method or variety is not found.
bool ClsXSJS::GetAtIt_JSPH(const QString& JSPH)
{
    if (!hasRecordset())
        return false;
    const QString sql =
        QStringLiteral("SELECT m.BianHao, m.FaZhan, m.ZuangMeiD, w.Name AS \"购方\", m.WangChenDH, x.NAME AS \"销货方式\", "
                       "g.NAME AS \"品种\", c.DanJia, c.ShuLiang, c.JinE, m.YunZaiF "
                       "FROM jxcXiaoShouChild c INNER JOIN jxcXiaoShouMaster m ON c.BianHao = m.BianHao "
                       "LEFT JOIN XHFS_ID x ON m.XiaoHuoFS = x.ID LEFT JOIN GRHS_ID g ON ")
        + coal::varietyJoin(QStringLiteral("g"), QStringLiteral("c"))
        + QStringLiteral(" LEFT JOIN IDWldw w ON m.GouFang = w.ID WHERE m.JieSuanBH = ? ORDER BY m.AutoNum, c.RowCounts");
    return open(core::SharedConnection(), sql, {JSPH}, {});
}

bool ClsXSJS::GetAtIt_JSHZ(const QString& JSPH, const QString& CZY)
{
    if (!hasRecordset())
        return false;
    db::Connection& db = core::SharedConnection();
    // The freight is summed exactly, read as 运费总计.
    const QString sql =
        QStringLiteral("SELECT m.WangChenDH AS \"完成单号\", m.ZuangMeiD, %1 AS \"运费总计\", w.Name AS \"购方\", "
                       "min(m.BianHao) AS \"编号\", min(m.BianHao) AS bianhao "
                       "FROM jxcXiaoShouMaster m LEFT JOIN IDWldw w ON m.GouFang = w.ID "
                       "WHERE m.JieSuanBH = ? AND m.LoginUser = ? AND m.ShengHe = 0 "
                       "GROUP BY m.ZuangMeiD, w.Name, m.JieSuanBH, m.LoginUser, m.WangChenDH "
                       "ORDER BY m.ZuangMeiD, w.Name")
            .arg(core::exactSum(db.engine(), QStringLiteral("m.YunZaiF")));
    return open(db, sql, {JSPH, CZY}, [this] { loadSummary(); });
}

// Lists the unsettled documents of a loading point and buyer one by one. The test on w.Name drops
// documents whose buyer is not in the partner list, although the join itself would keep them.
bool ClsXSJS::GetAtIt_JSHZPZ(const QString& ZMD, const QString& buyer)
{
    if (!hasRecordset())
        return false;
    return open(core::SharedConnection(),
                QStringLiteral("SELECT m.BianHao, m.WangChenDH AS \"完成单号\", m.FaZhan, m.ZuangMeiD, m.YunZaiF AS \"运费\", "
                               "m.LoginUser, m.IsJieSuan, m.JieSuanBH, m.BeiZhu, w.Name AS \"购方\" "
                               "FROM jxcXiaoShouMaster m LEFT JOIN IDWldw w ON m.GouFang = w.ID "
                               "WHERE m.ZuangMeiD = ? AND w.Name = ? AND m.IsJieSuan = 0 ORDER BY m.AutoNum"),
                {ZMD, buyer}, [this] { loadSummary(); });
}

} // namespace qm::documents
