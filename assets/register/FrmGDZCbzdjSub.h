#pragma once

// 固定资产减少: records that an asset leaves the register, with the disposal date and method. The
// card shows read-only; 确认减少 stays disabled until a card is loaded.

#include "assets/register/AccountShares.h"
#include "assets/register/AssetCard.h"
#include "assets/register/DepartmentShares.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace qm::assets {

class AssetCardView;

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
    QComboBox* SYCombo;
    QGroupBox* Frame2[2];
    QTableView* BMList;
    QTableView* KMList;

private:
    DepartmentShares m_departments;
    AccountShares m_accounts;
    std::optional<LoadedAssetCard> m_loaded;
};

} // namespace qm::assets
