/*
 * Supplies the account side of ShareListDialog: editing opens FrmGDZCkmfpbc on the same
 * AccountShares, while removing and totalling go straight to that list, which must outlive the
 * dialog.
 */
#include "assets/register/FrmGDZCkmfpb.h"

#include "assets/register/AccountShares.h"
#include "assets/register/FrmGDZCkmfpbc.h"

namespace qm::assets {

FrmGDZCkmfpb::FrmGDZCkmfpb(AccountShares& shares, QWidget* parent)
    : ShareListDialog(shares, QStringLiteral("FrmGDZCkmfpb"), QStringLiteral("固定资产折旧费用科目分配"), parent),
      m_shares(shares)
{
}

void FrmGDZCkmfpb::editRows(int row)
{
    FrmGDZCkmfpbc one(m_shares, row, this);
    one.exec();
}

void FrmGDZCkmfpb::removeRow(int row)
{
    m_shares.remove(row);
}

Share FrmGDZCkmfpb::total() const
{
    return m_shares.total();
}

} // namespace qm::assets
