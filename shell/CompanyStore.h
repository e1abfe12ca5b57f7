#pragma once

#include "common/lists/StoreResult.h"
#include "platform/db/ReadStamp.h"

#include <QStringList>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::shell {

// The company row of an account set (DWXX) as the options window shows and keeps it.
struct CompanyRecord {
    // Name, ShortName, Address, FRDB, YZBM, LXDH, CZ, EMail, SH, BZ1, BZ2, in this order.
    QStringList fields;
    QString vatRate;     // ZZShuiLv as text; empty when null
    db::ReadStamp stamp; // the table as it was read, compared again by write
};

class CompanyStore {
public:
    static const QStringList& columns();

    // The first row with its texts trimmed; nothing when the table has no row.
    static std::optional<CompanyRecord> read(db::Connection& set);
    // Writes the row over what `read` holds; a table that no longer holds what was read (another
    // workstation changed the company or the row went) is refused and keeps what it holds.
    static common::StoreResult write(db::Connection& set, const CompanyRecord& read, const QStringList& fields, double vatRate);

private:
    static db::StampQuery stampQuery();
};

} // namespace qm::shell
