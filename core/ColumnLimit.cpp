#include "core/ColumnLimit.h"

#include "platform/db/TextWidths.h"
#include "platform/ui/TextLimit.h"

#include <QLineEdit>

namespace qm::core {

void limitToColumn(QLineEdit& box, db::Connection& connection, const QString& table, const QString& column, const QString& field)
{
    if (const std::optional<int> width = db::TextWidths::of(connection, table, column))
        ui::TextLimit::apply(box, *width, field);
    else if (ui::TextLimit::isApplied(box))
        ui::TextLimit::apply(box, 0);
}

void limitToColumns(db::Connection& connection, const QString& table, std::initializer_list<BoxColumn> boxes)
{
    for (const BoxColumn& b : boxes)
        limitToColumn(*b.box, connection, table, QString::fromLatin1(b.column),
                      b.field ? QString::fromUtf16(b.field) : QString());
}

} // namespace qm::core
