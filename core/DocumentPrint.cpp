/*
 * Reads one document through DocumentPrintSource and, when it has lines, hands it to printPages
 * wrapped in a PagedPrintout that knows which sheet cell takes which value. The printout only maps
 * data to cells; choosing the pages and outputting them is left to printPages. A missing document,
 * one without lines, a database error and a stored number out of range each end in a message
 * before any sheet is touched.
 */
#include "core/DocumentPrint.h"

#include "core/AmountInCapitals.h"
#include "core/DataConnection.h"
#include "core/DateText.h"
#include "core/PagedSheetPrint.h"
#include "platform/db/DbError.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"

namespace qm::core {

namespace {

const QString kCapitals = QStringLiteral("合计（大写）");
// The value lists in writeLine and clearLine follow this order, so a column added or moved here
// must change in both. Columns B and C get nothing from a line.
constexpr std::initializer_list<int> kColumns = {1, 4, 5, 6, 7, 8}; // A, D, E, F, G, H

class DocumentPrintout : public PagedPrintout {
public:
    DocumentPrintout(const DocumentPrintData& data, const QString& title) : m_data(data), m_title(title) {}

    int lineCount() const override { return static_cast<int>(m_data.lines.size()); }
    // Six lines a page fill rows 7 to 12, which leaves row 13 for the totals.
    int firstLineRow() const override { return 7; }

    void writeOnce(office::Worksheet& sheet) const override
    {
        static const char* const labels[] = {"B2", "B3", "B4", "H2", "H3", "H4"};
        static const char* const values[] = {"C2", "C3", "C4", "I2", "I3", "I4"};
        // All six labels are blanked first, because a document may fill fewer slots and the rest
        // would keep whatever the template holds there.
        for (const char* cell : labels)
            setCell(sheet, cell, QString());
        // Labels and values pair up by index. Both arrays hold six cells, so the header must never
        // be longer than DocumentPrintSource::kHeaderSlots.
        for (int i = 0; i < m_data.header.size(); ++i) {
            setCell(sheet, labels[i], m_data.header.at(i).label);
            setCell(sheet, values[i], m_data.header.at(i).value);
        }
        setCell(sheet, "B5", m_data.partner);
        setCell(sheet, "F5", m_data.warehouse);
        setCell(sheet, "E1", m_title);
        setCell(sheet, "E4", QStringLiteral("日期:") + chineseDateText(m_data.date));
        setCell(sheet, "I5", QStringLiteral("№ ") + m_data.number);
        setCell(sheet, "C14", QStringLiteral("制单：") + m_data.maker);
        if (m_data.settler)
            setCell(sheet, "D14", QStringLiteral("结算：") + *m_data.settler);
        if (m_data.auditor)
            setCell(sheet, "F14", QStringLiteral("审核：") + *m_data.auditor);
    }

    void writePageNumber(office::Worksheet& sheet, int page, int pageCount) const override
    {
        setCell(sheet, "H5", QStringLiteral("%1/%2").arg(page).arg(pageCount));
    }

    void writeLine(office::Worksheet& sheet, int row, int line) const override
    {
        const DocumentPrintLine& l = m_data.lines.at(line);
        // Quantity, price and amount go in as numbers, not as text.
        setRow(sheet, row, kColumns, {l.goods, l.unit, l.quantity.toDouble(), l.price.toDouble(), l.amount.toDouble(), l.remark});
    }

    void clearLine(office::Worksheet& sheet, int row) const override
    {
        setRow(sheet, row, kColumns, {QString(), QString(), QString(), QString(), QString(), QString()});
    }

    void writeTotals(office::Worksheet& sheet, bool lastPage) const override
    {
        // Only the last page carries totals. The others get the bare caption in B13 and blank
        // amounts, so that no figure stands there that could be taken for a page total.
        if (!lastPage) {
            setCell(sheet, "H13", QString());
            setCell(sheet, "G13", QString());
            setCell(sheet, "B13", kCapitals);
            return;
        }
        // H13 shows the total stored with the document, or zero when none is stored, while G13 and
        // the amount in capitals come from adding up the lines. The two can therefore differ on
        // paper.
        setCell(sheet, "H13",
                QStringLiteral("数量合计:") + m_data.quantityTotal.plainText() + QStringLiteral("对应金额:")
                    + m_data.storedTotal.value_or(Money()).plainText());
        setCell(sheet, "G13", m_data.amountTotal.toDouble());
        setCell(sheet, "B13", kCapitals + AmountInCapitals(m_data.amountTotal));
    }

private:
    // Held by reference, so the data must outlive the printout; PrintDocuments keeps both as
    // locals, with the data declared first.
    const DocumentPrintData& m_data;
    QString m_title;
};

} // namespace

void PrintDocuments(const DocumentToPrint& document, bool allPages, int fromPage, int toPage)
{
    // The other overload reports its own read errors; this catch is needed for a DbError raised
    // while the shared connection is being obtained.
    try {
        PrintDocuments(SharedConnection(), document, allPages, fromPage, toPage);
    } catch (const db::DbError& e) {
        ui::showFailure(e);
    }
}

void PrintDocuments(db::Connection& connection, const DocumentToPrint& document, bool allPages, int fromPage, int toPage)
{
    DocumentPrintData data;
    try {
        switch (DocumentPrintSource(connection).read(document.key, data)) {
        case DocumentPrintSource::Result::NoDocument:
            // The number and date come from the caller's list, since nothing has been read into
            // `data` when the document is not found.
            ui::message(QStringLiteral("无%1 的 %2 号 单据").arg(chineseDayText(document.docDate), document.docNo),
                        ui::Icon::Exclamation);
            return;
        case DocumentPrintSource::Result::NoLines:
            ui::message(QStringLiteral("%1 的 %2 号 单据无明细").arg(chineseDayText(document.docDate), document.docNo),
                        ui::Icon::Exclamation);
            return;
        case DocumentPrintSource::Result::Found: break;
        }
    } catch (const db::DbError& e) {
        ui::showFailure(e);
        return;
    } catch (const MoneyError& e) {
        ui::message(e.message(), ui::Icon::Exclamation);
        return;
    }
    const DocumentPrintout printout(data, document.title);
    printPages({QStringLiteral("danju"), QStringLiteral("单据"), PageOutput::PreviewThenPrint}, printout, allPages, fromPage,
               toPage);
}

} // namespace qm::core
