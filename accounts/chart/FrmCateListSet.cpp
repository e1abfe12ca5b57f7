/*
 * Binds the shared layout dialog to the column source of the chart list.
 */
#include "accounts/chart/FrmCateListSet.h"

#include "accounts/chart/CategoryColumns.h"

namespace qm::accounts {

FrmCateListSet::FrmCateListSet() : ListLayoutDialog(CategoryColumns::listSource(), QStringLiteral("FrmCateListSet"))
{
}

} // namespace qm::accounts
