#pragma once

// Stores a change of an asset in one write-locked transaction: the card's four changeable
// columns, its departments and expense accounts, the starting row of its history when it has
// none, and the change row of the change date, overwritten when that date has one. The change is
// written only while the card, its shares and its history still hold what the window read, and
// while the codes it names still exist.

#include "assets/register/AssetCard.h"
#include "assets/register/AssetChange.h"
#include "common/lists/StoreResult.h"

#include <QVariantList>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

class AssetChangeStore {
public:
    explicit AssetChangeStore(db::Connection& connection) : m_connection(connection) {}

    // What the change window read: the card's columns as loaded and its history as it then stood.
    AssetChangeBasis basis(const LoadedAssetCard& loaded);

    // Refuses a card that is gone, a card, shares or history changed since `change.basis` was
    // read, or a code that is gone; nothing is then written. Answers the basis as written, for
    // the window's next save.
    common::StoreValue<AssetChangeBasis> save(const AssetChange& change, const QString& user);

    static QString goneMessage(const QString& number);

private:
    QVector<QVariantList> history(const QString& number);
    // The codes newly picked still exist (db::StaleRecord otherwise); those the card already
    // named stay as they are.
    void requireCodes(const AssetChange& change);

    db::Connection& m_connection;
};

} // namespace qm::assets
