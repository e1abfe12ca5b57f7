#pragma once

// What the change and the disposal windows share: the asset number box, 关闭 and the confirming
// key, the card's pages, and the loading of a card by its number (the confirming key stays off
// until a card is loaded, and goes off again when a load fails).

#include "assets/register/AssetCard.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QTabWidget;

namespace qm::assets {

class AssetCardFields;

class AssetCardDialog : public QDialog {
    Q_OBJECT
public:
    struct Design {
        QString objectName;
        QString title;
        QString confirmCaption; // Command1(2)
        bool readOnlyCard = false;
        int openingTab = 0; // the page openFor shows
    };
    explicit AssetCardDialog(const Design& design);
    ~AssetCardDialog() override;

    // The asset list's opening: the number as the only entry, loaded, on the window's page.
    void openFor(const QString& number);
    void GDZCCombo_Click();
    void LoadAssetCard(const QString& number);
    virtual void Command1_Click(int index) = 0;

    QComboBox* GDZCCombo;
    QPushButton* Command1[3];
    QTabWidget* SSTab = nullptr;
    AssetCardFields* Card;

protected:
    // The window's own boxes for a card just loaded and shown on the card's pages.
    virtual void showCard(const LoadedAssetCard& loaded) = 0;

    QHBoxLayout* m_top;
    std::optional<LoadedAssetCard> m_loaded;

private:
    int m_openingTab;
};

} // namespace qm::assets
