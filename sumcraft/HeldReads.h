#pragma once

#include "core/SqlCondition.h"
#include "platform/db/RowSet.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVector>

namespace qm::db {
class Connection;
}

namespace qm::sumcraft {

class AuxFilter;

// The reads of one object's functions. While its client holds them (a client asking a batch of
// functions ahead, writing nothing until it lets go), a statement read once answers again from
// memory, and sums by dimension items are read once grouped by the items and added up here: a
// thousand combinations of one account cost one statement. Released, every read goes to the
// database again.
class HeldReads {
public:
    explicit HeldReads(db::Connection& connection) : m_connection(connection) {}

    db::Connection& connection() { return m_connection; }
    void hold() { m_held = true; }
    void release();
    bool held() const { return m_held; }

    db::RowSet query(const QString& sql, const QVariantList& params = {});

    // One row of exact sums ("sum(...)" with their names) over the lines of `tables` (the FROM
    // clause) that meet `where`, narrowed by the dimension filter when there is one (its lines
    // under table alias `lines`); a sum no line reaches is Null.
    struct SumColumn {
        QString sql;
        QString name;
    };
    db::RowSet sums(const QVector<SumColumn>& sums, const QString& tables, const core::SqlCondition& where,
                    const AuxFilter* filter = nullptr, const QString& lines = {});

private:
    db::RowSet groupedSums(const QVector<SumColumn>& sums, const QString& tables, const core::SqlCondition& where,
                           const AuxFilter& filter, const QString& lines);

    db::Connection& m_connection;
    bool m_held = false;
    QHash<QString, db::RowSet> m_rows;
};

} // namespace qm::sumcraft
