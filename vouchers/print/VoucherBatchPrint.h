#pragma once

#include "vouchers/query/VoucherSelection.h"

#include "platform/db/RowSet.h"

class QWidget;

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

// Prints every voucher of a selection through the sheet "记账凭证" of the template Cer, one
// template for the whole run: each voucher on as many pages of six lines as it needs, each page a
// print job of its own (or pages of one PDF file), by date, then number. A voucher without lines is reported and skipped.
class VoucherBatchPrint {
public:
    explicit VoucherBatchPrint(db::Connection& connection) : m_connection(connection) {}

    // The vouchers of the selection, by date, then number.
    db::RowSet select(const VoucherSelection& selection);

    enum class Outcome { Printed, NothingToPrint, Cancelled, Failed };
    // "无凭证可打印!" when there is no voucher (the office is not started). The pages go where
    // printouts go (PrintDestination: one PDF file named `pdfName` unless the user names another,
    // where there is no printer); a failure of the office or the database ends the run with its
    // message, pages already printed staying printed.
    Outcome print(db::RowSet vouchers, const QString& pdfName, QWidget* parent = nullptr);

private:
    db::Connection& m_connection;
};

} // namespace qm::vouchers
