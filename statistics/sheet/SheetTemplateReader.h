#pragma once

// What a table type makes of a sheet: the empty sheet its code binds (layout, quantity set-up,
// header groupings and the prototype row's groupings) and a new sheet with its template rows.

#include "statistics/sheet/SheetModel.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::statistics {

struct TableTypeRecord;
struct TemplateRow;

// A new sheet, or the message why none starts.
struct SheetStart {
    std::optional<SheetModel> sheet;
    QString message;
};

class SheetTemplateReader {
public:
    static const QString kNoTemplateRows;      // "固定表模板行为零！"
    static const QString kNoFixedTemplateRows; // the same refusal on a sheet of template rows alone
    static const QString kTooManyGroupings;    // "报表分组超过20项！"
    static constexpr int kMaxGroupings = 20;   // registered groupings on one side

    explicit SheetTemplateReader(db::Connection& connection) : m_connection(connection) {}

    // The sheet a type's code binds: no rows, nothing chosen, not edited. Nothing for a type with
    // more registered groupings on a side than a sheet holds: it binds as an unknown code.
    static std::optional<SheetModel> emptySheet(const TableTypeRecord& type);
    // The same under another layout than the type's own: a control of one layout showing it.
    static std::optional<SheetModel> emptySheet(const TableTypeRecord& type, SheetLayout layout);
    // A fixed row from a template row; values 0.
    static SheetRow rowOf(const TemplateRow& row);

    // A new sheet in edit mode: the template rows in the fixed part, one empty row in the free
    // part, totals 0. None when the layout takes template rows and the type has none, or when the
    // type does not bind.
    SheetStart newSheet(const TableTypeRecord& type, const QDate& date, const QString& maker);
    SheetStart newSheet(const TableTypeRecord& type, SheetLayout layout, const QDate& date, const QString& maker);

private:
    db::Connection& m_connection;
};

} // namespace qm::statistics
