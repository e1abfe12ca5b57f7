#pragma once

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::common {

// The mnemonic (助记符) of a name: the pinyin initial of each Chinese character, letters and
// digits kept as they are, everything in upper case, at most 30 characters. Windows that keep a
// mnemonic get it through the database procedure "gethzpy" (see AccountProcedures), which calls
// this, so every caller uses the same rule.
class Mnemonic {
public:
    static constexpr int kMaxLength = 30;
    static QString of(const QString& text);
    // The mnemonic that the database procedure "gethzpy" gives a name.
    static QString fromDatabase(db::Connection& connection, const QString& name);
};

} // namespace qm::common
