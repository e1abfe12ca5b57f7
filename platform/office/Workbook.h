#pragma once

#include "platform/office/Worksheet.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace qm::office {

namespace detail {
struct WorkbookData;
} // namespace detail

// An open spreadsheet document. Copies share the document; once it is closed every copy, and
// every sheet and range taken from it, throws OfficeError instead of working.
class Workbook {
public:
    explicit Workbook(std::shared_ptr<detail::WorkbookData> data);

    int worksheetCount() const;
    Worksheet worksheet(int index) const;           // counted from 1; kSubscriptOutOfRange outside
    Worksheet worksheet(const QString& name) const; // kSubscriptOutOfRange for a name it lacks
    // Every sheet's name in the sheets' order, asked of the office at once.
    QStringList worksheetNames() const;

    // False once something changed since the workbook was opened or saved.
    bool saved() const;
    // True closes the workbook later without a question about unsaved changes.
    void setSaved(bool saved);
    void calculate();

    // Removes the sheet of exactly that name; kSubscriptOutOfRange when there is none.
    void removeWorksheet(const QString& name);
    // A new empty sheet, in front of `before` or behind the last sheet.
    Worksheet addWorksheet(const QString& name);
    Worksheet addWorksheet(const QString& name, const Worksheet& before);

    // Saves a copy in the format the name's ending asks for (.xls, .xlt, .xlsx, .ods, in any
    // letter case) and makes that file the workbook's own; kPermissionDenied when the file can't
    // be written.
    void saveAs(const QString& path);
    // Writes a copy in the format the name's ending asks for; the workbook stays as it was, its
    // own file (if any) unchanged.
    void saveCopyAs(const QString& path) const;
    // The workbook's own file: the one it was opened for editing from or saved as; empty for a
    // workbook opened read-only or never saved.
    QString path() const;
    // The name the office's window shows: a workbook opened read-only shows its file's name, not
    // that of the untitled copy it works on.
    QString title() const;
    void setTitle(const QString& title);
    // Stores the workbook into its own file in the format it has there; a workbook opened
    // read-only or never saved has none (kApplicationDefined).
    void save();
    void exportPdf(const QString& path) const;
    // The print preview of every sheet: the active sheet's preview in an office window when one
    // can be shown, otherwise all the pages as one PDF file opened with the desktop's viewer.
    void printPreview() const;
    // Makes the workbook's window the office's active one; where it is shown in an office window,
    // that window comes in front of the desktop's other windows, the program's among them, with
    // the focus, so that the user works in it while the program waits.
    void bringToFront();
    // Closes the workbook; with saveChanges it is first stored into its own file, which a
    // workbook opened read-only or never saved doesn't have.
    void close(bool saveChanges = false);
    bool isOpen() const;

    const std::shared_ptr<detail::WorkbookData>& data() const { return d; }

private:
    Worksheet addWorksheet(const QString& name, int position);

    std::shared_ptr<detail::WorkbookData> d;
};

} // namespace qm::office
