#pragma once

// What a report run tells while it goes on (a report left out, a sheet whose fill did not
// complete, the accounts a sheet's formulas lack), in the words, icon and caption the window
// shows it with; the run goes on or stops by itself, the window only shows.

#include "platform/ui/Messages.h"

#include <QString>

#include <functional>
#include <utility>

namespace qm::reports {

struct RunNotice {
    RunNotice(QString told, ui::Icon shownWith = ui::Icon::None, QString titled = {})
        : text(std::move(told)), icon(shownWith), caption(std::move(titled))
    {
    }

    QString text;
    ui::Icon icon;
    QString caption; // empty: the window's own
};

// Where a run's notices go; none: nothing is told.
using Notify = std::function<void(const RunNotice& notice)>;

} // namespace qm::reports
