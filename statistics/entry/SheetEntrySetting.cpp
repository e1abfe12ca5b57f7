/*
 * Builds one setting for each layout kind on its first use and keeps it until the program ends, so
 * the reference a form holds in m_setting stays valid. The layout and the control of a setting
 * belong together: the save strategy comes from the layout, and SheetStore throws when the
 * control's sheet has a different one.
 */
#include "statistics/entry/SheetEntrySetting.h"

#include "statistics/sheet/bdsJCTJB.h"
#include "statistics/sheet/dsJCTJB.h"
#include "statistics/sheet/hhJCTJB.h"

namespace qm::statistics {

const SheetEntrySetting& SheetEntrySetting::mixed()
{
    static const SheetEntrySetting s{"frmsldgHHBinput", QStringLiteral("混合表式录入"), SheetLayout::fromJichuBS(3),
                                     [](QWidget* parent) -> SheetControlBase* { return new hhJCTJB(parent); }, true};
    return s;
}

const SheetEntrySetting& SheetEntrySetting::free()
{
    static const SheetEntrySetting s{"frmsldgZYBinput", QStringLiteral("自由表式录入"), SheetLayout::fromJichuBS(2),
                                     [](QWidget* parent) -> SheetControlBase* { return new bdsJCTJB(parent); }, true};
    return s;
}

const SheetEntrySetting& SheetEntrySetting::fixed()
{
    static const SheetEntrySetting s{"frmsldgGDBinput", QStringLiteral("固定表式录入"), SheetLayout::fromJichuBS(1),
                                     [](QWidget* parent) -> SheetControlBase* { return new dsJCTJB(parent); }, false};
    return s;
}

const SheetEntrySetting& SheetEntrySetting::of(SheetLayout::Kind kind)
{
    // Fixed and Free return at once; Mixed breaks out to the return below, which also gives the
    // function a value on every path.
    switch (kind) {
    case SheetLayout::Kind::Fixed: return fixed();
    case SheetLayout::Kind::Free: return free();
    case SheetLayout::Kind::Mixed: break;
    }
    return mixed();
}

} // namespace qm::statistics
