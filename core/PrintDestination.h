#pragma once

// Where a printout goes, decided once before its first page: the program's printer, or one PDF
// file when no printer is installed or printing to a file was chosen in the printer setup (the
// file named there, or one the user names now). Every printout of the system goes out this way.

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace qm::office {
class Worksheet;
} // namespace qm::office

namespace qm::core {

class PrintDestination {
public:
    // The destination of a printout; nothing when the user cancels naming the PDF file.
    // `proposedName` is the file name offered ("记账凭证.pdf").
    static std::optional<PrintDestination> choose(const QString& proposedName, QWidget* parent = nullptr);
    // A whole printout: the destination chosen, `work` putting its pages out under the wait
    // cursor, then finished. An office or database failure is shown; the result says whether the
    // printout went out (not when the user cancelled naming the file).
    static bool print(const QString& proposedName, QWidget* parent, const std::function<void(PrintDestination&)>& work);
    // Straight into `pdfFile`, asking nothing.
    static PrintDestination pdf(const QString& pdfFile);

    PrintDestination(PrintDestination&&) noexcept;
    PrintDestination& operator=(PrintDestination&&) noexcept;
    ~PrintDestination();

    bool toPdf() const { return !m_pdfFile.isEmpty(); }
    const QString& pdfFile() const { return m_pdfFile; }

    // One print job of the sheet: on paper, or its pages added to the PDF. Throws OfficeError.
    void put(const office::Worksheet& sheet);
    // Ends the printout: the PDF file is written from the pages put out and the user is told
    // where it is. Throws OfficeError when the file can't be written; nothing put out writes
    // nothing.
    void finish(QWidget* parent = nullptr);

private:
    explicit PrintDestination(QString pdfFile);

    QString m_printer;
    QString m_pdfFile;
    std::unique_ptr<QTemporaryDir> m_pages;
    int m_pageCount = 0;
};

} // namespace qm::core
