/*
 * Remembers the state of a PostgreSQL database and puts it back after a test has changed it. The
 * constructor records the catalogue objects, the rows of each table as JSON and the sequence
 * positions, and notes a transaction number. restore first brings the objects back to the recorded
 * set, then rewrites only the tables touched since that number, then resets the sequences, and
 * takes a new number for the next round. When it returns false the database doesn't match the
 * snapshot, or its tables have used up too many column slots, and the caller can't go on with it.
 */
#include "platform/testing/DatabaseSnapshot.h"

#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace qm::testing {

namespace {

// Joins the four parts of an object entry into one string. dropAdded splits at it again, so the
// order kind, object, part, definition must stay as the query gives it.
const QChar kSeparator(0x1f);

// Every object of the database's own schemas, one entry each: kind, object, part, definition.
// Relations name their kind letter (r table, v view, S sequence, i index...).
const char* const kObjects = R"(
WITH ns AS (SELECT oid FROM pg_namespace
            WHERE nspname NOT IN ('pg_catalog', 'information_schema') AND nspname NOT LIKE 'pg\_%')
SELECT 'schema', n.nspname, '', '' FROM pg_namespace n WHERE n.oid IN (SELECT oid FROM ns)
UNION ALL
SELECT 'relation', c.oid::regclass::text, '', c.relkind::text
  FROM pg_class c WHERE c.relnamespace IN (SELECT oid FROM ns)
UNION ALL
SELECT 'column', c.oid::regclass::text, quote_ident(a.attname),
       format_type(a.atttypid, a.atttypmod) || ' ' || a.attnotnull::text || ' ' || a.attidentity::text
       || a.attgenerated::text || ' ' || coalesce(pg_get_expr(d.adbin, d.adrelid), '')
  FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid
  LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum
 WHERE c.relnamespace IN (SELECT oid FROM ns) AND c.relkind IN ('r', 'p', 'v', 'm', 'f')
   AND a.attnum > 0 AND NOT a.attisdropped
UNION ALL
SELECT 'constraint', conrelid::regclass::text, conname, pg_get_constraintdef(oid)
  FROM pg_constraint WHERE connamespace IN (SELECT oid FROM ns)
UNION ALL
SELECT 'index', i.indexrelid::regclass::text, '', pg_get_indexdef(i.indexrelid)
  FROM pg_index i JOIN pg_class c ON c.oid = i.indexrelid WHERE c.relnamespace IN (SELECT oid FROM ns)
UNION ALL
SELECT 'view', c.oid::regclass::text, '', pg_get_viewdef(c.oid)
  FROM pg_class c WHERE c.relnamespace IN (SELECT oid FROM ns) AND c.relkind IN ('v', 'm')
UNION ALL
SELECT 'routine', p.oid::regprocedure::text, '', md5(p.prosrc || p.proretset::text || p.prorettype::regtype::text)
  FROM pg_proc p WHERE p.pronamespace IN (SELECT oid FROM ns)
UNION ALL
SELECT 'trigger', tgrelid::regclass::text, tgname, pg_get_triggerdef(oid)
  FROM pg_trigger WHERE NOT tgisinternal
   AND tgrelid IN (SELECT oid FROM pg_class WHERE relnamespace IN (SELECT oid FROM ns))
UNION ALL
SELECT 'rule', ev_class::regclass::text, rulename, ''
  FROM pg_rewrite WHERE rulename <> '_RETURN'
   AND ev_class IN (SELECT oid FROM pg_class WHERE relnamespace IN (SELECT oid FROM ns))
UNION ALL
SELECT 'type', t.oid::regtype::text, '', t.typtype::text
  FROM pg_type t WHERE t.typnamespace IN (SELECT oid FROM ns) AND t.typtype IN ('d', 'e', 'r', 'm')
UNION ALL
SELECT 'extension', extname, '', extversion FROM pg_extension
)";

// Partitioned tables count as tables here. The names come quoted and, where needed, with their
// schema, so they can be put into statements as they are.
const char* const kTables = R"(
SELECT c.oid::regclass::text FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
 WHERE c.relkind IN ('r', 'p') AND n.nspname NOT IN ('pg_catalog', 'information_schema')
   AND n.nspname NOT LIKE 'pg\_%' ORDER BY 1
)";

// The worst case of columns a table can have dropped and still take new ones: PostgreSQL keeps
// a dropped column's slot, and a table holds 1600 slots.
constexpr int kMostDroppedColumns = 400;

