// The sheet controls' pickers over the real shared windows, each unloaded after use.

#include "statistics/sheet/SheetPickers.h"

#include "accounts/chart/AccountWindows.h"

namespace qm::statistics {

namespace {

const QString kGroupingCaption = QStringLiteral("报表分组");

class SheetPickerWindows final : public SheetPickers {
public:
    std::optional<ItemChoice> pickGroupingItem(const QString& table, const QString& name) override
    {
        return accounts::chooseItem(table, kGroupingCaption, name, common::ProjectList::All);
    }
};

} // namespace

SheetPickers& defaultSheetPickers()
{
    static SheetPickerWindows windows;
    return windows;
}

} // namespace qm::statistics
