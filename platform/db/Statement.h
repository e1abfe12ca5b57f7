#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include <utility>

namespace qm::db {

// A statement with its positional parameters, and a run of them written together.
using Statement = std::pair<QString, QVariantList>;
using Statements = QList<Statement>;

} // namespace qm::db
