#pragma once

// 固定资产变动: records a change of an asset in use. The card shows read-only on the first two
// pages; the third takes the change date and method, the new project, location, remark and use
// state and the new allocation. 确认变动 stays disabled until a card is loaded, and a failed
// loading disables it again, so that a change never reaches the card shown before.

#include "assets/register/AssetCardDialog.h"
#include "assets/register/AssetChange.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace qm::assets {

class AllocationFrames;

class FrmGDZCbzdjbd : public AssetCardDialog {
    Q_OBJECT
public:
    FrmGDZCbzdjbd();
    ~FrmGDZCbzdjbd() override;

    void Command1_Click(int index) override;
    void UCCommand1_Click(int index);
    // The completeness checks and the change test, with their messages.
    bool ValidateAssetChange();

    AssetChangeEntry entry() const;
    const AllocationState& loadedState() const { return m_old; }

    QDateEdit* DTPbdrq;
    QLineEdit* Text3[4];
    QPushButton* UCCommand1[2];
    QComboBox* SYCombo;
    QLineEdit* CaoZuoYuan;
    AllocationFrames* Allocation;

protected:
    void showCard(const LoadedAssetCard& loaded) override;

private:
    AllocationState nowState() const;

    AllocationState m_old;    // oldShiYongQK, oldBuMen, oldKeMu
    AssetChangeBasis m_basis; // the card as read, then as this window last wrote it
};

} // namespace qm::assets
