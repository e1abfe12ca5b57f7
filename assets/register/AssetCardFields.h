#pragma once

// The boxes of one asset card under the names the card editor gives them, built once for the
// editor and for the windows that show a stored card: the general fields on one page, the book
// entry and the depreciation settings on another. An editor's fields have the code pickers and
// the period arrows; a viewer's are read-only throughout. The fields show a card, show the blank
// card, show the boxes of the method chosen and the estimate, and read back what they hold; the
// use state and the allocation are the editor's own.

#include "assets/common/DepreciationPreview.h"
#include "assets/register/AssetCard.h"

#include <QObject>

#include <optional>

class QCheckBox;
class QComboBox;
class QDate;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qm::assets {

struct AssetCardEntry;

class AssetCardFields : public QObject {
    Q_OBJECT
public:
    enum class Use { Editing, Viewing };
    // `basisCaptionAlways`: "折旧方式：" stays visible for every method.
    AssetCardFields(QWidget* host, Use use, bool basisCaptionAlways = false);

    QWidget* basicPage() const { return m_basic; }
    QWidget* entryPage() const { return m_entry; }

    // The stored card of `number`, or none after telling `parent` that no card has it.
    static std::optional<LoadedAssetCard> load(const QString& number, QWidget* parent);

    // A stored card in the boxes, the method's boxes shown. An editor shows the date the card
    // depreciates from, a viewer the start-of-use date registered. The residual rate box is left
    // to the window: the editor shows the category's, the detail window the card's own.
    void show(const LoadedAssetCard& loaded);
    // The blank card: no codes and texts, the dates `day`, the amounts and periods 0, no method
    // and no estimate of the card shown before.
    void showBlank(const QDate& day, const QString& registrar);
    // Shows the boxes of the method chosen; the method, -1 for none.
    int showMethodBoxes();
    // "预计每期折旧：" and "折旧率：" with the figures, or bare when there are none.
    void showEstimate(const std::optional<PreviewFigures>& figures);
    // The book entry and the depreciation settings open for typing, or kept as stored.
    void setEntryEditable(bool editable);

    // What the boxes hold as a save writes it: every field but the use state and the allocation.
    AssetCard card() const;
    // The boxes' texts for the checks before a save, the allocation's left as they are.
    void fillEntry(AssetCardEntry& entry) const;

    QGroupBox* Frame1;
    QLineEdit* Text1[14];
    QPushButton* UCCommand1[5]; // an editor's code pickers; none for a viewer
    QDateEdit* DTPgjrq;
    QDateEdit* DTPdjrq;
    QLineEdit* DengJiYuan;
    QGroupBox* Frame3[2];
    QLineEdit* Text2[12]; // 0 and 4 to 11
    QDateEdit* DTPkssyrq;
    QComboBox* ZJCombo;
    QLabel* Label2_12;
    QLabel* Label2_17;
    QCheckBox* Chkpjnxf;
    QRadioButton* Optzjxx[2];
    QLabel* Label2_9;
    QLabel* Label2_13;

    // The picker beside code box `box` (0 category, 11 increase method, 9 and 10 accounts,
    // 13 project); -1 for a box without one.
    static int pickerOf(int box);

private:
    void buildBasicPage(QWidget* host);
    void buildEntryFrame();
    void buildDepreciationFrame();
    QWidget* periodBox(QLineEdit* box, int step, QWidget* parent) const;

    Use m_use;
    bool m_basisCaptionAlways;
    QWidget* m_basic = nullptr;
    QWidget* m_entry = nullptr;
};

} // namespace qm::assets
