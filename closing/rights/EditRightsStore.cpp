/*
 * Binds the shared rights store to EditPZ or EditDJ and takes the people who can be granted from a
 * user query instead of the account set. The table chosen at construction also decides which query
 * text offered() sends.
 */
#include "closing/rights/EditRightsStore.h"

#include <utility>

namespace qm::closing {

EditRightsStore::EditRightsStore(db::Connection& connection, Table table, UserQuery users)
    : RightsStore(connection, GrantKind{table == Vouchers ? QStringLiteral("EditPZ") : QStringLiteral("EditDJ"),
                                        QStringLiteral("EditID"),
                                        {QStringLiteral("EditName")},
                                        {QStringLiteral("EditName")},
                                        {},
                                        std::nullopt}),
      m_which(table),
      m_users(std::move(users))
{
}

QVector<GrantEntry> EditRightsStore::offered() const
{
    QVector<GrantEntry> out;
    const QString sql = m_which == Vouchers ? RightsUsers::kVoucherEditQuery : RightsUsers::kDocumentEditQuery;
    for (const RightsUser& u : RightsUsers::read(m_users, sql))
        out << GrantEntry{u.code, u.name};
    return out;
}

QVector<GrantEntry> EditRightsStore::candidates(const QString& user) const
{
    QStringList held;
    // What is offered is filtered by code alone, so a maker renamed since the grant still counts
    // as held.
    for (const GrantEntry& e : table().held(user))
        held << e.value(0);
    QVector<GrantEntry> out;
    for (const GrantEntry& e : offered())
        if (!held.contains(e.value(0)))
            out << e;
    return out;
}

} // namespace qm::closing