// An empty result means there is no way to drop this kind of relation, and dropAdded then gives
// up. IF EXISTS is needed because a CASCADE of an earlier statement may already have removed the
// object.
QString dropStatement(const QString& kind, const QString& object)
{
    // clang-format off
    static const QHash<QString, QString> byKind = {
        {QStringLiteral("r"), QStringLiteral("TABLE")},        {QStringLiteral("p"), QStringLiteral("TABLE")},
        {QStringLiteral("v"), QStringLiteral("VIEW")},         {QStringLiteral("m"), QStringLiteral("MATERIALIZED VIEW")},
        {QStringLiteral("S"), QStringLiteral("SEQUENCE")},     {QStringLiteral("f"), QStringLiteral("FOREIGN TABLE")},
        {QStringLiteral("i"), QStringLiteral("INDEX")},        {QStringLiteral("c"), QStringLiteral("TYPE")},
    };
    // clang-format on
    const auto it = byKind.find(kind);
    return it == byKind.end() ? QString() : QStringLiteral("DROP %1 IF EXISTS %2 CASCADE").arg(*it, object);
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    // A null converts to 0, so without this test an unused sequence would equal one that stands at
    // 0.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return a.toLongLong() == b.toLongLong();
}

} // namespace

DatabaseSnapshot::DatabaseSnapshot(db::Connection& connection)
    : m_objects(objects(connection)), m_sequences(sequences(connection))
{
    QStringList checks;
    for (db::RowSet rs = connection.query(QString::fromLatin1(kTables)); !rs.eof(); rs.moveNext()) {
        Table t;
        t.name = rs.valueAt(rs.position(), 0).toString();
        t.rows = connection.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(t.name)).toInt();
        // json_agg over no rows gives null, so an empty table keeps an empty text and restoreRows
        // only deletes from it.
        if (t.rows > 0)
            t.json = connection.scalar(QStringLiteral("SELECT json_agg(t)::text FROM %1 t").arg(t.name)).toString();
        // The query returns the table's index in m_tables if the table was touched. The count
        // finds deleted rows, and xmin, the transaction that wrote a row version, finds inserted
        // and updated ones. A table with 5 rows that loses one and gains one still counts 5, but
        // the new row has a higher xmin.
        checks << QStringLiteral("SELECT %1 FROM since WHERE (SELECT count(*) FROM %2) <> %3 "
                                 "OR EXISTS (SELECT 1 FROM %2 WHERE xmin::text::bigint > since.x)")
                      .arg(m_tables.size())
                      .arg(t.name)
                      .arg(t.rows);
        m_tables << t;
    }
    // One query covers all tables, so a restore needs no round trip for each. The parameter is
    // m_since.
    m_touchedQuery = QStringLiteral("WITH since AS (SELECT ?::bigint AS x) ") + checks.join(QStringLiteral(" UNION ALL "));
    // Taken after the rows were read. txid_current gives this call a number of its own, so
    // transactions begun later have higher ones.
    m_since = currentTransaction(connection);
}

bool DatabaseSnapshot::restore(db::Connection& connection)
{
    // Waiting more than ten seconds for a lock then ends in an error instead of hanging, for
    // instance when another connection still holds a table.
    connection.execute(QStringLiteral("SET lock_timeout = '10s'"));
    const QSet<QString> now = objects(connection);
    if (now != m_objects) {
        // An altered object has another definition and so another entry: the old one is missing
        // and a new one is added. Missing entries can't be rebuilt, so that ends the restore.
        // After the drops the objects are read again, because CASCADE may have taken recorded ones
        // too.
        if (!(m_objects - now).isEmpty() || !dropAdded(connection, now - m_objects) || objects(connection) != m_objects)
            return false;
    }
    {
        // The setting below is LOCAL: it ends with this transaction, and foreign keys and triggers
        // work again after the commit.
        db::Transaction tx(connection, db::Transaction::WriteLock);
        // Rows go back as they were taken: foreign keys and triggers stay out of it.
        connection.execute(QStringLiteral("SET LOCAL session_replication_role = replica"));
        restoreRows(connection, touchedTables(connection));
        restoreSequences(connection);
        tx.commit();
    }
    // The rows just put back carry the number of the restoring transaction. Without a new mark
    // their tables would count as touched at each later restore.
    m_since = currentTransaction(connection);
    return true;
}

QSet<QString> DatabaseSnapshot::objects(db::Connection& connection)
{
    QSet<QString> out;
    for (db::RowSet rs = connection.query(QString::fromLatin1(kObjects)); !rs.eof(); rs.moveNext()) {
        const auto& row = rs.row(rs.position());
        QStringList parts;
        for (const QVariant& v : row)
            parts << v.toString();
        // The whole entry is the key of the set, so comparing two sets also compares definitions,
        // not just names.
        out.insert(parts.join(kSeparator));
    }
    return out;
}

QHash<QString, DatabaseSnapshot::Sequence> DatabaseSnapshot::sequences(db::Connection& connection)
{
    QHash<QString, Sequence> out;
    // last_value is null until the sequence has been used, so start_value is kept as well for
    // restoreSequences.
    for (db::RowSet rs = connection.query(QStringLiteral(
             "SELECT format('%I.%I', schemaname, sequencename) AS name, last_value, start_value FROM pg_sequences"));
         !rs.eof(); rs.moveNext())
        out.insert(rs.text(QStringLiteral("name")),
                   {rs.value(QStringLiteral("last_value")), rs.value(QStringLiteral("start_value")).toLongLong()});
    return out;
}

