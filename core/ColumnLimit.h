#pragma once

#include <QString>

#include <initializer_list>

class QLineEdit;

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::core {

// A text box and the column its text is saved into, with the field's caption when the box has no
// label of its own in a form (the message of a refused paste names the field).
struct BoxColumn {
    QLineEdit* box;
    const char* column;
    const char16_t* field = nullptr;
};

// The one place where a text box or a grid's cell editor takes the width its column is declared
// with in the database as its limit (ui::TextLimit): typing stops there and a longer paste is
// refused naming the field, so that nothing typed is longer than the writer may store. A column
// without a declared width takes the limit away.
void limitToColumn(QLineEdit& box, db::Connection& connection, const QString& table, const QString& column,
                   const QString& field = {});
void limitToColumns(db::Connection& connection, const QString& table, std::initializer_list<BoxColumn> boxes);

} // namespace qm::core
