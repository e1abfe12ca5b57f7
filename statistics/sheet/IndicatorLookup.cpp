#include "statistics/sheet/IndicatorLookup.h"

#include "statistics/indicators/IndicatorStore.h"
#include "statistics/sheet/SheetPickers.h"

namespace qm::statistics {

QVector<IndicatorRow> StoreIndicatorLookup::matches(const QString& typed)
{
    return IndicatorStore(m_connection).details(QString(), IndicatorFilter{true, typed});
}

std::optional<IndicatorRow> StoreIndicatorLookup::choose(const QString& typed)
{
    return m_pickers.chooseIndicator(IndicatorFilter{true, typed});
}

} // namespace qm::statistics
