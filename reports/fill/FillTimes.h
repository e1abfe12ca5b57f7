#pragma once

// Where the time of a report run goes, sheet by sheet: the template read (the template and the
// earlier periods copied in, the sheet's cells read), the formulas parsed and evaluated by the
// engine, the waits on Sumcraft, the writes to the office and the save. Kept only when a caller
// asks for it (the benchmarks); the phases are taken apart, never nested.

#include <QElapsedTimer>
#include <QString>
#include <QVector>

#include <array>

namespace qm::reports {

class FillTimes {
public:
    enum Phase { TemplateRead, FormulaParse, SumcraftCalls, OfficeWrites, Save, kPhaseCount };
    static QString phaseName(Phase phase);

    struct Sheet {
        QString name;
        std::array<qint64, kPhaseCount> nanoseconds{};
    };

    // Later phases count for this sheet.
    void beginSheet(const QString& name);
    void add(Phase phase, qint64 nanoseconds);
    const QVector<Sheet>& sheets() const { return m_sheets; }
    // Every sheet's time of each phase added up.
    Sheet total() const;
    // One line a sheet and a line of totals, in milliseconds.
    QString report() const;

private:
    QVector<Sheet> m_sheets;
};

// Times a phase from its making to its end into `times`, when there are times to keep.
class PhaseTimer {
public:
    PhaseTimer(FillTimes* times, FillTimes::Phase phase);
    ~PhaseTimer();
    PhaseTimer(const PhaseTimer&) = delete;
    PhaseTimer& operator=(const PhaseTimer&) = delete;

    qint64 elapsed() const { return m_clock.nsecsElapsed(); }

private:
    FillTimes* m_times;
    FillTimes::Phase m_phase;
    QElapsedTimer m_clock;
};

} // namespace qm::reports
