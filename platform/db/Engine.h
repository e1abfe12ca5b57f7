#pragma once

#include <QString>

namespace qm::db {

// The database engines a site can run on.
enum class Engine { Sqlite, Postgresql };

QString engineName(Engine engine);          // "sqlite" / "postgresql"
Engine engineFromName(const QString& name); // throws DbError on an unknown name

} // namespace qm::db
