#pragma once

// The records a write names by their keys (an account, a cash-flow name, a project, a warehouse,
// a department, a dimension's item, a draft, a partner), checked under the write lock before the
// write: a delete elsewhere refuses a record in use, and it looks for that use under the same
// lock, so the save and the delete serialize and a save never leaves a key that names nothing.
//
//     common::ReferencedRecords named(conn);
//     for (const Line& l : lines) {
//         named.account(l.code);
//         named.cashFlowName(l.cashFlow, l.cashFlowName);
//     }
//     named.require(); // db::StaleRecord naming the first one gone
//
// Each kind knows its table, key column and the words that refuse; a table's keys are looked up
// together (db::missingRows), so a voucher of 500 lines costs a statement per table.

#include "common/lists/StoreResult.h"
#include "platform/db/Statement.h"
#include "schema/DimensionRegistry.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>
#include <utility>

namespace qm::db {
class Connection;
class RowSet;
} // namespace qm::db

namespace qm::common {

// A record as a write names it.
struct ReferencedRecord {
    int index = 0;  // its place in the order the records were named, from 0
    QString table;  // as SQL names it, written in the program or quoted by the registry
    QString column; // the key column
    QVariant key;
    QString refusal; // of a record gone: "<kind> [<what the user knows it by>] 已被其他用户删除，不能保存。"
    QString kind;    // "科目", "项目", ...
    QString shown;   // what the user knows it by; empty for a number the window showed no name for
};

class ReferencedRecords {
public:
    explicit ReferencedRecords(db::Connection& connection);

    // The kinds. An ID below 0 is "none" and names nothing, as an empty code does (a caller whose
    // "none" is 0 leaves it out); `name` is the name the window showed, when it has one (the
    // refusal gives the number otherwise).
    void account(const QString& code);                   // Category.Code
    void cashFlowName(int id, const QString& name = {}); // cashrunoffName.cashRunoffID
    void project(int id, const QString& name = {});      // XMHS_ID.ID
    void warehouse(int id, const QString& name = {});    // DBck_ID.ID
    void department(int id, const QString& name = {});   // BMHS_ID.ID
    // The item of dimension `field` (through the registry; DbError for a field it does not know).
    void dimensionItem(const QString& field, int id, const QString& name = {});
    // The register row a line read (HuiPiao.XH), known by its draft number.
    void draft(int serial, const QString& number);
    void partner(int id, const QString& name = {}); // IDWldw.ID

    bool isEmpty() const { return m_named.isEmpty(); }
    // The registry the dimension items are named through, read once for the caller's checks too.
    schema::DimensionRegistry& registry() { return m_registry; }

    // Under the write lock: those named whose record is gone, in the order named (a record named
    // twice, twice). One statement asks every table; only a table that falls short is asked which.
    QVector<ReferencedRecord> gone();
    // Under the write lock: db::StaleRecord with the refusal of the first one gone.
    void require();
    // The same as a store's result: refused with the first one's refusal, done when none is gone.
    StoreResult check();

    // For a writer that asks in the statement taking its lock: the one row of the counts of the
    // records held, a table a column (none when nothing is named), and gone() and check() on that
    // row, read under the lock.
    std::optional<db::Statement> presence();
    QVector<ReferencedRecord> gone(const db::RowSet& presence);
    StoreResult check(const db::RowSet& presence);

    // The refusal of a record of kind `kind` known by `shown` ("科目", "1002").
    static QString refusal(const QString& kind, const QString& shown);

private:
    void add(const QString& table, const QString& column, const QVariant& key, const QString& kind, const QString& shown);
    // A record known by its number: by `shown`, or by the number when the window showed no name.
    void addNumbered(const QString& table, const QString& column, const QString& kind, int id, const QString& shown);

    // The tables named, each with the distinct keys named of it, in the order first named.
    struct Table {
        QString table;
        QString column;
        QVariantList keys;
    };
    // Each table with its keys, repeats left out.
    const QVector<Table>& tables();
    static StoreResult firstRefusal(const QVector<ReferencedRecord>& gone);
    static QString heldColumn(qsizetype table) { return QStringLiteral("Held%1").arg(table); }

    db::Connection& m_connection;
    schema::DimensionRegistry m_registry;
    QHash<QString, std::pair<QString, QString>> m_itemTables; // a dimension's field: its item table and kind
    QVector<ReferencedRecord> m_named;
    QVector<Table> m_tables;
    bool m_distinct = true; // m_tables' keys are without repeats
};

} // namespace qm::common
