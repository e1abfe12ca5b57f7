#pragma once

// The pattern of the small data classes: one row set, the fields of its current row copied into
// public variables, moves, and keyed queries that tell whether any row was found.

#include "platform/db/RecordWrite.h"
#include "platform/db/RowSet.h"

#include <QString>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::core {

class RecordCursor {
public:
    virtual ~RecordCursor() = default;
    RecordCursor(const RecordCursor&) = delete;
    RecordCursor& operator=(const RecordCursor&) = delete;

    void MovePrevious();
    void MoveFirst();
    void MoveLast();
    // True while no query has run.
    bool Bof() const;
    bool Eof() const;

protected:
    RecordCursor() = default;

    enum class Move { Previous, First, Next, Last };
    // Moves and refreshes unless the move ran off an end (the variables then keep their values).
    // Nothing happens before the first query or on an empty result.
    void move(Move direction);
    // A move whose row is copied by `copy` (nothing when empty) in place of refresh(), for rows
    // that a query of another shape opened.
    void move(Move direction, const std::function<void()>& copy);
    // Runs a keyed query into the row set and refreshes; true when it returned a row.
    bool open(db::Connection& connection, const QString& sql, const QVariantList& params = {});
    // The same with the query's own copy step (nothing when empty) in place of refresh().
    bool open(db::Connection& connection, const QString& sql, const QVariantList& params, const std::function<void()>& copy);
    // Forgets the rows: the cursor stands on nothing, as before the first query, and refreshes.
    void close();
    // Copies the current row into the variables, or clears them when there is none.
    virtual void refresh() = 0;

    // A class whose row set could not be prepared: moves, Bof and Eof then raise an error.
    void dropRecordset() { m_hasRecordset = false; }
    // The same for the classes that go on without it: Bof and Eof are true, moves do nothing,
    // queries and writes answer false. Writes the class's own line to the event log.
    void workWithoutRecordset(const QString& logMessage, int number, const QString& description);
    // The classes over the shared connection gConn: without it they work without row set.
    void workWithoutRecordsetUnlessConnected(const QString& logMessage);
    bool hasRecordset() const { return m_hasRecordset; }
    bool isOpen() const { return m_rows.has_value(); }
    bool onRow() const { return isOpen() && !m_rows->bof() && !m_rows->eof(); }
    const db::RowSet& rows() const { return *m_rows; }

    // The current row's columns as they were read, all but `keys`: what a write of the row expects
    // still to find (db::RecordWrite::expecting), so that another workstation's change since the
    // read is refused rather than written over.
    db::Fields currentRowAsRead(const QStringList& keys) const;

    // Keeps the row set in step with a write of the class itself.
    void appendRow(const QVector<QVariant>& row);
    void replaceCurrentRow(const QVector<QVariant>& row);
    void removeCurrentRow();

private:
    void requireRecordset() const;
    void rebuild(QVector<QVector<QVariant>> rows, int position);

    bool m_hasRecordset = true;
    bool m_quietWithout = false; // no row set, and no error for it
    std::optional<db::RowSet> m_rows;
};

} // namespace qm::core
