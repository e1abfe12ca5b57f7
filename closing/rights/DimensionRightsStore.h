#pragma once

#include "closing/rights/ItemCodes.h"
#include "closing/rights/RightsStore.h"

#include <functional>

namespace qm::closing {

// One entry of a dimension's item list.
struct ItemEntry {
    int id = 0;
    QString code;
    QString text; // as the list shows it; the list is in the order of these texts
};

// The auxiliary dimensions in which a user is restricted (FzhsQX, LX 1) and the items allowed in
// each. Offered are the warehouses ("DBck_ID"), the projects ("XMHS_ID") and the dimensions of
// FZHS by name, each only when the administrator working in the window holds a right of its
// name. Entries: code, name, then "0" (offered) or the has-items flag and the item list (held).
class DimensionRightsStore : public RightsStore {
public:
    static const QString kWarehouses;
    static const QString kProjects;

    using RightTest = std::function<bool(const QString&)>;
    DimensionRightsStore(db::Connection& connection, RightTest holdsRight);

    QVector<GrantEntry> offered() const override;
    QVector<GrantEntry> candidates(const QString& user) const override;

    // The items of a dimension in list order. A code that names no registered item table (nor the
    // projects) is refused before any item table is read.
    QVector<ItemEntry> items(const QString& dimension) const;
    // Stores the item list ("code,code,") on one of the user's dimensions, while it holds still
    // what the tab showed of it (GrantTable::setLists).
    common::StoreResult saveItems(const QString& user, const ShownList& dimension, const QString& list) const;

private:
    RightTest m_holdsRight;
};

} // namespace qm::closing
