// The sheet controls' pickers over the real shared windows, each unloaded after use.

#include "statistics/sheet/SheetPickers.h"

#include "accounts/chart/AccountWindows.h"
#include "platform/ui/WindowRegistry.h"
#include "statistics/indicators/FrmStatistic.h"

namespace qm::statistics {

namespace {

const QString kGroupingCaption = QStringLiteral("报表分组");

class SheetPickerWindows final : public SheetPickers {
public:
    std::optional<ItemChoice> pickGroupingItem(const QString& table, const QString& name) override
    {
        return accounts::chooseItem(table, kGroupingCaption, name, common::ProjectList::All);
    }

    std::optional<IndicatorRow> chooseIndicator(const IndicatorFilter& filter) override
    {
        std::optional<IndicatorRow> chosen;
        try {
            FrmStatistic& picker = ui::form<FrmStatistic>();
            picker.cxTJ = filter;
            ui::showModal(picker);
            // Its close command unloads it: the window read back is the one still loaded, if any.
            if (ui::WindowRegistry::instance().loaded<FrmStatistic>())
                chosen = ui::form<FrmStatistic>().chosen();
        } catch (...) {
            ui::unload<FrmStatistic>();
            throw;
        }
        ui::unload<FrmStatistic>();
        return chosen;
    }
};

} // namespace

SheetPickers& defaultSheetPickers()
{
    static SheetPickerWindows windows;
    return windows;
}

} // namespace qm::statistics
