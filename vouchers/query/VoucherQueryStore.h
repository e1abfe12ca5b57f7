#pragma once

#include "vouchers/query/VoucherSelection.h"

#include "platform/db/RowSet.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

class VoucherCursor;

// One row of the list of unaudited vouchers by maker: the trimmed maker stamp, how many of the
// list's unaudited vouchers are theirs and those vouchers' numbers joined with " ,".
struct UnauditedMaker {
    QString maker;
    int count = 0;
    QString numbers;
    bool operator==(const UnauditedMaker&) const = default;
};

// The reading of the voucher browser and the batch print, on the connection of the set they
// look at (the current one or the previous year's). Rows carry the columns AutoNum, 凭证号,
// 凭证日期, 附件, 记账, 记账员, 审核, 审核员 and 制单员.
class VoucherQueryStore {
public:
    explicit VoucherQueryStore(db::Connection& connection) : m_connection(connection) {}

    // The numbered vouchers of the selection, by date, then number.
    db::RowSet select(const VoucherSelection& selection);
    // Voucher `cerID` of the month of `date`, whatever its number; numbers restart each month,
    // so there is one at most.
    db::RowSet voucherOfMonth(const QDate& date, int cerID);
    // The distinct trimmed stamps of every voucher of the set, for the condition lists.
    QStringList makers();
    QStringList auditors();

    // The unaudited vouchers of a list grouped by maker, in the list's order.
    static QVector<UnauditedMaker> unauditedMakers(const VoucherCursor& list);

private:
    QStringList distinctStamps(const QString& column);

    db::Connection& m_connection;
};

} // namespace qm::vouchers
