#include "core/ColumnLimit.h"

#include "platform/db/TextWidths.h"

#include <QLineEdit>

namespace qm::core {

void limitToColumn(QLineEdit& box, db::Connection& connection, const QString& table, const QString& column)
{
    if (const std::optional<int> width = db::TextWidths::of(connection, table, column))
        box.setMaxLength(*width);
}

void limitToColumns(db::Connection& connection, const QString& table, std::initializer_list<BoxColumn> boxes)
{
    for (const BoxColumn& b : boxes)
        limitToColumn(*b.box, connection, table, QString::fromLatin1(b.column));
}

} // namespace qm::core
