/*
 * Supplies the accounts that can be granted in CateQX: one base query serves both the full list
 * and the list of accounts a user does not hold yet. The kind given to the constructor decides
 * which grants the inherited table() works on.
 */
#include "closing/rights/AccountRightsStore.h"

namespace qm::closing {

namespace {

// The outer parentheses hold the OR together, so that the AND appended in candidates() limits both
// halves. A leaf account with wldw 1 fits neither half and is not listed.
const char* const kGrantableAccounts = "SELECT Code, PathName, CASE WHEN wldw = 1 THEN '1' ELSE '0' END AS wl FROM Category "
                                       "WHERE ((Detail = 1 AND wldw = 0) OR (Detail = 0 AND wldw = 1))";

} // namespace

AccountRightsStore::AccountRightsStore(db::Connection& connection, Kind kind)
    : RightsStore(connection, GrantKind{QStringLiteral("CateQX"),
                                        QStringLiteral("Cate"),
                                        {QStringLiteral("CateName"), QStringLiteral("iswl")},
                                        {QStringLiteral("CateName"), QStringLiteral("iswl")},
                                        {QStringLiteral("iswl")},
                                        static_cast<int>(kind)})
{
}

QVector<GrantEntry> AccountRightsStore::offered() const
{
    return entries(QLatin1String(kGrantableAccounts) + QStringLiteral(" ORDER BY CodeXH"));
}

QVector<GrantEntry> AccountRightsStore::candidates(const QString& user) const
{
    return entries(
        QLatin1String(kGrantableAccounts)
            + QStringLiteral(" AND Code NOT IN (SELECT Cate FROM CateQX WHERE %1) ORDER BY Code").arg(table().userFilter()),
        table().userValues(user));
}

} // namespace qm::closing
