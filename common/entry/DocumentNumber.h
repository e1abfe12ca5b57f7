#pragma once

// Document numbers: the pattern a bill type's six numbering signs give for a date (BHfd), and the
// serial of a new document. One format across the system: documents, the bill-type editor's
// sample number and the statistical sheets.

#include "common/lists/StoreResult.h"

#include <QDate>
#include <QString>

#include <array>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::common {

using NumberSigns = std::array<QString, 6>; // prefix, then five segments

// The table whose numbers a serial counts: names written in the program, never outside text.
struct NumberedTable {
    QString table;
    QString typeColumn;
    QString numberColumn;
};

struct NumberPattern {
    QString text;  // the whole pattern, serial field included
    QString head;  // before the first "000"
    int width = 0; // the serial field's length; 0 without a serial field
    bool hasSerial() const { return width > 0; }
};

class DocumentNumber {
public:
    static constexpr int kMaxSerial = 32767;

    // The pattern of `signs` for `date`; empties, in `signs`, every sign after the serial sign.
    // The prefix is trimmed and raised; date signs know yyyy yy mm m dd d in either case, every
    // other character stands for itself; the serial sign is taken as stored.
    static QString BHfd(const QDate& date, NumberSigns& signs);
    static NumberPattern pattern(const QDate& date, NumberSigns signs);
    // The sample number the bill-type editor shows: the pattern for today.
    static QString preview(NumberSigns& signs, const QDate& today = QDate::currentDate());
    static bool hasSerialField(const QString& pattern);
    // A date sign applied to a date.
    static QString formatDate(const QDate& date, const QString& sign);

    // The number of a new record of type `billType` numbered by `signs` in `table`, dated `date`:
    // the highest serial among the stored numbers made of the head and digits only, plus 1, padded
    // to the width (a wider serial keeps its digits). Run it inside the save's write-locked
    // transaction; the table's unique (type, number) backs it. Refused when the pattern has no
    // serial field or the serials of its head are used up.
    static StoreValue<QString> next(db::Connection& connection, const NumberedTable& table, const QString& billType,
                                    const NumberSigns& signs, const QDate& date);
};

} // namespace qm::common
