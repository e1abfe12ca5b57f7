#pragma once

// What a table type's layout kind (jichuBS) makes of its sheets: which parts they have, which part
// the template fills, which carries the row groupings, which captions head a part and which part
// the totals sum.

#include "statistics/sheet/SheetPart.h"

#include <QString>
#include <QVector>

#include <array>

namespace qm::statistics {

class SheetModel;
struct TableTypeRecord;

class SheetLayout {
public:
    enum class Kind { Mixed, Free, Fixed };
    static constexpr int kPartCaptions = 6;

    // 1 fixed, 2 free; any other value mixed, as the entry forms open them.
    static SheetLayout fromJichuBS(int jichuBS);

    Kind kind() const { return m_kind; }
    // The parts in their order on the sheet: mixed fixed then free.
    QVector<SheetPart::Kind> parts() const;
    bool hasPart(SheetPart::Kind part) const { return parts().contains(part); }
    // Whether the type's template rows fill the part: the fixed part, where there is one.
    bool fromTemplate(SheetPart::Kind part) const { return part == SheetPart::Kind::Fixed && hasPart(part); }
    // The part whose rows carry the type's row groupings.
    SheetPart::Kind groupedPart() const;
    // The six value-column captions of a part, from the type's twelve: the fixed part's BT1…, the
    // free part's BT3….
    static std::array<QString, kPartCaptions> captions(const TableTypeRecord& type, SheetPart::Kind part);
    // The part the totals sum: a mixed sheet's free part while a row of it is named or holds a
    // value, else its fixed part.
    SheetPart::Kind totalsPart(const SheetModel& model) const;

    friend bool operator==(const SheetLayout&, const SheetLayout&) = default;

private:
    explicit SheetLayout(Kind kind) : m_kind(kind) {}

    Kind m_kind;
};

} // namespace qm::statistics