qint64 DatabaseSnapshot::currentTransaction(db::Connection& connection)
{
    // Row versions carry the 32-bit transaction number.
    return connection.scalar(QStringLiteral("SELECT txid_current() % 4294967296")).toLongLong();
}

// Drops the tables, views, sequences and indexes the test created and the columns it added to
// the snapshot's tables; false when it added something else.
bool DatabaseSnapshot::dropAdded(db::Connection& connection, const QSet<QString>& added) const
{
    QStringList statements;
    QSet<QString> droppedRelations;
    for (const QString& entry : added) {
        // The parts are kind, object, part and definition. For a relation the definition is its
        // kind letter, which picks the DROP statement.
        const QStringList e = entry.split(kSeparator);
        if (e.at(0) == u"relation") {
            const QString drop = dropStatement(e.at(3), e.at(1));
            if (drop.isEmpty())
                return false;
            statements.prepend(drop);
            droppedRelations.insert(e.at(1));
        }
    }
    bool droppedColumns = false;
    // A second pass, because the set has no order: all new relations must be known before it can
    // be said whether a column, constraint or trigger belongs to one.
    for (const QString& entry : added) {
        const QStringList e = entry.split(kSeparator);
        if (droppedRelations.contains(e.at(1)) || e.at(0) == u"relation")
            continue; // goes with its relation
        // Something new on a recorded table that isn't a column, such as a constraint or trigger,
        // isn't undone here, and neither is a new routine or type.
        if (e.at(0) != u"column")
            return false;
        statements << QStringLiteral("ALTER TABLE %1 DROP COLUMN IF EXISTS %2 CASCADE").arg(e.at(1), e.at(2));
        droppedColumns = true;
    }
    try {
        // All drops share one transaction, so they take effect together at the commit.
        db::Transaction tx(connection, db::Transaction::WriteLock);
        for (const QString& s : std::as_const(statements))
            connection.execute(s);
        tx.commit();
    } catch (const db::DbError&) {
        return false;
    }
    // Dropped columns keep their slots, so repeated rounds of adding and dropping use a table up.
    // Once some table has 400 dropped columns the answer is false, even though the drops
    // succeeded; 399 still pass.
    return !droppedColumns
           || connection
                      .scalar(QStringLiteral("SELECT coalesce(max(n), 0) FROM (SELECT count(*) AS n FROM pg_attribute "
                                             "WHERE attisdropped GROUP BY attrelid) d"))
                      .toInt()
                  < kMostDroppedColumns;
}

QList<int> DatabaseSnapshot::touchedTables(db::Connection& connection) const
{
    QList<int> out;
    // Without tables the query would have no SELECT after its WITH part and would fail.
    if (m_tables.isEmpty())
        return out;
    for (db::RowSet rs = connection.query(m_touchedQuery, {m_since}); !rs.eof(); rs.moveNext())
        out << rs.valueAt(rs.position(), 0).toInt();
    return out;
}

void DatabaseSnapshot::restoreRows(db::Connection& connection, const QList<int>& touched) const
{
    for (int i : touched) {
        const Table& t = m_tables.at(i);
        // The whole table is emptied and refilled, not compared row by row. Tables may come in any
        // order, since restore has turned foreign key checks off.
        connection.execute(QStringLiteral("DELETE FROM %1").arg(t.name));
        // The cast of NULL to the table's own row type tells PostgreSQL the columns and types to
        // read from the JSON. OVERRIDING SYSTEM VALUE lets the recorded numbers go into identity
        // columns that otherwise refuse given values.
        if (!t.json.isEmpty())
            connection.execute(QStringLiteral("INSERT INTO %1 OVERRIDING SYSTEM VALUE "
                                              "SELECT * FROM json_populate_recordset(NULL::%1, ?::json)")
                                   .arg(t.name),
                               {t.json});
    }
}

void DatabaseSnapshot::restoreSequences(db::Connection& connection) const
{
    const QHash<QString, Sequence> now = sequences(connection);
    // Goes through the recorded sequences only, and skips those that haven't moved.
    for (auto it = m_sequences.begin(); it != m_sequences.end(); ++it) {
        const Sequence& then = it.value();
        if (sameValue(now.value(it.key()).last, then.last))
            continue;
        // With false, the next nextval returns the given number itself, as for an unused sequence:
        // start 1 gives 1. With true it returns the one after, so with a step of 1 a recorded 7
        // gives 8.
        if (then.last.isNull())
            connection.execute(QStringLiteral("SELECT setval(?::regclass, ?, false)"), {it.key(), then.start});
        else
            connection.execute(QStringLiteral("SELECT setval(?::regclass, ?, true)"), {it.key(), then.last});
    }
}

} // namespace qm::testing
