#include "core/ClsZT.h"

#include "core/SignInContext.h"
#include "core/StoredAmount.h"
#include "core/clsCon.h"
#include "platform/db/Connection.h"

namespace qm::core {

namespace {

constexpr int kQueryTimeout = 30;

const QString kPurchaseLines =
    QStringLiteral("SELECT m.BianHao, m.WanChenDH, w.Name AS \"结算单位\", x.NAME AS \"购货方式\", g.NAME AS \"品种\", "
                   "c.ShuLiang, c.YingKui, c.DanJia, c.JinE "
                   "FROM jxcCaiGouChild c INNER JOIN jxcCaiGouMaster m ON c.BianHao = m.BianHao "
                   "LEFT JOIN IDWldw w ON m.JieMeiKDW = w.ID "
                   "LEFT JOIN XHFS_ID x ON m.GouHuoFS = x.ID "
                   "LEFT JOIN GRHS_ID g ON CAST(g.ID AS VARCHAR(20)) = c.PingZhong "
                   "WHERE m.WanChenDH = ? ORDER BY m.BianHao");

// A sales line counts only with a known buyer and sales way.
const QString kSalesLines = QStringLiteral(
    "SELECT m.BianHao, m.WangChenDH, w.Name AS \"购方\", m.FaZhan, m.ZuangMeiD, x.NAME AS \"销货方式\", m.YunZaiF, "
    "g.NAME AS \"品种\", c.ShuLiang, c.DanJia, c.JinE, c.YingKui "
    "FROM jxcXiaoShouChild c INNER JOIN jxcXiaoShouMaster m ON c.BianHao = m.BianHao "
    "INNER JOIN IDWldw w ON m.GouFang = w.ID "
    "INNER JOIN XHFS_ID x ON m.XiaoHuoFS = x.ID "
    "LEFT JOIN GRHS_ID g ON CAST(g.ID AS VARCHAR(20)) = c.PingZhong "
    "WHERE m.WangChenDH = ? ORDER BY m.BianHao");

} // namespace

CounterpartCompany ClsZT::counterpartOf(const QString& currentSet)
{
    return currentSet.contains(QStringLiteral("Dorvale")) ? CounterpartCompany::Kelvane : CounterpartCompany::Dorvale;
}

QString counterpartConnectionString(CounterpartCompany company, const QString& uidPwd)
{
    const clsCon con;
    return company == CounterpartCompany::Dorvale ? con.WBZTDVLCWConection(uidPwd) : con.WBZTMYCWConection(uidPwd);
}

ClsZT::ClsZT() : ClsZT(counterpartConnectionString)
{
}

ClsZT::ClsZT(const CounterpartConnectionString& connectionStringOf)
{
    const CounterpartCompany company = counterpartOf(gZT);
    ZTname = company == CounterpartCompany::Kelvane ? QStringLiteral("Kelvane煤运铁路公司") : QStringLiteral("Dorvale煤运公司");
    m_connection = db::Connection::open(connectionStringOf(company, gUidPwd));
    m_connection->setCommandTimeout(kQueryTimeout);
}

ClsZT::~ClsZT() = default;

void ClsZT::refresh()
{
    if (m_reading == Reading::Sales)
        readSales();
    else
        readPurchase();
}

void ClsZT::readLine(const QString& reportColumn, const QString& partnerColumn, const QString& wayColumn)
{
    const db::RowSet& r = rows();
    BH = r.text(QStringLiteral("BianHao"));
    WCDH = r.text(reportColumn);
    JieSDW = r.text(partnerColumn);
    GHFS = r.text(wayColumn);
    PZ = r.text(QStringLiteral("品种"));
    SL = storedAmount<Quantity>(r, QStringLiteral("ShuLiang"));
    DJ = storedAmount<UnitPrice>(r, QStringLiteral("DanJia"));
    YK = storedAmount<Quantity>(r, QStringLiteral("YingKui"));
    JE = storedAmount(r, QStringLiteral("JinE"));
}

void ClsZT::readPurchase()
{
    if (onRow()) {
        readLine(QStringLiteral("WanChenDH"), QStringLiteral("结算单位"), QStringLiteral("购货方式"));
        return;
    }
    BH.clear();
    SL = YK = {};
    DJ = {};
    JE = {};
}

void ClsZT::readSales()
{
    if (onRow()) {
        readLine(QStringLiteral("WangChenDH"), QStringLiteral("购方"), QStringLiteral("销货方式"));
        YunF = storedAmount(rows(), QStringLiteral("YunZaiF"));
        FaZ = rows().text(QStringLiteral("FaZhan"));
        ZuangMD = rows().text(QStringLiteral("ZuangMeiD"));
        return;
    }
    for (QString* text : {&BH, &JieSDW, &WCDH, &GHFS, &FaZ, &ZuangMD, &PZ})
        text->clear();
    SL = YK = {};
    DJ = {};
    YunF = JE = {};
}

void ClsZT::moveReading(Reading reading)
{
    struct Restore {
        Reading& reading;
        Reading value;
        ~Restore() { reading = value; }
    } restore{m_reading, m_queryReading};
    m_reading = reading;
    move(Move::Next);
}

void ClsZT::MoveNextXS()
{
    moveReading(Reading::Sales);
}

void ClsZT::MoveNextCG()
{
    moveReading(Reading::Purchase);
}

bool ClsZT::GetAtIt_WanCDHCG(const QString& WanCDH)
{
    m_queryReading = m_reading = Reading::Purchase;
    return open(*m_connection, kPurchaseLines, {WanCDH});
}

bool ClsZT::GetAtIt_WanCDHXS(const QString& WanCDH)
{
    m_queryReading = m_reading = Reading::Sales;
    return open(*m_connection, kSalesLines, {WanCDH});
}

} // namespace qm::core
