#pragma once

#include "closing/rights/RightsStore.h"
#include "closing/rights/RightsUsers.h"

namespace qm::closing {

// Whose work a user may edit: EditPZ for vouchers, EditDJ for settlement documents and
// statistical sheets. A row lets AccountID edit what EditID made. Entries: the maker's code and
// name. The candidates are the enabled users of the central database, asked afresh on each pick.
class EditRightsStore : public RightsStore {
public:
    enum Table { Vouchers, Documents };

    EditRightsStore(db::Connection& connection, Table table, UserQuery users);

    QVector<GrantEntry> offered() const override;
    QVector<GrantEntry> candidates(const QString& user) const override;

private:
    Table m_which;
    UserQuery m_users;
};

} // namespace qm::closing
