/*
 * Translates between a button's position and its key by searching the window's table in order; the
 * first match wins.
 */
#include "accounts/common/PositionedToolBar.h"

#include "accounts/common/KeyedToolBar.h"

namespace qm::accounts {

QAction* buttonAt(const QToolBar& bar, ToolPositions positions, int index)
{
    for (const ToolPosition& p : positions)
        if (p.index == index)
            return toolButton(bar, QLatin1String(p.key));
    // The same answer comes when the table has the key but the bar has no such action.
    return nullptr;
}

int positionOf(ToolPositions positions, const QString& key)
{
    for (const ToolPosition& p : positions)
        if (key == QLatin1String(p.key))
            return p.index;
    return 0;
}

} // namespace qm::accounts
