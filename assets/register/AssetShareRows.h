#pragma once

// The departments and expense accounts of one asset as the card editor and the change window
// write them: the old rows go and the new ones follow in list order. The caller holds the
// transaction.

#include "assets/register/AccountShares.h"
#include "assets/register/DepartmentShares.h"

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

class AssetShareRows {
public:
    static void replace(db::Connection& connection, const QString& number, const QVector<DepartmentShare>& departments,
                        const QVector<AccountShare>& accounts);
};

} // namespace qm::assets
