#pragma once

// What a test writes itself to set up its case, or as another workstation's change: each statement
// in a write-locked transaction of its own, as the connection requires of every write.
//
//     qm::testing::locked(account()).execute("UPDATE ...", {...});

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::testing {

class LockedWrites {
public:
    explicit LockedWrites(db::Connection& connection) : m_connection(connection) {}

    template <typename Params>
    int execute(const QString& sql, const Params& params)
    {
        db::Transaction tx(m_connection, db::Transaction::WriteLock);
        const int rows = m_connection.execute(sql, params);
        tx.commit();
        return rows;
    }
    int execute(const QString& sql) { return execute(sql, QVariantList()); }
    int execute(const QString& sql, std::initializer_list<QVariant> params) { return execute(sql, QVariantList(params)); }
    void executeScript(const QString& script)
    {
        db::Transaction tx(m_connection, db::Transaction::WriteLock);
        m_connection.executeScript(script);
        tx.commit();
    }
    QVariant scalar(const QString& sql, const QVariantList& params = {})
    {
        db::Transaction tx(m_connection, db::Transaction::WriteLock);
        QVariant value = m_connection.scalar(sql, params);
        tx.commit();
        return value;
    }
    db::RowSet query(const QString& sql, const QVariantList& params = {})
    {
        db::Transaction tx(m_connection, db::Transaction::WriteLock);
        db::RowSet rows = m_connection.query(sql, params);
        tx.commit();
        return rows;
    }

private:
    db::Connection& m_connection;
};

inline LockedWrites locked(db::Connection& connection)
{
    return LockedWrites(connection);
}

} // namespace qm::testing
