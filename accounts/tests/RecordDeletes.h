#pragma once

// The deletes of this area's records as their windows make them, the question answered Yes, for
// the races of the areas whose writes name those records: each answers its refusal, empty when it
// deleted.

#include "accounts/chart/ChartStore.h"
#include "accounts/dimensions/ItemTableStore.h"
#include "accounts/dimensions/ProjectStore.h"
#include "accounts/partners/PartnerRegister.h"
#include "accounts/partners/PartnerSubAccounts.h"
#include "platform/db/Connection.h"

#include <QString>

namespace qm::accounts::testing {

inline QString accountDelete(db::Connection& b, const QString& code)
{
    return ChartStore(b).remove(code, [](const QString&) { return true; }).message;
}

inline QString partnerDelete(db::Connection& b, int id)
{
    PartnerRegister partners(b);
    return partners.remove(partners.partner(id).value()).message;
}

// Item 1 of an item table, known in its tree by `name`.
inline QString itemDelete(db::Connection& b, const QString& table, const QString& name)
{
    ItemTableStore items(b, table, true);
    return items.remove(items.item(1).value(), name).join(u'\n');
}

inline QString projectDelete(db::Connection& b, int id)
{
    ProjectStore projects(b);
    return projects.remove(projects.project(id).value()).join(u'\n');
}

inline QString subAccountDetach(db::Connection& b, const QString& code, const QString& partnerName)
{
    return PartnerSubAccounts(b).detach({code, partnerName}).message;
}

} // namespace qm::accounts::testing
