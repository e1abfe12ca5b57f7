#pragma once

// The stamps of a movement voucher, inside its transaction: each increase's card, or each
// decrease's disposal, takes the voucher's number and date as written and the user's name, only
// while its stamp is still the one read; a disposal's card is then marked as disposed. A record
// that moved meanwhile rolls the voucher back.

#include "assets/movement/MovementVoucherLines.h"
#include "vouchers/common/VoucherWriter.h"

#include <QString>

#include <vector>

namespace qm::db {
class Connection;
}

namespace qm::assets {

class MovementStamps {
public:
    static QString movedMessage();   // "所选记录已被修改，请重新生成凭证。"

    MovementStamps(db::Connection& connection, QString user) : m_connection(connection), m_user(std::move(user)) {}

    // Throws error::Refusal (movedMessage) when a record moved, DbError when a statement fails.
    void stamp(MovementKind kind, const std::vector<MovementRecord>& records, const vouchers::WriteResult& written);

private:
    db::Connection& m_connection;
    QString m_user;
};

} // namespace qm::assets
