#pragma once

// The disposal of an asset (GDZCjianshao): one row an asset, found by the asset's canonical
// number everywhere. The asset vouchers complete the row with their voucher; from then on it is
// final.

#include "common/lists/StoreResult.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

struct AssetDisposal {
    QDate date;
    int method = 0;
    QString methodName;
    QString recordedBy;
    std::optional<int> voucherNumber;
    QDate voucherDate;
};

class AssetDisposalStore {
public:
    explicit AssetDisposalStore(db::Connection& connection) : m_connection(connection) {}

    std::optional<AssetDisposal> find(const QString& number);

    // Writes the disposal in one write-locked transaction that reads the row again: a row with a
    // voucher refuses the save, and so does a row other than the one the clerk was asked about
    // (`existing`: none when he was not asked to redo one). A card that is gone refuses too.
    common::StoreResult save(const QString& number, const QDate& date, int method, const QString& user,
                             const std::optional<AssetDisposal>& existing);

    // The texts that name a stored disposal.
    static QString vouchered(const QString& number, const QDate& date);
    static QString redoQuestion(const QString& number, const QDate& date);

private:
    db::Connection& m_connection;
};

} // namespace qm::assets
