#pragma once

// 固定资产编辑: the card editor. The first page holds what the asset is and where, the second its
// use state and allocation, the third its book entry and depreciation settings. The number list
// holds the card being edited, or the cards added in this opening; choosing one loads it.
// 增加 stores the form as a new card under the next number, 编辑保存 over the loaded card; both
// end on a blank card. 关闭 only hides the window, which keeps its content.

#include "assets/common/DepreciationPreview.h"
#include "assets/register/AssetCard.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qm::assets {

class AllocationFrames;
class AssetCardFields;
struct AssetCardEntry;

class FrmGDZCbzdjAdd : public QDialog {
    Q_OBJECT
public:
    FrmGDZCbzdjAdd();
    ~FrmGDZCbzdjAdd() override;

    // The openings: to add cards, with `numbers` to choose from (none for a plain add), and to
    // edit one card.
    void openForAdd(const QStringList& numbers = {});
    void openForEdit(const QString& number);

    void GDZCCombo_Click();
    void ResetAssetCard();
    void LoadAssetCard(const QString& number);
    void ZJCombo_Click();
    void Optzjxx_Click();
    void Text2_Change(int index);
    void DTPgjrq_Change();
    void DTPdjrq_Change();
    void Command1_Click(int index);
    void UCCommand1_Click(int index);
    // The checks before a save; false when one failed, each failure shown on its page.
    bool ValidateAssetCard();

    // The card the form holds, as a save writes it.
    AssetCard card() const;
    AssetCardEntry entry() const;
    bool cardLoaded() const { return m_loaded.has_value(); }

    QComboBox* GDZCCombo;
    QPushButton* Command1[4];
    QTabWidget* SSTab;
    AssetCardFields* Card;
    QComboBox* SYCombo;
    AllocationFrames* Allocation;
    // The card's boxes under their own names, as the fields built them.
    QGroupBox* const& Frame1;
    QLineEdit* const (&Text1)[14];
    QPushButton* const (&UCCommand1)[5];
    QDateEdit* const& DTPgjrq;
    QDateEdit* const& DTPdjrq;
    QLineEdit* const& DengJiYuan;
    QGroupBox* const (&Frame3)[2];
    QLineEdit* const (&Text2)[12]; // 0 and 4 to 11
    QDateEdit* const& DTPkssyrq;
    QComboBox* const& ZJCombo;
    QLabel* const& Label2_12;
    QLabel* const& Label2_17;
    QCheckBox* const& Chkpjnxf;
    QRadioButton* const (&Optzjxx)[2];
    QLabel* const& Label2_9;
    QLabel* const& Label2_13;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectFields();
    QWidget* depreciationPage();
    void enterIn(int index);
    void dateEdited(QDateEdit& box, const QDate& before);
    void setAmountText(int index, const QString& text);
    void showPreview(const std::optional<PreviewFigures>& figures, bool bareWhenNone);
    void rememberDates();
    void showNextNumber();
    void fillFromCard(const LoadedAssetCard& loaded);

    std::optional<LoadedAssetCard> m_loaded;
    QDate m_purchaseDate;
    QDate m_registerDate;
    bool m_rewriting = false;
};

} // namespace qm::assets
