#pragma once

// The dimension items of an expense account: which dimensions the account carries, in the
// registry's order, and the pick of one item of each through the item picker.

#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

struct AccountItems {
    QString kinds; // each dimension's field followed by ","
    QString ids;   // each chosen item's ID followed by ","
    QString names; // each chosen item's name followed by ","
};

class AccountItemPick {
public:
    // Whether the account carries any dimension; false for an unknown account.
    static bool carriesDimension(db::Connection& connection, const QString& code);
    // One picker for each dimension that the account carries; a dimension left without a choice
    // adds nothing. None when the account carries none, so that the caller keeps its texts.
    static std::optional<AccountItems> pick(db::Connection& connection, const QString& code);
};

} // namespace qm::assets
