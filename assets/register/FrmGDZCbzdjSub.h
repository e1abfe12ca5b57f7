#pragma once

// 固定资产减少: records that an asset leaves the register, with the disposal date and method. The
// card shows read-only; 确认减少 stays disabled until a card is loaded.

#include "assets/register/AssetCardDialog.h"

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace qm::assets {

class AssetShareListsView;

class FrmGDZCbzdjSub : public AssetCardDialog {
    Q_OBJECT
public:
    FrmGDZCbzdjSub();
    ~FrmGDZCbzdjSub() override;

    void Command1_Click(int index) override;
    void UCCommand1_Click();

    QDateEdit* DTPjsrq;
    QLineEdit* Text1_14;
    QPushButton* UCCommand1;
    AssetShareListsView* Allocation;

protected:
    void showCard(const LoadedAssetCard& loaded) override;
};

} // namespace qm::assets
