/*
 * Binds the common list layout dialog to the bill-type list source under its own name.
 */
#include "documents/billtypes/FrmpiaojurowListSet.h"

#include "documents/billtypes/BillTypeColumns.h"

namespace qm::documents {

FrmpiaojurowListSet::FrmpiaojurowListSet()
    : ListLayoutDialog(BillTypeColumns::listSource(), QStringLiteral("FrmpiaojurowListSet"))
{
}

} // namespace qm::documents
