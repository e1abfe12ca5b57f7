#pragma once

// Facts of the stored vouchers that windows read before they print or propose a date.

#include <QDate>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

class VoucherFacts {
public:
    explicit VoucherFacts(db::Connection& connection) : m_connection(connection) {}

    // The lines (CerDetail) of the voucher.
    int lineCount(int autoNum);
    // The latest date of a voucher that has lines; none while no voucher has any.
    std::optional<QDate> latestDateWithLines();

private:
    db::Connection& m_connection;
};

} // namespace qm::vouchers
