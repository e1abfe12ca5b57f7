#pragma once

// The Sumcraft a benchmark's links start: one of its own for each benchmark program and engine,
// serving that engine's test site.

#include <QString>

#include <memory>

namespace qm::testing {
class TestSite;
} // namespace qm::testing

namespace qm::sumcraft {
class SumcraftLink;
} // namespace qm::sumcraft

namespace qm::bench {

// Once the program's application object stands: the servers are started from the build's bin
// folder (unless QUILLMARK_APPDIR names another) and end a second after their last client.
void useBuiltSumcraft();

// `program` tells the benchmark programs' servers apart on the bus ("Bench", "FormulaBench"...).
void useSumcraftFor(const testing::TestSite& site, const QString& program);

// A link to the server of `program` for the site's engine, opened on `database` of the site.
std::unique_ptr<sumcraft::SumcraftLink> openedLink(const testing::TestSite& site, const QString& database,
                                                   const QString& program);

} // namespace qm::bench
