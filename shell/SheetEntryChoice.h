#pragma once

#include "statistics/sheet/SheetLayout.h"

#include <QString>

namespace qm::shell {

// The entry form a picked statistical table type opens, from the layout text the type picker
// shows: 1 the fixed form, 2 the free form, anything else (empty and non-numeric text included)
// the mixed form.
class SheetEntryChoice {
public:
    static statistics::SheetLayout::Kind layoutOf(const QString& layoutText);
};

} // namespace qm::shell
