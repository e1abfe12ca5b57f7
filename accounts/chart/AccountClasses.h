#pragma once

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// An account class (a row of IDCateType).
struct AccountClass {
    int id = 0;
    QString name; // trimmed
};

// The classes in ID order, the order every list of classes keeps.
QVector<AccountClass> readAccountClasses(db::Connection& connection);

} // namespace qm::accounts
