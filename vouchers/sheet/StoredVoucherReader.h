#pragma once

#include "vouchers/common/FLRecord.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

// A voucher header as the sheet shows it; the people are user stamps, empty where the voucher
// is not posted or not audited.
struct VoucherHeader {
    int CerID = 0;
    QDate CerDate;
    int Enclosure = 0;
    QString poster;
    QString auditor;
    QString maker;
};

struct StoredVoucher {
    std::optional<VoucherHeader> header; // none when no voucher has the key
    std::vector<FLRecord> lines;
};

// Reads a stored voucher for the sheet: the header, and every line with its account's properties,
// the names of its partner, project, cash-flow item, warehouse and dimension items, and the
// details of its draft.
class StoredVoucherReader {
public:
    StoredVoucherReader(db::Connection& connection, int slotCount) : m_connection(connection), m_slotCount(slotCount) {}

    StoredVoucher read(int autoNum);

private:
    std::optional<VoucherHeader> readHeader(int autoNum);
    QString nameOf(const QString& sql, const QVariant& id);
    QString itemName(const QString& table, const QString& idText);

    db::Connection& m_connection;
    int m_slotCount;
};

} // namespace qm::vouchers
