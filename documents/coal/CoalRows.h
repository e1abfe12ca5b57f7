#pragma once

// What the coal document classes share: the refusal of a write whose row another workstation
// changed meanwhile, the failure of a write without a current row, and the variety bridge.

#include "common/lists/StoreResult.h"
#include "platform/db/DbError.h"

#include <QString>
#include <QVariantList>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents::coal {

// A write refused because its row moved (or went) since it was read: the number and text the
// system has always shown for it, "错误: -2147217864 - 找不到要更新的行。...", as a failure
// (the critical icon).
common::StoreResult changedMeanwhile();
// The refusal of a key or serial beyond its column.
db::DbError overflow();
// The number and text of a write that needs a current row.
db::DbError noCurrentRow();

// Re-reads the row (`sql` must select the same columns as the cursor did) under the caller's
// write lock: refused with changedMeanwhile() when it is gone or differs from `seen`.
common::StoreResult unchanged(db::Connection& connection, const QString& sql, const QVariantList& params,
                              const QVector<QVariant>& seen);

// The join of a line's variety (its GRHS_ID item's ID as decimal text) to the variety list:
// both sides compare as text on every engine.
QString varietyJoin(const QString& varietyAlias, const QString& lineAlias);

// The name of the variety a line names; empty for Null, non-numeric or unknown text.
QString varietyName(db::Connection& connection, const QString& lineValue);
// The text a line stores for the variety named `name`; refuses a name the list does not hold.
QString varietyValue(db::Connection& connection, const QString& name);

} // namespace qm::documents::coal
