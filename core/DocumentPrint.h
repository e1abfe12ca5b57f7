#pragma once

// Puts one settlement document on paper through the sheet "单据" of the template danju, six
// lines a page; each page is shown in the preview, then printed. Failures are shown to the user.

#include "core/DocumentPrintSource.h"

#include <QDate>
#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::core {

// What the document forms hand over: the document by its key and bill type, its number and date
// as their list shows them (for the messages) and the title their control shows.
struct DocumentToPrint {
    DocumentKey key;
    QString docNo;
    QDate docDate;
    QString title;
};

void PrintDocuments(const DocumentToPrint& document, bool allPages, int fromPage, int toPage);
void PrintDocuments(db::Connection& connection, const DocumentToPrint& document, bool allPages, int fromPage, int toPage);

} // namespace qm::core
