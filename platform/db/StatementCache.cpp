/*
 * Finds a statement by its text in a hash map and keeps the texts in a list ordered by last use;
 * each map entry stores its place in that list, so a hit moves to the front without a search.
 */
#include "platform/db/StatementCache.h"

#include <QSqlError>

namespace qm::db {

QSqlQuery* StatementCache::prepared(const QSqlDatabase& database, const QString& sql, QSqlError& error)
{
    if (const auto found = m_bySql.find(sql); found != m_bySql.end()) {
        m_ages.splice(m_ages.begin(), m_ages, found->second.age);
        return &found->second.query;
    }
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        error = query.lastError();
        return nullptr;
    }
    if (m_bySql.size() >= kLimit) {
        // Evicting destroys the query, so pointers handed out for that text end here.
        m_bySql.erase(m_ages.back());
        m_ages.pop_back();
    }
    m_ages.push_front(sql);
    const auto [at, added] = m_bySql.emplace(sql, Entry{std::move(query), m_ages.begin()});
    return &at->second.query;
}

void StatementCache::forget(const QString& sql)
{
    if (const auto found = m_bySql.find(sql); found != m_bySql.end()) {
        m_ages.erase(found->second.age);
        m_bySql.erase(found);
    }
}

void StatementCache::clear()
{
    m_bySql.clear();
    m_ages.clear();
}

} // namespace qm::db
