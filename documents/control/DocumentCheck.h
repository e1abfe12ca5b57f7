#pragma once

#include "documents/control/DocumentLines.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::documents {

// What the check of a document reads besides its lines: the header values the template asks for,
// the rows of the header dimension grid (name, chosen item) and the dates.
struct DocumentCheckHeader {
    bool basis = false;
    QString basisNumber;
    bool warehouse = false;
    QString warehouseName;
    bool partner = false;
    QString partnerName;
    QVector<std::pair<QString, QString>> dimensionRows;
    QDate date;
    QDate workDate;
};

// The first reason why a document may not be saved: its message and the title of its box.
struct DocumentCheckFailure {
    QString text;
    QString title;
};

// Whether a document is complete and consistent enough to be saved: the header first, then each
// line with all its checks before the next line, then the lines' presence and the date's month.
// It reads the records only, never the grid.
class DocumentCheck {
public:
    static std::optional<DocumentCheckFailure> run(const DocumentCheckHeader& header, const DocumentLines& lines);
    // Line `n`'s first failed check.
    static std::optional<DocumentCheckFailure> line(int n, const DocumentLine& line);
    // The amount differs from (price + bonus price) × (quantity + gain/loss) by more than a fen,
    // where both sums are non-zero.
    static bool amountDisagrees(const DocumentLine& line);
};

} // namespace qm::documents
