#pragma once

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// A first-level account of a standard chart.
struct StandardAccount {
    const char* code;
    const char16_t* name;
    int classId; // IDCateType: 1 assets, 2 liabilities, 3 equity, 4 costs, 5 profit and loss
    bool credit; // balance direction 贷
};

// The first-level accounts of the chart of accounts for small enterprises, with which a new
// account set can start work at once. Each is a detail account until the user adds sub-accounts
// (after unticking "明细科目"); cash and bank deposits keep the cash and bank journals.
class SmallEnterpriseChart {
public:
    static const QVector<StandardAccount>& accounts();
    // Adds the accounts whose codes the set does not hold yet, in one transaction; returns how
    // many were added.
    static int install(db::Connection& connection);
};

} // namespace qm::accounts
