#pragma once

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

// What differs between the voucher sheet of the current account set and the sheet of a
// previous-year set: the connection it reads, the dimension slots of a line, whether it reports
// warehouses, and the form of its messages.
struct VoucherSheetKind {
    // The account-set connection every read of the sheet goes through.
    db::Connection& (*connection)();
    int slotCount;
    // Warehouses are shown in the line panel and checked before saving.
    bool warehouses;
    // Line, balance and date messages begin with "<number>号凭证".
    bool voucherHeaderInMessages;
    // The cell editor draws a border on summary cells.
    bool summaryBorder;
    // The surface's height in twips.
    int heightTwips;

    static const VoucherSheetKind& current();
    static const VoucherSheetKind& previousYear();
};

} // namespace qm::vouchers
