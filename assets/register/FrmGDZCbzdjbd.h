#pragma once

// 固定资产变动: records a change of an asset in use. The card shows read-only on the first two
// pages; the third takes the change date and method, the new project, location, remark and use
// state and the new allocation. 确认变动 stays disabled until a card is loaded, and a failed
// loading disables it again, so that a change never reaches the card shown before.

#include "assets/register/AssetChange.h"
#include "assets/register/AssetCard.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qm::assets {

class AllocationFrames;
class AssetCardView;

class FrmGDZCbzdjbd : public QDialog {
    Q_OBJECT
public:
    FrmGDZCbzdjbd();
    ~FrmGDZCbzdjbd() override;

    // The asset list's opening: the number as the only entry, loaded, on the change page.
    void openFor(const QString& number);

    void GDZCCombo_Click();
    void LoadAssetCard(const QString& number);
    void Command1_Click(int index);
    void UCCommand1_Click(int index);
    // The completeness checks and the change test, with their messages.
    bool ValidateAssetChange();

    AssetChangeEntry entry() const;
    const AllocationState& loadedState() const { return m_old; }

    QComboBox* GDZCCombo;
    QPushButton* Command1[3];
    QTabWidget* SSTab;
    AssetCardView* Card;
    QDateEdit* DTPbdrq;
    QLineEdit* Text3[4];
    QPushButton* UCCommand1[2];
    QComboBox* SYCombo;
    QLineEdit* CaoZuoYuan;
    AllocationFrames* Allocation;

private:
    AllocationState nowState() const;

    std::optional<LoadedAssetCard> m_loaded;
    AllocationState m_old;   // oldShiYongQK, oldBuMen, oldKeMu
};

} // namespace qm::assets
