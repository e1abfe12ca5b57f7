#pragma once

#include "platform/testing/TestSite.h"

#include <QString>

namespace qm::documents::testing {

// A small outside operations database on the site's engine: buyers 1 华东公司 and 2 北方公司;
// money received SK1 (cash 1000.50, buyer 1, estimate CS1 with a guarantee), SK2 (cash 200 and
// a bill of 5000, buyer 1, estimate CS2 without one) and SK3 (cash 300.25, buyer 2); reports
// WC1 on SK1 with two wagon lines, WC2 on SK2 with one, WC3 on SK1 with one, and WC9 drawing on
// money never received. Returns the database's name.
QString createOutsideOperations(qm::testing::TestSite& site);

// data/System.ini of `programFolder` naming `database` as the outside operations database.
void writeOutsideSystemIni(const QString& programFolder, qm::testing::TestSite& site, const QString& database);

} // namespace qm::documents::testing
