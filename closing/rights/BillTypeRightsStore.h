#pragma once

#include "closing/rights/RightsStore.h"

namespace qm::closing {

// The bill types a user may make documents of (kind 0, with the preferred mark iswl) or audit
// (kind 1, with the makers whose documents he audits in RYIDlist), in PJlxQX. Only detail types
// are granted. Entries: code, name as granted, then the preferred mark "1"/"0" (make) or the
// has-makers flag and the maker list (audit).
class BillTypeRightsStore : public RightsStore {
public:
    enum Kind { Make = 0, Audit = 1 };

    BillTypeRightsStore(db::Connection& connection, Kind kind);

    QVector<GrantEntry> offered() const override;
    QVector<GrantEntry> candidates(const QString& user) const override;

    // Make rights: marks or unmarks one type as the user's preferred type of its class.
    void setPreferred(const QString& user, const QString& type, bool preferred) const;
    // Audit rights: gives every type the same maker list ("a,b,"), all or none; iswl follows
    // whether the list names anyone. Each type holds still what the tab showed of it (its code,
    // flag and list), or nothing is written (GrantTable::setLists).
    common::StoreResult saveMakers(const QString& user, const QVector<ShownList>& types, const QString& makers) const;
    // The users who may make documents of the type: the makers an auditor can be given.
    QStringList makersOf(const QString& type) const;
};

} // namespace qm::closing
