#pragma once

#include "accounts/chart/ChartPrintSource.h"
#include "core/ListSheetPrinter.h"

#include <QString>
#include <QVector>

namespace qm::office {
class Application;
}

namespace qm::accounts {

// The printed chart of accounts: the sheet "科目表" of the report template, 40 accounts a page
// in rows 4 to 43 (columns A to G), the number of accounts in C2, the year in D2 and the page
// line in A44.
class ChartPrinter {
public:
    static const QString kSheet;   // "科目表"

    explicit ChartPrinter(office::Application& application) : m_printer(application) {}

    static core::ListSheet listSheet(const QVector<ChartPrintRow>& rows, const QString& yearText);

    // Prints each page on the default printer (or into the office's print folder).
    void print(const QVector<ChartPrintRow>& rows, const QString& yearText);
    // The same pages as PDF files, for a workstation without a printer (ListSheetPrinter::toPdfFiles).
    void exportPdf(const QVector<ChartPrintRow>& rows, const QString& yearText, const QString& pdfPath);

private:
    core::ListSheetPrinter m_printer;
};

} // namespace qm::accounts
