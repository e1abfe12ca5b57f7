#pragma once

// What a table type makes of a sheet: the empty sheet its code binds (layout, quantity set-up,
// header groupings and the prototype row's groupings) and a new sheet with its template rows.

#include "statistics/sheet/SheetModel.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qm::db {
class Connection;
}

namespace qm::statistics {

struct TableTypeRecord;
struct TemplateRow;

class SheetTemplateReader {
public:
    static const QString kNoTemplateRows;   // "固定表模板行为零！"

    explicit SheetTemplateReader(db::Connection& connection) : m_connection(connection) {}

    // The sheet a type's code binds: no rows, nothing chosen, not edited.
    static SheetModel emptySheet(const TableTypeRecord& type);
    // A fixed row from a template row; values 0.
    static SheetRow rowOf(const TemplateRow& row);

    // A new sheet in edit mode: the template rows in the fixed part, one empty row in the free
    // part, totals 0. Nothing when the layout takes template rows and the type has none.
    std::optional<SheetModel> newSheet(const TableTypeRecord& type, const QDate& date, const QString& maker);

private:
    db::Connection& m_connection;
};

} // namespace qm::statistics
