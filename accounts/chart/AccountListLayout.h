#pragma once

#include "accounts/chart/CategoryColumns.h"
#include "common/lists/ListLayout.h"

namespace qm::accounts {

using common::ListColumn;

// The layout of the account list: the common list layout over CateListOption.
class AccountListLayout : public common::ListLayout {
public:
    explicit AccountListLayout(db::Connection& connection) : ListLayout(connection, CategoryColumns::listSource()) {}
};

} // namespace qm::accounts
