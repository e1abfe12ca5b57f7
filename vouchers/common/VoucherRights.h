#pragma once

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

// The user's right to put an account on voucher lines (CateQX rows of kind 0): a row naming the
// account itself, or a partner row naming its parent (the account itself when it has no parent).
class VoucherRights {
public:
    VoucherRights(db::Connection& connection, QString userCode) : m_connection(connection), m_userCode(std::move(userCode)) {}

    bool mayUse(const QString& cateCode);

private:
    db::Connection& m_connection;
    QString m_userCode;
};

} // namespace qm::vouchers
