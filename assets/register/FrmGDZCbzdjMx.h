#pragma once

// 固定资产明细: one card read-only with what the register knows beside it: its increase voucher,
// its disposal, its change and depreciation histories, the residual rate taken from its own
// residual value and the estimate for its own method. It writes nothing.

#include "assets/register/AssetCard.h"
#include "assets/register/AssetCardPrint.h"
#include "assets/register/AssetDisposalStore.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::assets {

class AssetCardFields;
class AssetShareListsView;

class FrmGDZCbzdjMx : public QDialog {
    Q_OBJECT
public:
    FrmGDZCbzdjMx();
    ~FrmGDZCbzdjMx() override;

    void openFor(const QString& number);
    void GDZCCombo_Click();
    void LoadAssetCard(const QString& number);
    void Command1_Click(int index);
    // Prints the card the view shows.
    void Print_gdzcCard();
    // What the print puts on the sheet: the values the view last loaded.
    AssetCardPrintout printout() const;

    // The residual rate as the view shows it: ".00", no leading zero below 1.
    static QString rateText(double percent);

    QComboBox* GDZCCombo;
    QPushButton* Command1[2];
    QTabWidget* SSTab;
    AssetCardFields* Card;
    AssetShareListsView* Allocation;
    QLabel* Labelzjpzh;
    QLabel* Labeljspzh;
    QDateEdit* DTPjsrq;
    QLineEdit* Text1_14;
    ui::FlexGrid* biandongGrid;
    ui::FlexGrid* zhejiuGrid;

private:
    void showDisposal(const QString& number);
    void showChanges(const QString& number);
    void showDepreciation(const QString& number);
    void showPreview(const AssetCard& card);

    std::optional<LoadedAssetCard> m_loaded;
    std::optional<AssetDisposal> m_disposal;
};

} // namespace qm::assets
