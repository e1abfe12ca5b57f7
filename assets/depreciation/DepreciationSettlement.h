#pragma once

// After the depreciation voucher is written, inside its transaction: each allocated row takes the
// sum of its shares as its amount (its accumulated and net values moving by its difference and
// those of the card's earlier rows), the card's later rows that the voucher does not settle move
// by the differences before them, its card moves by the sum, and the row is stamped with the
// voucher as written. A row whose stamp or amounts changed since the allocation read them, or a
// card that moved meanwhile, rolls everything back.

#include "assets/depreciation/DepreciationAllocation.h"
#include "common/lists/StoreResult.h"
#include "vouchers/common/VoucherWriter.h"

#include <QString>

#include <functional>
#include <vector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

class DepreciationSettlement {
public:
    static QString movedMessage(); // "所选折旧记录已被修改，请重新生成凭证。"

    using Progress = std::function<void(int worked, int total)>;

    DepreciationSettlement(db::Connection& connection, QString user) : m_connection(connection), m_user(std::move(user)) {}

    // Refused (movedMessage) when a row or card moved, the caller rolling the voucher back; throws
    // DbError when a statement fails.
    common::StoreResult settle(const std::vector<AllocatedRow>& rows, const vouchers::WriteResult& written,
                               const Progress& progress = {});

private:
    struct Moves;
    common::StoreValue<Moves> stampRows(const std::vector<AllocatedRow>& rows, const vouchers::WriteResult& written,
                                        const Progress& progress);
    common::StoreResult moveLaterRows(const Moves& moves);
    common::StoreResult moveCards(const Moves& moves);

    db::Connection& m_connection;
    QString m_user;
};

} // namespace qm::assets
