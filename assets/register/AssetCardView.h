#pragma once

// A stored card shown read-only, as the change, disposal and detail windows show it: the general
// fields on one page, the book entry and depreciation settings on another, under the names the
// card editor gives them. The start-of-use date is the one registered, and the method shown is
// the card's own.

#include "assets/register/AssetCard.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace qm::assets {

class AssetCardView : public QObject {
    Q_OBJECT
public:
    // `basisCaptionAlways`: "折旧方式：" stays visible for every method.
    AssetCardView(QWidget* host, bool basisCaptionAlways);

    QWidget* basicPage() const { return m_basic; }
    QWidget* entryPage() const { return m_entry; }

    void show(const LoadedAssetCard& loaded);
    // Shows or hides the method's own boxes for the method now chosen.
    void ZJCombo_Click();

    QGroupBox* Frame1;
    QLineEdit* Text1[14];
    QDateEdit* DTPgjrq;
    QDateEdit* DTPdjrq;
    QLineEdit* DengJiYuan;
    QGroupBox* Frame3[2];
    QLineEdit* Text2[12];   // 0 and 4 to 11
    QDateEdit* DTPkssyrq;
    QComboBox* ZJCombo;
    QLabel* Label2_12;
    QLabel* Label2_17;
    QCheckBox* Chkpjnxf;
    QRadioButton* Optzjxx[2];
    QLabel* Label2_9;
    QLabel* Label2_13;

private:
    // The card's pages, built by the constructor: its basic fields, its book entry, its depreciation.
    void buildBasicPage(QWidget* host);
    void buildEntryFrame(QWidget* host);
    void buildDepreciationFrame();
    QWidget* m_basic;
    QWidget* m_entry;
    bool m_basisCaptionAlways;
};

} // namespace qm::assets
