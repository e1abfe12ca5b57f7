#pragma once

// Stores a change of an asset in one write-locked transaction: the card's four changeable
// columns, its departments and expense accounts, the starting row of its history when it has
// none, and the change row of the change date, overwritten when that date has one.

#include "assets/register/AssetChange.h"

namespace qm::db {
class Connection;
}

namespace qm::assets {

class AssetChangeStore {
public:
    explicit AssetChangeStore(db::Connection& connection) : m_connection(connection) {}

    // Refuses (error::Refusal) a card that is gone; nothing is then written.
    void save(const AssetChange& change, const QString& user);

private:
    db::Connection& m_connection;
};

} // namespace qm::assets
