/*
 * Adds up nanoseconds by sheet and phase and prints them as a tab-separated table. A PhaseTimer
 * adds its time when it goes out of scope, to the sheet begun last at that moment, so beginSheet
 * has to come before the phases of its sheet.
 */
#include "reports/fill/FillTimes.h"

#include <QStringList>

namespace qm::reports {

QString FillTimes::phaseName(Phase phase)
{
    switch (phase) {
    case TemplateRead: return QStringLiteral("template read");
    case FormulaParse: return QStringLiteral("formula parse");
    case SumcraftCalls: return QStringLiteral("Sumcraft calls");
    case OfficeWrites: return QStringLiteral("office writes");
    case Save: return QStringLiteral("save");
    case kPhaseCount: break;
    }
    return {};
}

void FillTimes::beginSheet(const QString& name)
{
    m_sheets.push_back({name, {}});
}

void FillTimes::add(Phase phase, qint64 nanoseconds)
{
    // Time that arrives before any beginSheet goes to a sheet without a name instead of being
    // lost.
    if (m_sheets.isEmpty())
        beginSheet(QString());
    // The amount may be negative: TemplateFill takes the waits on Sumcraft out of the parse phase
    // this way.
    m_sheets.last().nanoseconds[phase] += nanoseconds;
}

FillTimes::Sheet FillTimes::total() const
{
    Sheet all{QStringLiteral("total"), {}};
    for (const Sheet& s : m_sheets)
        for (int p = 0; p < kPhaseCount; ++p)
            all.nanoseconds[p] += s.nanoseconds[p];
    return all;
}

QString FillTimes::report() const
{
    QStringList head{QStringLiteral("sheet")};
    // Heads and cells both follow the order of Phase, which keeps each column under its head;
    // 1500000 ns shows as 1.5.
    for (int p = 0; p < kPhaseCount; ++p)
        head << phaseName(Phase(p)) + QStringLiteral(" ms");
    QStringList lines{head.join(u'\t')};
    const auto line = [&](const Sheet& s) {
        QStringList cells{s.name};
        for (const qint64 ns : s.nanoseconds)
            cells << QString::number(double(ns) / 1e6, 'f', 1);
        lines << cells.join(u'\t');
    };
    for (const Sheet& s : m_sheets)
        line(s);
    line(total());
    return lines.join(u'\n');
}

PhaseTimer::PhaseTimer(FillTimes* times, FillTimes::Phase phase) : m_times(times), m_phase(phase)
{
    // Without times to keep, the clock is not started and the destructor adds nothing.
    if (m_times)
        m_clock.start();
}

PhaseTimer::~PhaseTimer()
{
    if (m_times)
        m_times->add(m_phase, m_clock.nsecsElapsed());
}

} // namespace qm::reports
