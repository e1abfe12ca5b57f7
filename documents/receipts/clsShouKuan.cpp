/*
 * Looks up money received and the completion reports drawing on it, and copies the current row
 * into public fields. The look-ups share one cursor, so a new one replaces the rows of the one
 * before. m_fill holds which group of fields the open rows feed: a look-up sets it before opening,
 * the Move methods set it again before stepping, and refresh() fills that group. A caller
 * therefore steps with the method belonging to its look-up: MoveNext after GetAtIt, QLMoveNext
 * after GetAtIt_WCDH, JSCMoveNext after GetAtIt_SKH.
 */
#include "documents/receipts/clsShouKuan.h"

#include "core/StoredAmount.h"
#include "core/OutsideOperations.h"
#include "platform/db/Connection.h"

#include <exception>

namespace qm::documents {

namespace {

const QString kReceivedForReport = QStringLiteral(
    "SELECT m.\"收款号\", m.\"测算号\", m.\"现款\", b.MingCheng AS \"结煤款单位\", m.\"承兑否\", m.\"承兑汇票面额\", "
    "m.\"承兑汇票号\", m.\"到期日\", m.\"收款备注\", m.\"结煤款单位ID\", m.\"结煤款单位变更\", m.\"收款员工号\", "
    "m.\"收款日期\", f.\"完成报告单号\" "
    "FROM DBReceiveMoney m INNER JOIN DBInputFinish f ON m.\"收款号\" = f.\"收款号\" "
    "INNER JOIN DBBuyEnterprise b ON m.\"结煤款单位ID\" = b.ID WHERE f.\"完成报告单号\" = ?");

// The report, its wagon lines, the receipt and its DBCesuan row must exist for a row to come back.
// The names are left-joined, so a line whose coal type, station, yard or buyer is not on file
// still comes back, without that name.
const QString kReportWagons = QStringLiteral(
    "SELECT f.\"完成报告单号\", b.MingCheng AS \"购方\", y.MingCheng AS \"装煤点\", s.MingCheng AS \"发站\", f.\"费用\", "
    "t.MingCheng AS \"品种\", c.\"车\", c.\"吨\", f.\"已经生成销售单\", m.\"收款号\", a.\"准运车\" "
    "FROM DBInputFinish f INNER JOIN DBInputFinishChild c ON f.\"完成报告单号\" = c.\"完成报告单号\" "
    "INNER JOIN DBReceiveMoney m ON f.\"收款号\" = m.\"收款号\" "
    "INNER JOIN DBCesuan e ON m.\"测算号\" = e.\"收款号\" "
    "LEFT JOIN DBReceiveAgreeChild a ON a.\"收款号\" = m.\"收款号\" "
    "LEFT JOIN DBCoalType t ON c.\"品种ID\" = t.ID "
    "LEFT JOIN DBBeginStation s ON e.\"发站ID\" = s.ID "
    "LEFT JOIN DBCoalYard y ON f.\"装煤点ID\" = y.ID "
    "LEFT JOIN DBBuyEnterprise b ON f.\"购方ID\" = b.ID "
    "WHERE f.\"完成报告单号\" = ? AND e.\"担保协议\" IS NOT NULL");

const QString kWagonsOfReceived =
    QStringLiteral("SELECT f.\"收款号\", f.\"完成报告单号\", c.\"车\" "
                   "FROM DBInputFinish f INNER JOIN DBInputFinishChild c ON f.\"完成报告单号\" = c.\"完成报告单号\" "
                   "WHERE f.\"收款号\" = ?");

// The buyer's cash received, added in whole fen by the database.
QString cashOfBuyer(db::Engine engine)
{
    return QStringLiteral("SELECT %1 AS XianKuan FROM DBReceiveMoney WHERE \"结煤款单位ID\" = ?")
        .arg(core::exactSum(engine, QStringLiteral("\"现款\"")));
}

} // namespace

clsShouKuan::clsShouKuan() : clsShouKuan(core::outsideOperationsConnectionString())
{
}

clsShouKuan::clsShouKuan(const QString& connectionString)
{
    try {
        m_connection = core::openOutsideOperations(connectionString);
    } catch (const std::exception&) {
        // Told by opened() only: no event-log line, and every read finds nothing from now on.
        m_connection.reset();
    }
}

// Defined here, where Connection.h is included: the header only declares db::Connection, and
// unique_ptr needs the whole type to delete it.
clsShouKuan::~clsShouKuan() = default;

common::StoreResult clsShouKuan::opened() const
{
    return m_connection ? common::StoreResult::done() : common::StoreResult::refused(QStringLiteral("外部业务数据库连接错误"));
}

bool clsShouKuan::lookUp(const QString& key, const QString& sql, Fill fill)
{
    // Returns before anything is touched, so the fields and rows of the previous look-up stay; a
    // caller goes by the result, not by the fields.
    if (key.isEmpty() || !m_connection)
        return false;
    m_sql = sql;
    m_fill = fill;
    return open(*m_connection, sql, {key});
}

bool clsShouKuan::GetAtIt(const QString& WCDH)
{
    return lookUp(WCDH, kReceivedForReport, Fill::Receipt);
}

bool clsShouKuan::GetAtIt_WCDH(const QString& WCDH)
{
    return lookUp(WCDH, kReportWagons, Fill::Report);
}

bool clsShouKuan::GetAtIt_SKH(const QString& SKH)
{
    return lookUp(SKH, kWagonsOfReceived, Fill::Wagons);
}

core::Money clsShouKuan::GetAtIt_XianKuan(qint16 dw)
{
    if (!m_connection)
        return {};
    m_sql = cashOfBuyer(m_connection->engine());
    // The sum feeds no fields, so they keep their values, but the cursor now holds the sum and an
    // earlier look-up can't be stepped on.
    m_fill = Fill::None;
    open(*m_connection, m_sql, {static_cast<int>(dw)});
    return rows().recordCount() > 0 ? core::summedAmount(rows().valueAt(0, 0)) : core::Money();
}

void clsShouKuan::moveFilling(Move direction, Fill fill)
{
    // Set before move(), because refresh() chooses the columns by it. After GetAtIt_SKH, for
    // instance, Fill::Receipt would ask for 测算号, which that statement does not select.
    m_fill = fill;
    move(direction);
}

void clsShouKuan::QLMoveNext()
{
    moveFilling(Move::Next, Fill::Report);
}

void clsShouKuan::JSCMoveNext()
{
    moveFilling(Move::Next, Fill::Wagons);
}

void clsShouKuan::MoveNext()
{
    moveFilling(Move::Next, Fill::Receipt);
}

void clsShouKuan::MoveLast()
{
    moveFilling(Move::Last, Fill::Receipt);
}

void clsShouKuan::refresh()
{
    switch (m_fill) {
    case Fill::Receipt: FillReceipt(); break;
    case Fill::Report: FillReport(); break;
    case Fill::Wagons: FillWagons(); break;
    case Fill::None: break;
    }
}

void clsShouKuan::FillReceipt()
{
    // With no current row, SouKuanH, CeSuanH and the two dates keep their former values, so they
    // don't tell whether a row was found.
    if (!onRow()) {
        XianKuan = ChenDuiJE = core::Money();
        ChenDui = false;
        ChenDuiPH.clear();
        BeiZhu.clear();
        JieMeiKDW.clear();
        JieMeiKDWBG.clear();
        SouKuanY.clear();
        return;
    }
    const db::RowSet& r = rows();
    CeSuanH = r.text(QStringLiteral("测算号"));
    SouKuanH = r.text(QStringLiteral("收款号"));
    XianKuan = core::storedAmount(r, QStringLiteral("现款"));
    ChenDui = r.flag(QStringLiteral("承兑否"));
    // The bill's amount and number count only under 承兑否; without it they are 0 and empty whatever
    // the row holds. dChenDuiDQR is then left alone, so it has a meaning only while ChenDui is
    // true.
    ChenDuiJE = ChenDui ? core::storedAmount(r, QStringLiteral("承兑汇票面额")) : core::Money();
    ChenDuiPH = ChenDui ? r.text(QStringLiteral("承兑汇票号")) : QString();
    if (ChenDui)
        dChenDuiDQR = r.date(QStringLiteral("到期日"));
    BeiZhu = r.text(QStringLiteral("收款备注"));
    JieMeiKDW = r.text(QStringLiteral("结煤款单位"));
    JieMeiKDWBG = r.text(QStringLiteral("结煤款单位变更"));
    SouKuanY = r.text(QStringLiteral("收款员工号"));
    LoginDate = r.date(QStringLiteral("收款日期"));
}

void clsShouKuan::FillReport()
{
    // SouKH, ZunYC and ISYSCXSD are not cleared here and keep their former values.
    if (!onRow()) {
        WanCDH.clear();
        GouF.clear();
        ZuangMD.clear();
        FaZ.clear();
        PingZ.clear();
        Che = 0;
        Dun = core::Quantity();
        YunF = core::Money();
        return;
    }
    const db::RowSet& r = rows();
    WanCDH = r.text(QStringLiteral("完成报告单号"));
    GouF = r.text(QStringLiteral("购方"));
    ZuangMD = r.text(QStringLiteral("装煤点"));
    FaZ = r.text(QStringLiteral("发站"));
    PingZ = r.text(QStringLiteral("品种"));
    Che = r.number(QStringLiteral("车"));
    Dun = core::storedAmount<core::Quantity>(r, QStringLiteral("吨"));
    SouKH = r.text(QStringLiteral("收款号"));
    ZunYC = r.number(QStringLiteral("准运车"));
    YunF = core::storedAmount(r, QStringLiteral("费用"));
    ISYSCXSD = r.flag(QStringLiteral("已经生成销售单"));
}

void clsShouKuan::FillWagons()
{
    if (!onRow()) {
        WanCDH.clear();
        SouKH.clear();
        JieSC = 0;
        return;
    }
    const db::RowSet& r = rows();
    WanCDH = r.text(QStringLiteral("完成报告单号"));
    SouKH = r.text(QStringLiteral("收款号"));
    JieSC = r.number(QStringLiteral("车"));
}

} // namespace qm::documents
