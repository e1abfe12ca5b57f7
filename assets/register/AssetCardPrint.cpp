/*
 * Fills a copy of the card sheet in an Excel template and shows its print preview. The template's
 * first row holds the row numbers that fill works by; named cells in the card part take their
 * values, and two template rows grow into the lists of changes and depreciation. Rows move as the
 * lists grow, so the parts are filled from top to bottom and the first row goes last.
 */
#include "assets/register/AssetCardPrint.h"

#include "assets/common/PrintGdzcSheet.h"
#include "core/GridPrint.h"
#include "core/TemplateWorkbook.h"
#include "core/WaitCursor.h"
#include "platform/office/Application.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/HandlerGuard.h"

#include <algorithm>

namespace qm::assets {

const QString AssetCardPrint::kSheet = QStringLiteral("固定资产卡片");

namespace {

int lastColumn(const office::Worksheet& sheet)
{
    return sheet.usedRange().block().lastColumn;
}

// Each cell of `rows` of the sheet that names a field takes the field's value.
void fillFields(office::Worksheet& sheet, int firstRow, int lastRow, const QVariantList& fields)
{
    const int last = lastColumn(sheet);
    const QVector<QStringList> texts = sheet.range(firstRow, 1, lastRow, last).texts();
    for (int r = 0; r < texts.size(); ++r) {
        for (int c = 0; c < texts.at(r).size(); ++c) {
            const int k = GdzcSheet::fieldOf(texts.at(r).at(c));
            // A field the card has no value for becomes an empty cell, so that its name is not
            // printed.
            if (k >= 0)
                sheet.cells(firstRow + r, c + 1)
                    .setValue(k < fields.size() ? core::printedContent(fields.at(k)) : QVariant(QString()));
        }
    }
}

// The template row grows into one lined row each of `rows` and goes; answers how many came.
int fillTemplateRows(office::Worksheet& sheet, int templateRow, const QVector<QVariantList>& rows)
{
    const int count = static_cast<int>(rows.size());
    const int last = lastColumn(sheet);
    if (count > 0) {
        // With the template in row 10 and three entries, rows 11 to 13 are inserted and filled.
        // Removing row 10 then moves them up to 10 to 12; with no entries only the template row
        // goes.
        sheet.rows(QStringLiteral("%1:%2").arg(templateRow + 1).arg(templateRow + count)).insert();
        const QStringList names = sheet.range(templateRow, 1, templateRow, last).texts().value(0);
        int lined = 1; // the lines end with the row's last field, not with the sheet's widest row
        for (int i = 0; i < count; ++i) {
            for (int c = 0; c < names.size(); ++c) {
                const int k = GdzcSheet::fieldOf(names.at(c));
                if (k < 0)
                    continue;
                lined = std::max(lined, c + 1);
                sheet.cells(templateRow + 1 + i, c + 1)
                    .setValue(k < rows.at(i).size() ? core::printedContent(rows.at(i).at(k)) : QVariant(QString()));
            }
        }
        sheet.range(templateRow + 1, 1, templateRow + count, lined).setBorders(office::LineStyle::Continuous);
    }
    sheet.rows(QString::number(templateRow)).remove();
    return count;
}

} // namespace

void AssetCardPrint::fill(office::Worksheet& sheet, const AssetCardPrintout& card, const QDate& today)
{
    const int cardRows = sheet.cells(1, 1).value().toInt();
    const int changeRow = sheet.cells(1, 2).value().toInt();
    const int depreciationRow = sheet.cells(1, 3).value().toInt();
    sheet.range(QStringLiteral("D2")).setValue(today.toString(QStringLiteral("yyyy年M月d日")));
    fillFields(sheet, 2, cardRows, card.fields);
    const int changes = fillTemplateRows(sheet, changeRow, card.changes);
    // The change list adds its rows and loses its template row, which shifts everything below.
    // With the depreciation template in row 20, three changes put it in row 22 and none in row 19.
    // The change template must therefore lie above it.
    fillTemplateRows(sheet, depreciationRow + changes - 1, card.depreciation);
    sheet.rows(QStringLiteral("1")).remove();
}

void AssetCardPrint::preview(const AssetCardPrintout& card, QWidget* parent)
{
    core::WaitCursor wait;
    try {
        office::Application excel;
        core::TemplateWorkbook book(excel, GdzcSheet::kWorkbook, kSheet);
        office::Worksheet sheet = book.worksheet(kSheet);
        fill(sheet, card, QDate::currentDate());
        sheet.printPreview();
        book.close();
    } catch (const office::OfficeError& e) {
        // The ordinary cursor comes back before the message, which would otherwise wait for an
        // answer under the busy one.
        wait.restore();
        ui::showFailure(e, parent);
    }
}

} // namespace qm::assets
