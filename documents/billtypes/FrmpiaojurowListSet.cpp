#include "documents/billtypes/FrmpiaojurowListSet.h"

#include "documents/billtypes/BillTypeColumns.h"

namespace qm::documents {

FrmpiaojurowListSet::FrmpiaojurowListSet()
    : FrmCateListSet(BillTypeColumns::listSource(), QStringLiteral("FrmpiaojurowListSet"))
{
}

} // namespace qm::documents
