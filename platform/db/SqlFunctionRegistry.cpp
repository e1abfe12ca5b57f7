/*
 * Keeps C++ functions in one process-wide list and hands them to SQLite connections. Each entry's
 * address goes to SQLite as user data, and a single callback finds the function through it,
 * converts the arguments, calls it and converts the result back. A connection gets the functions
 * registered by the time installInto runs, so add must come first.
 */
#include "platform/db/SqlFunctionRegistry.h"

#include "platform/db/DbError.h"
#include "platform/db/GroupedUnitSums.h"

#include <QSqlDriver>

#include <sqlite3.h>

#include <list>

namespace qm::db {

namespace {

struct Entry {
    QByteArray name;
    int argc;
    SqlFunction function;
};

std::list<Entry>& entries() // a list keeps each entry's address for SQLite's user data
{
    static std::list<Entry> list;
    return list;
}

QVariant fromSqlite(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QVariant::fromValue<qlonglong>(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    case SQLITE_NULL: return {};
    // Blobs come here too and are read as UTF-8 text.
    default: return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    }
}

void toSqlite(sqlite3_context* ctx, const QVariant& v)
{
    if (v.isNull()) {
        sqlite3_result_null(ctx);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Bool: sqlite3_result_int64(ctx, v.toLongLong()); return;
    case QMetaType::Double: sqlite3_result_double(ctx, v.toDouble()); return;
    default: {
        const QByteArray text = v.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone once this block ends.
        sqlite3_result_text(ctx, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    }
}

void trampoline(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const auto* entry = static_cast<const Entry*>(sqlite3_user_data(ctx));
    QVariantList args;
    for (int i = 0; i < argc; ++i)
        args << fromSqlite(argv[i]);
    // An exception must not unwind through SQLite's C code, so it becomes an error of the SQL
    // statement.
    try {
        toSqlite(ctx, entry->function(args));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

} // namespace

void SqlFunctionRegistry::add(const QString& name, int argc, SqlFunction function)
{
    // A name registered again (every test's set-up does) replaces its function in place.
    const QByteArray key = name.toUtf8();
    for (Entry& e : entries()) {
        // The same name with another argument count is a separate entry. Since a match keeps its
        // address, connections that already have the function call the new one too.
        if (e.argc == argc && qstricmp(e.name.constData(), key.constData()) == 0) {
            e.function = std::move(function);
            return;
        }
    }
    entries().push_back(Entry{key, argc, std::move(function)});
}

void SqlFunctionRegistry::installInto(const QSqlDatabase& sqliteDatabase)
{
    const QVariant handle = sqliteDatabase.driver()->handle();
    // Another engine's driver has a handle of another type, and nothing is installed.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    sqlite3* db = *static_cast<sqlite3* const*>(handle.constData());
    for (Entry& e : entries()) {
        const int rc =
            sqlite3_create_function_v2(db, e.name.constData(), e.argc, SQLITE_UTF8, &e, &trampoline, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throw DbError(rc, QString::fromUtf8(sqlite3_errmsg(db)));
    }
    GroupedUnitSums::installInto(db);
}

} // namespace qm::db
