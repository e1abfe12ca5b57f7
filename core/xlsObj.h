#pragma once

// One spreadsheet application and one open workbook behind the six operations that the windows
// printing a fixed form use: open a template, write named cells of named sheets, print or
// preview a sheet, close. Failures reach the caller as OfficeError; the wrapper shows nothing.

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace qm::office {
class Application;
class Range;
class Workbook;
} // namespace qm::office

namespace qm::core {

class xlsObj {
public:
    xlsObj();  // the office starts if it isn't running
    ~xlsObj(); // ends this wrapper's use of the office; a workbook still open is closed unsaved
    xlsObj(const xlsObj&) = delete;
    xlsObj& operator=(const xlsObj&) = delete;

    // Opens the workbook read-only. Always answers false: callers don't read it as success.
    bool OpenBook(const QString& BookName);
    // Closes the open workbook without a question; the file is never changed.
    void CloseBook();
    // Writes NewValue (text) into cell iCol + irow ("B" and 3: B3); IsLine draws a box around it.
    void Cells(const QString& sheetName, int irow, const QString& iCol, const QString& NewValue, bool IsLine);
    // The cell's value, read before IsLine draws the box.
    QVariant cellValue(const QString& sheetName, int irow, const QString& iCol, bool IsLine);
    // Shows hidden rows ("5", "5:9") when isRowOrColumns, otherwise hidden columns ("C", "C:E").
    void ShowRow(const QString& sheetName, bool isRowOrColumns, const QString& FanWen);
    // The sheet's preview (waits until it is closed) or one print job on the default printer.
    void PrintSheets(const QString& sheetName, bool IsPreview);

private:
    office::Workbook& book() const;
    office::Range cell(const QString& sheetName, int irow, const QString& iCol) const;

    std::unique_ptr<office::Application> m_application;
    std::unique_ptr<office::Workbook> m_book;
};

} // namespace qm::core
