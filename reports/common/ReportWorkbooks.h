#pragma once

// What the generate and consolidation runs do alike with their workbooks: find a sheet by its
// exact name, put the report's sheets of the year and the month before in front as "上年" and
// "上月".

#include "platform/office/Workbook.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <map>
#include <optional>

namespace qm::office {
class Application;
} // namespace qm::office

namespace qm::reports {

class PeriodNames;

// The sheet of exactly that name, letter case included.
std::optional<office::Worksheet> sheetNamed(const office::Workbook& book, const QString& name);
// The same among the book's sheet `names`, as Workbook::worksheetNames() gave them.
std::optional<office::Worksheet> sheetNamed(const office::Workbook& book, const QStringList& names, const QString& name);

// Workbooks runs read from, each opened once while it is held (a book of templates, an earlier
// period's workbook, serves every report that names it) and closed at the end. Held over several
// runs, a workbook whose file changed since it was opened (saved by a run, edited) opens anew.
class OpenedBooks {
public:
    explicit OpenedBooks(office::Application& office) : m_office(office) {}
    ~OpenedBooks();
    OpenedBooks(const OpenedBooks&) = delete;
    OpenedBooks& operator=(const OpenedBooks&) = delete;

    office::Workbook open(const QString& path);
    // The sheet of exactly that name of the workbook at `path`, the book's sheet names read once
    // for its opening; nothing when it has none.
    std::optional<office::Worksheet> sheet(const QString& path, const QString& name);
    // The formulas of the used cells of that sheet (Worksheet::usedFormulas; none without the
    // sheet), read once for the book's opening: a book of templates is only read from.
    QVector<QStringList> usedFormulas(const QString& path, const QString& name);

private:
    // What tells a file's new content from the one opened.
    struct Stamp {
        qint64 size = 0;
        QDateTime modified;
        QDateTime changed;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const QString& path);
    static void close(office::Workbook& book);

    struct Opened {
        office::Workbook book;
        Stamp stamp;
        std::optional<QStringList> names;
        std::map<QString, QVector<QStringList>> formulas; // by sheet name
    };
    Opened& opened(const QString& path);
    office::Application& m_office;
    std::map<QString, Opened> m_books;
};

// Puts "上年" and then "上月" in front of the book's first sheet: the sheet `yearSheet` of the
// earlier year's file and `monthSheet` of the earlier month's (as `names` names them), or an
// empty sheet where the file or the sheet is missing, and for a year's date text. The earlier
// files are read through `opened`.
void addEarlierPeriods(OpenedBooks& opened, office::Workbook& book, const PeriodNames& names, const QString& yearSheet,
                       const QString& monthSheet);
void addEarlierPeriods(office::Application& office, office::Workbook& book, const PeriodNames& names, const QString& yearSheet,
                       const QString& monthSheet);

} // namespace qm::reports
