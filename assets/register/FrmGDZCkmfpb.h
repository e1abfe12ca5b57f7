#pragma once

// 固定资产折旧费用科目分配: the expense accounts of the host window's card with their items and
// shares.

#include "assets/register/ShareListDialog.h"

namespace qm::assets {

class AccountShares;

class FrmGDZCkmfpb : public ShareListDialog {
    Q_OBJECT
public:
    FrmGDZCkmfpb(AccountShares& shares, QWidget* parent);

protected:
    void editRows(int row) override;
    void removeRow(int row) override;
    Share total() const override;

private:
    AccountShares& m_shares;
};

} // namespace qm::assets
