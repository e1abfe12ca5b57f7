#pragma once

#include <QString>
#include <QVector>

#include <functional>

namespace qm::office {
class Application;
class Worksheet;
}

namespace qm::accounts {

// One entry of a printed master-data list: its number (column A) and its name (column C).
struct MasterListLine {
    QString number;
    QString name;
};

// The printed master-data lists (item tables, partners): the sheet "基础信息表" of the report
// template, the title in A1, 37 entries a page in rows 4 to 40 and the page line in A42, each
// page shown in the print preview. The template is opened read-only and never saved.
class MasterListPrinter {
public:
    static const QString kSheet;   // "基础信息表"
    static constexpr int kLinesPerPage = 37;

    explicit MasterListPrinter(office::Application& application) : m_application(application) {}

    static int pageCount(int lines) { return (lines + kLinesPerPage - 1) / kLinesPerPage; }

    // Fills each page and hands it to `pageDone` (the preview, or a test reading it back).
    void fillPages(const QString& title, const QVector<MasterListLine>& lines,
                   const std::function<void(office::Worksheet&)>& pageDone);

private:
    office::Application& m_application;
};

// Previews the list page by page; an office failure is shown to the user. An empty list shows no
// page.
void printMasterList(const QString& title, const QVector<MasterListLine>& lines);

} // namespace qm::accounts
