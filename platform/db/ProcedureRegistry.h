#pragma once

#include "platform/db/RowSet.h"

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

namespace qm::db {

class Connection;

// One parameter of a server-side procedure: in parameters carry a value, out parameters are
// filled by the procedure.
struct ProcParam {
    QString name;
    QVariant value;
    bool output = false;
};
using ProcParams = QVector<ProcParam>;

// Looks a parameter up by name (letter case ignored, "@" optional); throws DbError if absent.
ProcParam& param(ProcParams& params, const QString& name);
const QVariant& paramValue(const ProcParams& params, const QString& name);

// The stored procedures that came with the original database are C++ functions here, registered
// by name by the area of their main caller and run on the caller's connection (inside its
// transaction, if any), so they behave alike on both engines.
using Procedure = std::function<RowSet(Connection&, ProcParams&)>;

class ProcedureRegistry {
public:
    static void add(const QString& name, const Procedure& procedure);
    static bool contains(const QString& name);
    // Throws DbError when no procedure of that name is registered.
    static RowSet call(Connection& connection, const QString& name, ProcParams& params);
};

} // namespace qm::db
