#pragma once

// The records the asset voucher windows list: the cards as increases, the disposals, the changes
// and the depreciation rows, each restricted to the chosen tree leaf and condition, newest asset
// number first (as numbers: 100000000 above 99999999). Each record holds its kind's columns in
// order, codes and list positions read as their names (once per load), numbers and amounts as
// exact values.

#include "assets/common/AssetCondition.h"
#include "assets/common/AssetRecordColumns.h"
#include "assets/common/ClassificationTree.h"

#include <QVariant>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

struct AssetRecord {
    QVector<QVariant> values; // by the kind's columns; null for none
};

class AssetRecordStore {
public:
    explicit AssetRecordStore(db::Connection& connection) : m_connection(connection) {}

    QVector<AssetRecord> load(RecordKind kind, const TreeChoice& choice, const AssetCondition& condition);

private:
    db::Connection& m_connection;
};

} // namespace qm::assets
