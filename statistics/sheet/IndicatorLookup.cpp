/*
 * Answers name lookups for a sheet by asking the indicator store anew on each call or, for a
 * paste, by filtering one list held in memory.
 */
#include "statistics/sheet/IndicatorLookup.h"

#include "statistics/indicators/IndicatorStore.h"
#include "statistics/sheet/SheetPickers.h"

#include <algorithm>
#include <iterator>

namespace qm::statistics {

QVector<IndicatorRow> StoreIndicatorLookup::matches(const QString& typed)
{
    return IndicatorStore(m_connection).details(QString(), IndicatorFilter{true, typed});
}

std::optional<IndicatorRow> StoreIndicatorLookup::choose(const QString& typed)
{
    return m_pickers.chooseIndicator(IndicatorFilter{true, typed});
}

QVector<IndicatorRow> PasteIndicatorLookup::matches(const QString& typed)
{
    // An empty list still fills the optional, so a store that returns no entries is also read just
    // once per lookup object.
    if (!m_live)
        m_live = IndicatorStore(m_connection).details(QString(), IndicatorFilter{true, QString()});
    const IndicatorFilter filter{true, typed};
    QVector<IndicatorRow> found;
    std::copy_if(m_live->cbegin(), m_live->cend(), std::back_inserter(found),
                 [&filter](const IndicatorRow& item) { return filter.admits(item); });
    return found;
}

} // namespace qm::statistics
