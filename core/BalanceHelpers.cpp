#include "core/BalanceHelpers.h"

#include "core/CodeHelpers.h"
#include "core/DataConnection.h"
#include "core/MonthRange.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::core {

QDate MonthEndDate(int month)
{
    if (month < 1 || month > 12)
        return {};
    return MonthRange::month(gWorkDate.year(), month).last();
}

void DeleteOpeningBalance(const QString& code, int month, const QString& fztype, int idNumber)
{
    DeleteOpeningBalance(SharedConnection(), code, month, fztype, idNumber);
}

void DeleteOpeningBalance(db::Connection& connection, const QString& code, int month, const QString& fztype, int idNumber)
{
    // IDNumber holds comma lists as well as single IDs, so the number travels as text: both
    // engines then compare it with a text column and with a numeric one.
    const QString id = QString::number(idNumber);
    db::Transaction tx(connection, db::Transaction::WriteLock);
    QString current = code;
    do {
        const int deleted = connection.execute(
            QStringLiteral("DELETE FROM CateQCSurplus WHERE Code = ? AND JzMonth = ? AND fztype = ? AND IDNumber = ?"),
            {current, month, fztype, id});
        if (deleted > 0)
            break;
        current = ParentCode(current);
    } while (!current.isEmpty());
    tx.commit();
}

} // namespace qm::core
