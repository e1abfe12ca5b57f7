/*
 * Reads the stored vouchers into a set of number-and-month keys once, then answers from memory
 * whether a record's stamp still points at one of them. Vouchers added or deleted later are not
 * noticed, so a fresh answer needs a new object.
 */
#include "assets/common/LiveVouchers.h"

#include "platform/db/Connection.h"

namespace qm::assets {

LiveVouchers::LiveVouchers(db::Connection& connection)
{
    for (db::RowSet r = connection.query(QStringLiteral("SELECT CerID, CerDate FROM CerGather WHERE CerID > 0")); !r.eof();
         r.moveNext())
        m_vouchers.insert(key(r.integer(QStringLiteral("CerID")), r.value(QStringLiteral("CerDate"))));
}

QString LiveVouchers::key(int cerID, const QVariant& date)
{
    // Voucher 12 of 5 March 2024 becomes "12|202403". The day is dropped, so a voucher redated
    // within its month still matches.
    return QString::number(cerID) + u'|' + db::RowSet::toDateTime(date).date().toString(QStringLiteral("yyyyMM"));
}

std::optional<int> LiveVouchers::liveVoucher(const QVariant& stampNumber, const QVariant& stampDate) const
{
    if (stampNumber.isNull())
        return std::nullopt;
    const int cerID = static_cast<int>(db::RowSet::toWholeNumber(stampNumber));
    if (!m_vouchers.contains(key(cerID, stampDate)))
        return std::nullopt;
    return cerID;
}

QString LiveVouchers::stillVouchered(const QString& number, int cerID)
{
    return u'[' + number + QStringLiteral("] 已生成 ") + QString::number(cerID) + QStringLiteral(" 号凭证，请先删除该凭证。");
}

} // namespace qm::assets
