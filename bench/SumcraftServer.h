#pragma once

// The Sumcraft a benchmark's links start: one of its own for each benchmark program and engine,
// serving that engine's test site.

#include <QString>

namespace qm::testing {
class TestSite;
} // namespace qm::testing

namespace qm::bench {

// `program` tells the benchmark programs' servers apart on the bus ("Bench", "FormulaBench"...).
void useSumcraftFor(const testing::TestSite& site, const QString& program);

} // namespace qm::bench
