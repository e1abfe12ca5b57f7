/*
 * Looks up the bill type first, then has common::DocumentNumber count over the master table of the
 * side, with the type's signs as the pattern.
 */
#include "documents/common/BillNumber.h"

#include "documents/common/BillTypeRecord.h"

namespace qm::documents {

common::NumberedTable BillNumber::documents(core::DocumentSide side)
{
    return {BillTypeRecord::masterTable(side), QStringLiteral("code"), QStringLiteral("BianHao")};
}

common::StoreValue<QString> BillNumber::next(db::Connection& connection, core::DocumentSide side, const QString& billType,
                                             const QDate& date)
{
    const std::optional<BillTypeRecord> type = BillTypeReader(connection).find(billType);
    // Without the type there are no signs to number by, so the refusal comes before any number is
    // asked for.
    if (!type)
        return common::StoreValue<QString>::refused(QStringLiteral("票据类型 [%1] 已经不存在！").arg(billType));
    common::NumberSigns signs;
    for (int i = 0; i < BillTypeRecord::kSigns; ++i)
        signs[i] = type->signs[i];
    return common::DocumentNumber::next(connection, documents(side), billType, signs, date);
}

} // namespace qm::documents
