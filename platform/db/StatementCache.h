#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <list>
#include <unordered_map>

namespace qm::db {

// The prepared statements of one server connection, kept by their text. Qt's PostgreSQL driver
// turns every bound statement into PREPARE, EXECUTE and DEALLOCATE, three round trips and a parse
// where one EXECUTE does for a statement seen before. The least recently used is let go past the
// limit; everything is let go when the connection changes the schema.
class StatementCache {
public:
    static constexpr std::size_t kLimit = 256;

    // The statement prepared for `sql`, prepared now when new; null when preparing failed (the
    // query's lastError says why).
    QSqlQuery* prepared(const QSqlDatabase& database, const QString& sql, QSqlError& error);
    void forget(const QString& sql);
    void clear();
    std::size_t size() const { return m_bySql.size(); }

private:
    struct Entry {
        QSqlQuery query;
        std::list<QString>::iterator age;
    };
    std::list<QString> m_ages; // most recently used first
    std::unordered_map<QString, Entry> m_bySql;
};

} // namespace qm::db
