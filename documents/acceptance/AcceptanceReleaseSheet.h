#pragma once

// The acceptance-bill sheets of the template workbook ChenDuiSJ that list bills four a page in
// rows 6 to 9: the delivery sheet of transferred bills ("承兑出库单", the user's name in F11 of
// every page) and, for the receipt entry, the intake sheet. Each filled page is handed on (the
// preview, or a test reading it back); the workbook is opened read-only and never saved.

#include "core/Money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace qm::office {
class Worksheet;
} // namespace qm::office

namespace qm::documents {

// One bill as the delivery sheet shows it, the cells B to F.
struct ReleaseSheetLine {
    QDate issued;
    QDate due;
    QString piaoHao;
    QString endorser;
    core::Money amount;
};

class AcceptanceReleaseSheet {
public:
    static const QString kWorkbook; // "ChenDuiSJ"
    static const QString kSheet;    // "承兑出库单"
    static constexpr int kFirstRow = 6;
    static constexpr int kLinesPerPage = 4;

    using PageDone = std::function<void(office::Worksheet& sheet)>;

    static int pageCount(int lines);
    // Fills the pages one after another; no lines, no page.
    static void fill(const QVector<ReleaseSheetLine>& lines, const QString& receiver, const QString& user,
                     const PageDone& pageDone);
    // Rows of cells from column A, four a page from row 6 of `sheet`; the rows of the last page
    // below its last line are emptied. `pageDone` follows each page.
    static void fillPages(office::Worksheet& sheet, const QVector<QStringList>& rows, int columns, const PageDone& pageDone);
};

} // namespace qm::documents
