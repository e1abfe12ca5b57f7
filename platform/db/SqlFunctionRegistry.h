#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <functional>

namespace qm::db {

// Scalar SQL functions used inside queries. On SQLite they are these C++ functions, installed
// into every connection; on PostgreSQL the schema creates them as SQL functions of the same name.
using SqlFunction = std::function<QVariant(const QVariantList& args)>;

class SqlFunctionRegistry {
public:
    // argc -1 takes any number of arguments. Register before connections are opened.
    static void add(const QString& name, int argc, SqlFunction function);
    static void installInto(const QSqlDatabase& sqliteDatabase);
};

} // namespace qm::db
