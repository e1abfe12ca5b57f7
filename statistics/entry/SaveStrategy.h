#pragma once

// What the saves of the three layouts differ in: which parts they write, how each part's rows are
// stored, and which stored rows a save replaces. A mixed sheet's template part keeps its template
// rows without groupings and its free part its free rows with them; a free sheet has the free part
// only and leaves any template row of its key alone; a fixed sheet is one part of template rows
// that carry the row groupings and replaces every row of its key.

#include "statistics/sheet/SheetLayout.h"

#include <QVector>

namespace qm::statistics {

struct PartRule {
    SheetPart::Kind part = SheetPart::Kind::Fixed;
    int gdorzy = 1;               // 1 template rows, 0 free rows
    bool templateIds = true;      // MBid from the row; 0 otherwise
    bool groupings = false;       // the rows' groupings are written
    bool skipWhenUnnamed = false; // nothing of the part is written when its first row has no name
};

class SaveStrategy {
public:
    static SaveStrategy forLayout(const SheetLayout& layout);

    const SheetLayout& layout() const { return m_layout; }
    const QVector<PartRule>& parts() const { return m_parts; }
    // Every row of the key goes before the parts are written; otherwise each part replaces only
    // the rows of its own kind.
    bool replacesWholeSheet() const { return m_replacesWholeSheet; }

private:
    SaveStrategy(SheetLayout layout, QVector<PartRule> parts, bool replacesWholeSheet)
        : m_layout(layout), m_parts(std::move(parts)), m_replacesWholeSheet(replacesWholeSheet)
    {
    }

    SheetLayout m_layout;
    QVector<PartRule> m_parts;
    bool m_replacesWholeSheet;
};

} // namespace qm::statistics
