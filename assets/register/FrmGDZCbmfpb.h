#pragma once

// 固定资产使用部门费用分配: the departments of the host window's card with their shares.

#include "assets/register/ShareListDialog.h"

namespace qm::assets {

class DepartmentShares;

class FrmGDZCbmfpb : public ShareListDialog {
    Q_OBJECT
public:
    FrmGDZCbmfpb(DepartmentShares& shares, QWidget* parent);

protected:
    void editRows(int row) override;
    void removeRow(int row) override;
    Share total() const override;

private:
    DepartmentShares& m_shares;
};

} // namespace qm::assets
