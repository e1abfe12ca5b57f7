#pragma once

// The names of the goods-module voucher templates (jxcCerMoldName), one row at a time.

#include "core/RecordCursor.h"

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::core {

class ClsMOLD : public RecordCursor {
public:
    // On the shared connection gConn; without one the object lives on without a row set (the
    // failure goes to the event log): its queries and writes then answer false.
    ClsMOLD();
    // On a connection of the caller's, which must outlive the object.
    explicit ClsMOLD(db::Connection& connection);

    int AutoNum = 0; // AutoNum of the current row
    QString PingZM;  // MoldName
    QString PZLB;    // CerClass, as text

    void MoveNext() { move(Move::Next); }

    bool GetAtIt(int ID);                        // by AutoNum; every row for 0
    bool GetAtIt_LB(int ID);                     // by CerClass
    bool GetAtItJSFS(int LB);                    // by CerClass
    bool GetAtIt_Name(const QString& MingCheng); // by MoldName; every row for ""

    // Writes from the variables. False before any query has opened the row set.
    bool AddNew();
    bool Delete(); // the row of AutoNum
    // The current row, while it still holds what was read; db::StaleRecord, writing nothing, when
    // another workstation changed or deleted it since.
    bool Modfiy();

protected:
    void refresh() override;

private:
    db::Connection& connection() const;
    bool select(const QString& where, const QVariantList& params);
    int cerClass() const;

    db::Connection* m_connection = nullptr; // null: gConn at the time of each call
};

} // namespace qm::core
