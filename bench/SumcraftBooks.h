#pragma once

// A year of books for the benchmarks of the report functions: 25,000 vouchers of four lines
// (100,000 lines over twelve months), 300 accounts on three levels, 50 projects and one
// data-defined dimension of 20 items.

#include "platform/testing/TestSite.h"

#include <QString>
#include <QStringList>

namespace qm::bench {

// The code of first-level account f (0 to 11).
QString firstCode(int f);
// Every account code, first level first.
QStringList accountCodes();

// The vouchers of the year: 25,000, a tenth for a quick try.
int bookVouchers();

// One engine's books, made once for all its benchmarks (statistics gathered).
struct Books {
    explicit Books(db::Engine engine);
    testing::TestSite site;
    QString database;
};

} // namespace qm::bench
