#pragma once

// The departments (BMHS_ID), one row at a time.

#include "core/RecordCursor.h"

#include <QString>

namespace qm::db {
class Connection;
}

namespace qm::accounts {

class ClSBMHS : public core::RecordCursor {
public:
    // On the shared connection gConn; without one the object lives on without a row set (the
    // failure goes to the event log) and its lookups answer false.
    ClSBMHS();
    // On a connection of the caller's, which must outlive the object.
    explicit ClSBMHS(db::Connection& connection);

    int ID = 0;          // 0: no current row
    QString MingCheng;   // the name

    void MoveNext() { move(Move::Next); }

    // By ID; every row for 0; true when a row was found.
    bool GetAtIt(int id);
    // By the whole name; true when a row was found.
    bool GetAtItName(const QString& name);

protected:
    void refresh() override;

private:
    bool select(const QString& where, const QVariantList& params);

    db::Connection* m_connection = nullptr;   // null: gConn at the time of each call
};

} // namespace qm::accounts
