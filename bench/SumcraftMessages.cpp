/*
 * Times report-function calls made through a link, for one client alone or for a second client
 * kept waiting by a batch. Both functions open a fresh link each iteration through the caller's
 * OpenLink and keep the opening out of the measured time.
 */
#include "bench/SumcraftMessages.h"

#include "platform/db/DbError.h"
#include "sumcraft/client/SumcraftLink.h"

#include <QCoreApplication>
#include <QDBusPendingCall>
#include <QElapsedTimer>

#include <algorithm>

namespace qm::bench {

void timeMessage(benchmark::State& state, const OpenLink& open, const QVector<sumcraft::FunCall>& calls, bool refused)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<sumcraft::SumcraftLink> link = open();
        state.ResumeTiming();
        bool failed = false;
        try {
            // A 0 may be a true answer, so only a 0 with an error text counts as refused.
            if (calls.size() == 1)
                failed = link->number(calls.front()) == 0 && !link->LastError().isEmpty();
            else
                benchmark::DoNotOptimize(link->Answers(calls).size());
        } catch (const db::DbError&) {
            failed = true;
        }
        state.PauseTiming();
        // The link is closed while the clock stands, so its teardown is not timed.
        link.reset();
        if (failed != refused) {
            state.SkipWithError(refused ? "answered beyond the bound" : "refused within the bound");
            break;
        }
        state.ResumeTiming();
    }
}

// The iteration time is set by hand, so the benchmark must be registered with UseManualTime.
Waited timeSecondClient(benchmark::State& state, sumcraft::SumcraftLink& second, const OpenLink& open,
                        const QVector<sumcraft::FunCall>& calls)
{
    Waited waited;
    for (auto _ : state) {
        const std::unique_ptr<sumcraft::SumcraftLink> first = open();
        QElapsedTimer batch;
        batch.start();
        const QDBusPendingCall sent = first->sendAnswers(calls);
        qint64 longest = 0;
        while (!sent.isFinished()) {
            QElapsedTimer wait;
            wait.start();
            // A call that waited past the bus's timeout waited as long.
            try {
                benchmark::DoNotOptimize(second.CateName(QStringLiteral("1001")));
            } catch (const db::DbError&) {
            }
            longest = std::max(longest, wait.nsecsElapsed());
            // The pending call may only turn finished once events are processed; without this the
            // loop might not end.
            QCoreApplication::processEvents();
        }
        // Each iteration overwrites this, so the last one's is returned. The batch's end is
        // noticed only after the second client's current call returns.
        waited = {double(batch.nsecsElapsed()) / 1e9, !sent.isError()};
        state.SetIterationTime(double(longest) / 1e9);
    }
    return waited;
}

} // namespace qm::bench
