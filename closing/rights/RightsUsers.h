#pragma once

#include "platform/db/RowSet.h"

#include <QString>
#include <QVector>

#include <functional>

namespace qm::closing {

// A user of the central database as the data-rights window lists him.
struct RightsUser {
    QString code;
    QString name;
};

// Reads users from the central database: the window asks the data-link client (gLink), which
// runs the text read-only on its own connection.
using UserQuery = std::function<db::RowSet(const QString& sql)>;

// The enabled users other than ADMIN (in any letter case), by code, and their combo entries
// ("code\t  name").
class RightsUsers {
public:
    static const QString kWindowQuery;
    static const QString kVoucherEditQuery;
    static const QString kDocumentEditQuery;

    static UserQuery linkQuery();
    static QVector<RightsUser> read(const UserQuery& query, const QString& sql);

    static QString entry(const RightsUser& user);
    // The code of a combo entry: its text before the tab.
    static QString codeOf(const QString& entry);
};

} // namespace qm::closing
