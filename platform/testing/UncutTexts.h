#pragma once

// Texts a grid cuts: every text of the named columns, their headings among them, that is wider
// than its column ("凭证号" in a column of 33 pixels showed "凭…"). A hidden column cuts nothing.

#include "platform/ui/FlexGrid.h"

#include <QFontMetrics>
#include <QStringList>

#include <initializer_list>

namespace qm::testing {

inline QStringList cutTexts(const ui::FlexGrid& grid, std::initializer_list<int> columns)
{
    QStringList cut;
    const QFontMetrics metrics(grid.font());
    for (const int c : columns) {
        if (grid.colWidth(c) == 0)
            continue;
        for (int r = 0; r < grid.rows(); ++r) {
            const QString text = grid.textMatrix(r, c);
            if (metrics.horizontalAdvance(text) >= grid.colWidth(c))
                cut << QStringLiteral("%1: %2").arg(c).arg(text);
        }
    }
    return cut;
}

} // namespace qm::testing
