/*
 * Drives a spreadsheet application through one workbook at a time. The methods for cells, rows,
 * columns and printing go through book(), which throws while no workbook is open, so OpenBook has
 * to come first. Worksheets are looked up by name on each call and not kept.
 */
#include "core/xlsObj.h"

#include "platform/office/Application.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Workbook.h"

namespace qm::core {

xlsObj::xlsObj() : m_application(std::make_unique<office::Application>())
{
}

xlsObj::~xlsObj()
{
    // A destructor is noexcept by default, so an OfficeError that left it would end the program.
    try {
        m_application->quit();
    } catch (const office::OfficeError&) {
        // the office has gone, and the workbooks with it
    }
}

bool xlsObj::OpenBook(const QString& BookName)
{
    // If opening throws, the assignment doesn't happen and m_book keeps what it held.
    m_book = std::make_unique<office::Workbook>(m_application->openWorkbook(BookName));
    return false;
}

void xlsObj::CloseBook()
{
    office::Workbook& workbook = book();
    // Must precede close(): a workbook marked as saved has no changes to ask about.
    workbook.setSaved(true);
    workbook.close();
    // Reached only when close() didn't throw; from here book() throws until the next OpenBook.
    m_book.reset();
}

office::Workbook& xlsObj::book() const
{
    if (!m_book)
        throw office::OfficeError(office::OfficeError::kApplicationDefined, QStringLiteral("没有打开的工作簿"));
    return *m_book;
}

office::Range xlsObj::cell(const QString& sheetName, int irow, const QString& iCol) const
{
    return book().worksheet(sheetName).range(iCol + QString::number(irow));
}

void xlsObj::Cells(const QString& sheetName, int irow, const QString& iCol, const QString& NewValue, bool IsLine)
{
    office::Range target = cell(sheetName, irow, iCol);
    target.setValue(NewValue);
    if (IsLine)
        target.setBorders(office::LineStyle::Continuous);
}

QVariant xlsObj::cellValue(const QString& sheetName, int irow, const QString& iCol, bool IsLine)
{
    office::Range target = cell(sheetName, irow, iCol);
    QVariant value = target.value();
    if (IsLine)
        target.setBorders(office::LineStyle::Continuous);
    return value;
}

void xlsObj::ShowRow(const QString& sheetName, bool isRowOrColumns, const QString& FanWen)
{
    const office::Worksheet sheet = book().worksheet(sheetName);
    (isRowOrColumns ? sheet.rows(FanWen) : sheet.columns(FanWen)).setHidden(false);
}

void xlsObj::PrintSheets(const QString& sheetName, bool IsPreview)
{
    const office::Worksheet sheet = book().worksheet(sheetName);
    if (IsPreview)
        sheet.printPreview();
    else
        sheet.printOut();
}

} // namespace qm::core
