#pragma once

// The lookup cursors of the item lists (partners, departments, cash-flow names): one row at a
// time, found by ID or by the whole name. Each kind is described by its table and columns.

#include "core/RecordCursor.h"

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::common {

struct ItemLookupKind {
    QString table;
    QString columns; // selected columns
    QString idColumn;
    QString nameColumn;
    QString logMessage; // the event-log line when there is no shared connection
    bool zeroReadsAll;  // GetAtIt(0) answers every row
};

class ItemLookupCursor : public core::RecordCursor {
public:
    int ID = 0;        // 0: no current row
    QString MingCheng; // the name

    void MoveNext() { move(Move::Next); }

    // By ID; true when a row was found.
    bool GetAtIt(int id);
    // By the whole name; true when a row was found.
    bool GetAtItName(const QString& name);

protected:
    // Without a row set moves, Bof and Eof raise an error, or, for the quiet classes, stand on
    // nothing.
    enum class Without { Raise, Quiet };
    // On the shared connection gConn; without one the object lives on without a row set (the
    // failure goes to the event log) and its lookups answer false.
    explicit ItemLookupCursor(const ItemLookupKind& kind, Without without = Without::Raise);
    // On a connection of the caller's, which must outlive the object.
    ItemLookupCursor(const ItemLookupKind& kind, db::Connection& connection);

    void refresh() override;
    virtual void refreshExtra() {}
    const ItemLookupKind& kind() const { return m_kind; }
    db::Connection& connection() const;

private:
    bool select(const QString& where, const QVariantList& params);

    const ItemLookupKind& m_kind;
    db::Connection* m_connection = nullptr; // null: gConn at the time of each call
};

} // namespace qm::common
