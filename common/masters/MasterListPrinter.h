#pragma once

#include "core/ListSheetPrinter.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QWidget;

namespace qm::office {
class Application;
class Worksheet;
} // namespace qm::office

namespace qm::common {

// One entry of a printed master-data list: its cells from column A on (item tables: number in A,
// name in C; partners: code, name and mnemonic in A to C).
struct MasterListLine {
    QStringList cells;
};

// The printed master-data lists (item tables, partners): the sheet "基础信息表" of the report
// template, the title in A1, 37 entries a page in rows 4 to 40 (columns A to C) and the page line
// in A42.
class MasterListPrinter {
public:
    static const QString kSheet; // "基础信息表"
    static constexpr int kLinesPerPage = 37;
    static constexpr int kColumns = 3;

    explicit MasterListPrinter(office::Application& application) : m_printer(application) {}

    static core::ListSheet listSheet(const QString& title, const QVector<MasterListLine>& lines);
    static int pageCount(int lines);

    // Fills each page and hands it to `pageDone` (the preview or the printer, or a test reading it
    // back).
    void fillPages(const QString& title, const QVector<MasterListLine>& lines,
                   const std::function<void(office::Worksheet&)>& pageDone);

private:
    core::ListSheetPrinter m_printer;
};

enum class ListOutput { Preview, Printer };

// Shows the list page by page in the print preview, or prints it where printouts go
// (ListSheetPrinter::print); an office failure is shown to the user. An empty list shows no page.
void printMasterList(const QString& title, const QVector<MasterListLine>& lines, ListOutput output = ListOutput::Preview,
                     QWidget* parent = nullptr);

} // namespace qm::common
