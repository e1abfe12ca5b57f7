/*
 * Keeps the rows of one query with a current position and runs a copy step when a move lands on a
 * row. Derived classes supply refresh() as the usual copy step; open() fills the row set and
 * move() steps through it. m_hasRecordset and m_quietWithout separate three states: working,
 * dropped (moves, Bof and Eof raise error 91) and quietly without rows. After a write the row set
 * is rebuilt in memory, and refresh() is not called for it.
 */
#include "core/RecordCursor.h"

#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/log/EventLog.h"

#include <algorithm>

namespace qm::core {

void RecordCursor::workWithoutRecordset(const QString& logMessage, int number, const QString& description)
{
    log::logDataClassError(logMessage, number, description);
    m_hasRecordset = false;
    m_quietWithout = true;
    m_rows.reset();
}

void RecordCursor::workWithoutRecordsetUnlessConnected(const QString& logMessage)
{
    if (!gConn) {
        // Built only for its number and text, which go to the log; it is not thrown.
        const db::DbError e(91, QStringLiteral("对象变量或 With 块变量未设置"));
        workWithoutRecordset(logMessage, e.number(), e.description());
    }
}

void RecordCursor::requireRecordset() const
{
    if (!m_hasRecordset && !m_quietWithout)
        throw db::DbError(91, QStringLiteral("对象变量或 With 块变量未设置"));
}

bool RecordCursor::Bof() const
{
    requireRecordset();
    // The isOpen() test comes first because m_rows holds nothing before the first query; both ends
    // are then true.
    return !isOpen() || m_rows->bof();
}

bool RecordCursor::Eof() const
{
    requireRecordset();
    return !isOpen() || m_rows->eof();
}

void RecordCursor::MovePrevious()
{
    move(Move::Previous);
}

void RecordCursor::MoveFirst()
{
    move(Move::First);
}

void RecordCursor::MoveLast()
{
    move(Move::Last);
}

void RecordCursor::move(Move direction)
{
    move(direction, [this] { refresh(); });
}

void RecordCursor::move(Move direction, const std::function<void()>& copy)
{
    requireRecordset();
    // Standing at both ends at once means an empty result.
    if (!isOpen() || (m_rows->bof() && m_rows->eof()))
        return;
    db::RowSet& rs = *m_rows;
    // A move never goes further than one step beyond either end.
    switch (direction) {
    // With three rows the position runs from -1 to 3: going back from 0 gives -1, and going back
    // again stays there.
    case Move::Previous: rs.moveTo(std::max(rs.position() - 1, -1)); break;
    case Move::First: rs.moveFirst(); break;
    case Move::Next: rs.moveTo(std::min(rs.position() + 1, rs.recordCount())); break;
    case Move::Last: rs.moveLast(); break;
    }
    // Only the end the move heads for is tested, so a step back from beyond the last row lands on
    // that row and copies it.
    const bool backwards = direction == Move::Previous || direction == Move::First;
    if ((backwards ? !rs.bof() : !rs.eof()) && copy)
        copy();
}

bool RecordCursor::open(db::Connection& connection, const QString& sql, const QVariantList& params)
{
    return open(connection, sql, params, [this] { refresh(); });
}

bool RecordCursor::open(db::Connection& connection, const QString& sql, const QVariantList& params,
                        const std::function<void()>& copy)
{
    if (!m_hasRecordset)
        return false;
    // Dropped before the query runs, so a query that throws leaves the cursor closed, not on the
    // old rows.
    m_rows.reset();
    m_rows = connection.query(sql, params);
    // Runs for an empty result too, which lets refresh() clear the variables.
    if (copy)
        copy();
    return m_rows->recordCount() > 0;
}

void RecordCursor::close()
{
    m_rows.reset();
    refresh();
}

void RecordCursor::rebuild(QVector<QVector<QVariant>> rows, int position)
{
    // Needs an open row set: the field names are taken from the old one before it is replaced, and
    // the new rows must hold their values in that same order.
    const QStringList fields = m_rows->fieldNames();
    m_rows = db::RowSet(fields, std::move(rows));
    m_rows->moveTo(position);
}

void RecordCursor::appendRow(const QVector<QVariant>& row)
{
    QVector<QVector<QVariant>> all;
    for (int i = 0; i < m_rows->recordCount(); ++i)
        all << m_rows->row(i);
    all << row;
    // The count is read before rebuild() replaces the set: after three rows the new one has index
    // 3, and the cursor stands on it.
    rebuild(std::move(all), m_rows->recordCount());
}

db::Fields RecordCursor::currentRowAsRead(const QStringList& keys) const
{
    db::Fields read;
    // The cursor must stand on a row here; onRow() tells whether it does.
    const QVector<QVariant>& row = m_rows->row(m_rows->position());
    for (int c = 0; c < m_rows->fieldCount(); ++c)
        if (!keys.contains(m_rows->fieldNames().at(c), Qt::CaseInsensitive))
            read.append({m_rows->fieldNames().at(c), row.at(c)});
    return read;
}

void RecordCursor::replaceCurrentRow(const QVector<QVariant>& row)
{
    QVector<QVector<QVariant>> all;
    for (int i = 0; i < m_rows->recordCount(); ++i)
        all << (i == m_rows->position() ? row : m_rows->row(i));
    rebuild(std::move(all), m_rows->position());
}

void RecordCursor::removeCurrentRow()
{
    QVector<QVector<QVariant>> all;
    for (int i = 0; i < m_rows->recordCount(); ++i)
        if (i != m_rows->position())
            all << m_rows->row(i);
    // The position keeps its number, so the cursor now stands on the following row. Removing the
    // last of three rows leaves position 2 in a set of two, which is past the end.
    rebuild(std::move(all), m_rows->position());
}

} // namespace qm::core
