#pragma once

#include "platform/db/DbError.h"

#include <QString>

// The failures that the report functions raise themselves, beside those of the database. Their
// numbers are the ones the functions' callers have always seen for the same faults.
namespace qm::sumcraft::FunErrors {

db::DbError notOpen();                                     // no open connection
db::DbError noCurrentRow();                                // a row read that is not there
db::DbError nullValue();                                   // a Null read where a value is needed
db::DbError overflow();                                    // a value beyond its 16-bit range
db::DbError duplicateName(const QString& name);            // an item name held by several items
db::DbError emptyCondition();                              // filter names given, none of them recognised
db::DbError emptyGroup();                                  // a group with nothing below it
db::DbError loopedTree(const QString& table);              // a PreItem chain that comes back to itself
db::DbError tooDeepTree(const QString& table, int levels); // items more levels below a group than a walk goes
db::DbError missingSwitchRow(const QString& code);

} // namespace qm::sumcraft::FunErrors
