/*
 * Finds the lines of a coal settlement or partner and copies the columns that sales and purchases
 * have in common. Both lookups go through select(), which completes the kind's statement.
 * refresh() then fills the fields and hands the row to the derived class.
 */
#include "documents/coal/CoalVoucherSource.h"

#include "core/DataConnection.h"
#include "core/StoredAmount.h"

namespace qm::documents {

CoalVoucherSource::CoalVoucherSource(const CoalVoucherSourceKind& kind) : m_kind(kind)
{
    workWithoutRecordsetUnlessConnected(QStringLiteral("[采购] 数据连接初始化 产生错误!"));
}

// Without a row only the fields named here are emptied, and clearOwn() may add to them.
void CoalVoucherSource::refresh()
{
    if (!onRow()) {
        BH.clear();
        LoginUser.clear();
        SL = {};
        DJ = {};
        JE = {};
        clearOwn();
        return;
    }
    const db::RowSet& r = rows();
    BH = r.text(QStringLiteral("BianHao"));
    WCDH = r.text(m_kind.reportColumn);
    JieSuanBH = r.text(QStringLiteral("JieSuanBH"));
    ShengH = r.flag(QStringLiteral("ShengHe"));
    PingZH = r.text(QStringLiteral("CerID"));
    PZ = r.text(QStringLiteral("品种"));
    SL = core::storedAmount<core::Quantity>(r, QStringLiteral("ShuLiang"));
    DJ = core::storedAmount<core::UnitPrice>(r, QStringLiteral("DanJia"));
    JE = core::storedAmount(r, QStringLiteral("JinE"));
    YK = core::storedAmount<core::Quantity>(r, QStringLiteral("YingKui"));
    // Comes last because loadOwn() may rely on common fields such as ShengH.
    loadOwn(r);
}

// The condition goes into the statement as text, so it must be a fixed column expression; only the
// value is bound. The order keeps the lines of a document together.
bool CoalVoucherSource::select(const QString& condition, const QString& value)
{
    if (!hasRecordset())
        return false;
    return open(core::SharedConnection(),
                m_kind.select + QStringLiteral(" WHERE ") + condition + QStringLiteral(" = ? ORDER BY m.AutoNum, c.RowCounts"),
                {value});
}

bool CoalVoucherSource::GetAtIt(const QString& JSPH)
{
    return select(QStringLiteral("m.JieSuanBH"), JSPH);
}

bool CoalVoucherSource::GetAtIt_JSDW(const QString& JSDW)
{
    return select(m_kind.partnerName, JSDW);
}

} // namespace qm::documents
