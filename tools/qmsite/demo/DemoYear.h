#pragma once

#include <QDate>
#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// Keeps the demo set's books from the first month of the year to `today`'s month, so that it
// looks like a set in everyday use: every earlier month holds the demo's everyday vouchers, its
// depreciation (addDemoDepreciation) and its revenue transfer, audited, posted, carried into the
// general ledger and closed through the same stores the windows use; the current month holds the
// everyday vouchers only, waiting to be audited. Needs the books opened in January, the demo's
// vouchers' accounts and items and the asset cards in the books since their opening. `userName`
// is the demo user's name, `stamp` his user stamp. Returns how many vouchers were written.
int keepDemoYear(db::Connection& connection, const QString& userName, const QString& stamp, const QDate& today);

} // namespace qm::tools
