#pragma once

#include "common/lists/StoreResult.h"
#include "vouchers/common/VoucherMonth.h"

#include "platform/db/RowSet.h"

#include <QString>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

// The data work of voucher entry besides saving and deleting: the list of the working month's
// unposted vouchers and the maker rights.
class EntryStore {
public:
    EntryStore(db::Connection& connection, const VoucherMonth& month) : m_connection(connection), m_month(month) {}

    // AutoNum, 凭证号, 凭证日期, 审核, 审核人, 制单员 of the month's unposted numbered vouchers, by
    // number.
    db::RowSet list();

    // The voucher is the user's own: the maker stamp's user code is the user's code.
    static bool isOwn(const QString& userCode, const QString& makerStamp);
    // The user may edit the voucher: their own, or an EditPZ row grants them its maker's vouchers.
    bool mayEdit(const QString& userCode, const QString& makerStamp);
    // Refused with why the voucher can't be edited as it is stored now (audited, posted or deleted
    // since the list was read).
    common::StoreResult editRefusal(int autoNum);

private:
    db::Connection& m_connection;
    VoucherMonth m_month;
};

} // namespace qm::vouchers
