#pragma once

// The voucher of an asset window (the month's depreciation, or increases and decreases of assets):
// asked for once, dated with the business date and made by the signed-in user, written by the one
// voucher writer together with the caller's stamps on its records, in one write-locked
// transaction. A refusal, a stamp that finds its record moved or a database failure leaves
// neither the voucher nor any stamp; each comes back in the result, which the window tells
// (AssetVoucherCommand).

#include "common/lists/StoreResult.h"
#include "vouchers/common/VoucherDraft.h"
#include "vouchers/common/VoucherWriter.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

class AssetVoucherWriter {
public:
    // The first line of the question of each window.
    static const QString kMovementWarning; // "生成凭证后，固定资产记录关键信息不可修改和删除，请慎重！"
    static const QString kDepreciationWarning; // "生成凭证后，固定资产及折旧信息不可修改和删除！"

    // Runs inside the voucher's transaction with what was written: stamps the records. It is
    // refused when a record moved since it was read, and throws DbError when a statement fails.
    using Stamp = std::function<common::StoreResult(const vouchers::WriteResult&)>;

    AssetVoucherWriter(db::Connection& connection, QString warning) : m_connection(connection), m_warning(std::move(warning)) {}

    db::Connection& connection() const { return m_connection; }
    static const vouchers::WriterMessages& messages();
    // The question before writing: the window's first line, two line breaks, then "是否继续？".
    QString question() const;

    // What the write will refuse for the business date as the books stand now: the account set
    // not opened, its month before the opening or closed, a later voucher of the month. Known
    // before the lines' items are asked for; the write judges again under its lock. Throws
    // DbError when the books cannot be read.
    common::StoreResult dateRefusal() const;

    // What the window says once the voucher is written: "成功生成 < n > 号凭证!".
    static QString writtenText(const vouchers::WriteResult& written);

    // Writes the voucher: the result names the voucher written, or a refusal or failure comes
    // back as the result's refusal. Dated with the business date and made by the signed-in user,
    // or dated `date` and made by `maker` (a user stamp).
    vouchers::WriteResult writeQuietly(std::vector<vouchers::VoucherLineDraft> lines, const Stamp& stamp);
    vouchers::WriteResult writeQuietly(std::vector<vouchers::VoucherLineDraft> lines, const Stamp& stamp, const QDate& date,
                                       const QString& maker);

private:
    db::Connection& m_connection;
    QString m_warning;
};

} // namespace qm::assets
