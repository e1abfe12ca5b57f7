#pragma once

#include "accounts/chart/ChartPrintSource.h"

#include <QString>
#include <QVector>

#include <functional>

namespace qm::office {
class Application;
class Worksheet;
}

namespace qm::accounts {

// The printed chart of accounts: the sheet "科目表" of the report template filled page by page,
// 40 accounts a page, with the number of accounts in C2, the year in D2 and the page line in A44.
// The template is opened read-only and never saved.
class ChartPrinter {
public:
    static const QString kSheet;   // "科目表"

    explicit ChartPrinter(office::Application& application) : m_application(application) {}

    // Prints each page on the default printer (or into the office's print folder).
    void print(const QVector<ChartPrintRow>& rows, const QString& yearText);
    // The same pages as PDF files, for a workstation without a printer: one page into `pdfPath`,
    // several into files numbered after it ("科目表-1.pdf", "科目表-2.pdf"...), as the print jobs
    // would have been.
    void exportPdf(const QVector<ChartPrintRow>& rows, const QString& yearText, const QString& pdfPath);
    static QString pageFile(const QString& pdfPath, int page, int pages);

private:
    void fillPages(const QVector<ChartPrintRow>& rows, const QString& yearText,
                   const std::function<void(office::Worksheet&)>& pageDone);

    office::Application& m_application;
};

} // namespace qm::accounts
