#pragma once

#include <QString>

#include <initializer_list>

class QLineEdit;

namespace qm::db {
class Connection;
}

namespace qm::core {

// A text box and the column its text is saved into.
struct BoxColumn {
    QLineEdit* box;
    const char* column;
};

// Limits text boxes to the widths their columns are declared with in the database, so that
// nothing typed is longer than the writer may store; a column without a declared width leaves
// its box as it is.
void limitToColumn(QLineEdit& box, db::Connection& connection, const QString& table, const QString& column);
void limitToColumns(db::Connection& connection, const QString& table, std::initializer_list<BoxColumn> boxes);

} // namespace qm::core
