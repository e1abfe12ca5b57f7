#pragma once

#include "platform/office/Range.h"

#include <QString>

#include <memory>

namespace qm::office {

class Workbook;

namespace detail {
struct SheetData;
} // namespace detail

// One sheet of a workbook.
class Worksheet {
public:
    explicit Worksheet(std::shared_ptr<detail::SheetData> data);

    QString name() const;
    void setName(const QString& name);
    int index() const; // its position in the workbook, from 1
    Workbook workbook() const;
    void activate();

    Range cells(int row, int column) const; // from 1
    Range range(int firstRow, int firstColumn, int lastRow, int lastColumn) const;
    Range range(const QString& reference) const; // "B3", "A4:H20", "5:9", "C:E"
    Range rows(int row) const;
    Range rows(const QString& reference) const;    // "5", "5:9"
    Range columns(const QString& reference) const; // "C", "C:E"
    // The block from the first to the last cell holding a value, a formula or a format.
    Range usedRange() const;
    // The formulas (texts and values as written) from A1 to the used block's last cell.
    QVector<QStringList> usedFormulas() const;

    // Copies the sheet in front of `before`, a sheet of this workbook or of another one, and
    // returns the copy; in its own workbook the copy is named "name (2)", as Excel does. Into
    // another workbook the copy takes its page style along, unless it is only to be read (its
    // cells, for the formulas of other sheets) and left with the target's default page.
    enum class PageStyle { Carried, Left };
    Worksheet copyBefore(const Worksheet& before, PageStyle style = PageStyle::Carried) const;
    // Copies the sheet behind the last sheet of its workbook, named as copyBefore names it.
    Worksheet copyToEnd() const;
    // Moves the sheet in front of `before`, or behind the last sheet.
    void moveBefore(const Worksheet& before);
    void moveToEnd();
    // Removes the sheet from its workbook; this handle then refuses further work.
    void remove();

    // One print job of this sheet on `printer`, the office's default printer when empty (or
    // into the session's print folder); OfficeError when there is no printer.
    void printOut(const QString& printer = {}) const;
    // The sheet's print preview: an office window when one can be shown, otherwise the pages as
    // a PDF file opened with the desktop's viewer.
    void printPreview() const;
    void exportPdf(const QString& path) const;

    const std::shared_ptr<detail::SheetData>& data() const { return d; }

private:
    void showToWatcher() const;

    std::shared_ptr<detail::SheetData> d;
};

} // namespace qm::office
