#pragma once

// A write of a record as a window showed it: it goes through only while the row still holds what
// the window read (compared in the statement itself, under the write lock), and refuses with a
// clear message otherwise, so that a second workstation's change is never silently undone.
//
//     db::RecordWrite(conn, "GDZCDJB", {{"BianHao", number}})
//         .expecting({{"YuanZhi", read.cost}, {"PingZhengHao", read.voucher}})
//         .update({{"YuanZhi", card.cost}});
//
// Column and table names are written in the program, never taken from input; values are bound.

#include "platform/db/Engine.h"
#include "platform/error/Refusal.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QString>
#include <QVariant>

#include <functional>

namespace qm::db {

class Connection;

// Columns with their values.
using Fields = QList<QPair<QString, QVariant>>;

// A record changed or deleted by another workstation since it was read.
class StaleRecord : public error::Refusal {
public:
    static QString defaultMessage() { return QStringLiteral("该记录已被其他用户修改，请重新打开。"); }
    explicit StaleRecord(const QString& message = defaultMessage()) : error::Refusal(message) {}
};

class RecordWrite {
public:
    RecordWrite(Connection& connection, QString table, Fields key);

    // The values the window read; a Null value matches a Null column.
    RecordWrite& expecting(const Fields& read);
    // A further condition the row must meet (SQL written in the program, its values bound).
    RecordWrite& where(const QString& condition, const QVariantList& params = {});
    // The refusal's text when the row moved or went.
    RecordWrite& refusing(const QString& message);

    // Each throws StaleRecord, having changed nothing, unless exactly one row still held what was
    // read; they run inside the caller's write-locked transaction, which the refusal rolls back.
    void update(const Fields& assigned);
    void remove();
    // The row still holds what was read; the caller then writes what depends on it under the lock.
    void check();

private:
    QString condition(QVariantList& params) const;
    void require(int rows) const;

    Connection& m_connection;
    QString m_table;
    Fields m_key;
    Fields m_expected;
    QStringList m_where;
    QVariantList m_whereParams;
    QString m_message = StaleRecord::defaultMessage();
};

// A comparison means something only while no other writer can come between it and the write:
// DbError (kUnlockedWrite) outside the write lock.
void requireLock(const Connection& connection);

// Under the write lock: the row that a write names (an indicator, a type, a parent, an account)
// still exists; StaleRecord with `message` otherwise.
void requireRow(Connection& connection, const QString& table, const Fields& key, const QString& message);

// The batch form, for a write that names many rows of one table (a voucher's 500 lines, a sheet
// of picks): of `keys` (values of `column`; Nulls and repeats are passed over), those that no row
// of `table` holds, each once and in the order given, read in one statement however many there
// are. Under the write lock.
QVariantList missingRows(Connection& connection, const QString& table, const QString& column, const QVariantList& keys);
// StaleRecord with `message` of the first key gone, having changed nothing.
void requireRows(Connection& connection, const QString& table, const QString& column, const QVariantList& keys,
                 const std::function<QString(const QVariant& key)>& message);

// The parts of such a look-up, for a caller that asks about several tables in one statement (or
// in the statement that takes the lock) and calls missingRows only when one falls short: `keys`
// without Nulls and repeats, and the scalar subquery counting the distinct ones that rows of
// `table` hold, its value (the keys as one array) appended to `params`.
QVariantList distinctKeys(const QVariantList& keys);
QString heldKeys(Engine engine, const QString& table, const QString& column, const QVariantList& keys, QVariantList& params);

} // namespace qm::db
