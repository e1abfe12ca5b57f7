#pragma once

#include <QStringList>

#include <optional>

namespace qm::db {
class Connection;
}

namespace qm::shell {

// The company row of an account set (DWXX) as the options window shows and keeps it.
struct CompanyRecord {
    // Name, ShortName, Address, FRDB, YZBM, LXDH, CZ, EMail, SH, BZ1, BZ2, in this order.
    QStringList fields;
    QString vatRate;     // ZZShuiLv as text; empty when null
};

class CompanyStore {
public:
    static const QStringList& columns();

    // The first row with its texts trimmed; nothing when the table has no row.
    static std::optional<CompanyRecord> read(db::Connection& set);
    // Writes the row; a table without a row gets none. False then.
    static bool write(db::Connection& set, const QStringList& fields, double vatRate);
};

} // namespace qm::shell
