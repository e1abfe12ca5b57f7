#pragma once

// 固定资产减少: records that an asset leaves the register, with the disposal date and method. The
// card shows read-only; 确认减少 stays disabled until a card is loaded.

#include "assets/register/AssetCard.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qm::assets {

class AssetCardView;
class AssetShareListsView;

class FrmGDZCbzdjSub : public QDialog {
    Q_OBJECT
public:
    FrmGDZCbzdjSub();
    ~FrmGDZCbzdjSub() override;

    void openFor(const QString& number);
    void GDZCCombo_Click();
    void LoadAssetCard(const QString& number);
    void Command1_Click(int index);
    void UCCommand1_Click();

    QComboBox* GDZCCombo;
    QPushButton* Command1[3];
    QTabWidget* SSTab;
    AssetCardView* Card;
    QDateEdit* DTPjsrq;
    QLineEdit* Text1_14;
    QPushButton* UCCommand1;
    AssetShareListsView* Allocation;

private:
    std::optional<LoadedAssetCard> m_loaded;
};

} // namespace qm::assets
