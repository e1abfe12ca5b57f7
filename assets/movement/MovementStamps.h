#pragma once

// The stamps of a movement voucher, inside its write-locked transaction: each increase's card, or
// each decrease's disposal, takes the voucher's number and date as written and the user's name,
// only while everything its lines were built from (its stamp, the card's cost, depreciation and
// accounts, the method and its account) still holds what was read; a disposal's card is then
// marked as disposed. A record that moved meanwhile rolls the voucher back.

#include "assets/movement/MovementVoucherLines.h"
#include "vouchers/common/VoucherWriter.h"

#include <QString>

#include <vector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

class MovementStamps {
public:
    static QString movedMessage();                      // "所选记录已被修改，请重新生成凭证。"
    static QString movedMessage(const QString& number); // the same after "[number] "

    MovementStamps(db::Connection& connection, QString user) : m_connection(connection), m_user(std::move(user)) {}

    // Refused (movedMessage, the record's number first when its source moved) when a record moved,
    // the caller rolling the voucher back; throws DbError when a statement fails.
    common::StoreResult stamp(MovementKind kind, const std::vector<MovementRecord>& records,
                              const vouchers::WriteResult& written);

private:
    // Each record's source row under the lock is the one its lines were built from.
    common::StoreResult requireSources(MovementKind kind, const std::vector<MovementRecord>& records);

    db::Connection& m_connection;
    QString m_user;
};

} // namespace qm::assets
