#pragma once

// The card print: the sheet "固定资产卡片" of the asset workbook filled with one card, its change
// history and its depreciation history, and shown in the print preview. Row 1 of the sheet tells
// where things go: A1 the rows of the card area, whose cells a0 to a32 take the card's fields,
// B1 and C1 the template rows of the two histories, each growing into one lined row a history
// line and going itself. The values stay in memory; the template copy is closed unsaved.

#include <QDate>
#include <QVariantList>
#include <QVector>

class QWidget;

namespace qm::office {
class Worksheet;
} // namespace qm::office

namespace qm::assets {

struct AssetCardPrintout {
    QVariantList fields;                // a0 to a32
    QVector<QVariantList> changes;      // a0 to a9 of each change row
    QVector<QVariantList> depreciation; // a0 to a8 of each depreciation row
};

class AssetCardPrint {
public:
    static const QString kSheet; // "固定资产卡片"

    // `today` goes into D2 as "yyyy年m月d日".
    static void fill(office::Worksheet& sheet, const AssetCardPrintout& card, const QDate& today);
    // The preview of the filled sheet; an office failure is shown.
    static void preview(const AssetCardPrintout& card, QWidget* parent);
};

} // namespace qm::assets
