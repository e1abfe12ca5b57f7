#pragma once

#include "closing/rights/GrantTable.h"

namespace qm::closing {

// The data work of one tab of the data-rights window: what the tab offers before a user is
// chosen, what a user holds, what is left to grant, and the grants and revocations themselves.
class RightsStore {
public:
    explicit RightsStore(db::Connection& connection, GrantKind kind) : m_table(connection, std::move(kind)) {}
    virtual ~RightsStore() = default;
    RightsStore(const RightsStore&) = delete;
    RightsStore& operator=(const RightsStore&) = delete;

    // Everything the tab can grant, in the order the window lists it when it opens.
    virtual QVector<GrantEntry> offered() const = 0;
    // What the user does not hold yet.
    virtual QVector<GrantEntry> candidates(const QString& user) const = 0;
    virtual QVector<GrantEntry> held(const QString& user) const { return m_table.held(user); }
    void grant(const QString& user, const QVector<GrantEntry>& entries) const { m_table.grant(user, entries); }
    void revoke(const QString& user, const QStringList& codes) const { m_table.revoke(user, codes); }

    const GrantTable& table() const { return m_table; }

protected:
    db::Connection& connection() const { return m_table.connection(); }
    // The rows of a query, each as the text of its columns, trimmed.
    QVector<GrantEntry> entries(const QString& sql, const QVariantList& values = {}) const;

private:
    GrantTable m_table;
};

} // namespace qm::closing
