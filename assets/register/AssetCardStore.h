#pragma once

// Reads and writes asset cards with their departments and expense accounts. Every write runs in
// one write-locked transaction: a failure leaves nothing of it stored.

#include "assets/register/AssetCard.h"
#include "common/lists/StoreResult.h"

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

class AssetCardStore {
public:
    explicit AssetCardStore(db::Connection& connection) : m_connection(connection) {}

    // The card of `number` (any form of the number: "12" finds 00000012) with its shares and the
    // names of its codes; none when there is no such card.
    std::optional<LoadedAssetCard> load(const QString& number);

    // The numbers of the cards still in the register (not disposed), in order.
    QStringList numbers();

    // Stores the card under the next number, which it answers; `registrar` is the user who saves.
    // The card's own number is not used. Refused when a card already holds that number.
    common::StoreValue<QString> add(const AssetCard& card, const QString& registrar);

    // Stores the card over the one loaded as `loaded`, only while the stored card with its shares,
    // voucher and depreciation rows is still the one loaded; otherwise the save is refused
    // (changedMessage, or the card is gone) and nothing is written. Its shares are replaced. The book
    // entry and depreciation settings are written only while the loaded card had neither an
    // increase voucher nor a depreciation row. The disposal flag, the start-of-use date and the
    // voucher columns keep their stored values.
    common::StoreResult save(const AssetCard& card, const LoadedAssetCard& loaded, const QString& registrar);

    // The message of a save refused because the card moved since it was loaded.
    static QString changedMessage(const QString& number);

private:
    bool exists(const QString& number);
    bool hasDepreciation(const QString& number);

    db::Connection& m_connection;
};

} // namespace qm::assets
