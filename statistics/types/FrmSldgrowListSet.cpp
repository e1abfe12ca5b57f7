#include "statistics/types/FrmSldgrowListSet.h"

#include "statistics/types/TableTypeColumns.h"

namespace qm::statistics {

FrmSldgrowListSet::FrmSldgrowListSet() : ListLayoutDialog(TableTypeColumns::listSource(), QStringLiteral("FrmSldgrowListSet"))
{
}

} // namespace qm::statistics
