#pragma once

// The messages the report-function benchmarks time over the bus, each on a new object of a
// Sumcraft the benchmark started: one call or a batch, answered or refused, and a second client's
// longest wait for a call while a batch is answered or refused.

#include "sumcraft/client/FunCall.h"

#include <QVector>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace qm::sumcraft {
class SumcraftLink;
} // namespace qm::sumcraft

namespace qm::bench {

// A link to a new object, opened on the benchmark's database.
using OpenLink = std::function<std::unique_ptr<sumcraft::SumcraftLink>()>;

// One call or a batch on a new object an iteration, timed: its answer or its refusal (a batch's
// error reply, a call's failure result or failure), `refused` saying which it is to be.
void timeMessage(benchmark::State& state, const OpenLink& open, const QVector<sumcraft::FunCall>& calls, bool refused);

// While a batch is answered or refused on a new object, a second client asks for an account's
// name again and again: its longest wait for an answer, timed by hand as the iteration's time.
// The batch's own time, in seconds, and whether it was answered.
struct Waited {
    double batchSeconds = 0;
    bool answered = false;
};
Waited timeSecondClient(benchmark::State& state, sumcraft::SumcraftLink& second, const OpenLink& open,
                        const QVector<sumcraft::FunCall>& calls);

} // namespace qm::bench
