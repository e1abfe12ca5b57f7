/*
 * Connects the general share-list dialog to the department list, handing edits, removals and the
 * total straight to it.
 */
#include "assets/register/FrmGDZCbmfpb.h"

#include "assets/register/DepartmentShares.h"
#include "assets/register/FrmGDZCbmfpbc.h"

namespace qm::assets {

FrmGDZCbmfpb::FrmGDZCbmfpb(DepartmentShares& shares, QWidget* parent)
    : ShareListDialog(shares, QStringLiteral("FrmGDZCbmfpb"), QStringLiteral("固定资产使用部门费用分配"), parent),
      m_shares(shares)
{
}

void FrmGDZCbmfpb::editRows(int row)
{
    // A row of -1 opens the dialog for adding.
    FrmGDZCbmfpbc one(m_shares, row, this);
    one.exec();
}

void FrmGDZCbmfpb::removeRow(int row)
{
    m_shares.remove(row);
}

Share FrmGDZCbmfpb::total() const
{
    return m_shares.total();
}

} // namespace qm::assets
