#pragma once

// A computed template as a voucher: the checks before a write and the write itself through the
// voucher writer, either as a new voucher of the working month or appended to the voucher that
// the fill-in window wrote last.

#include "common/lists/StoreResult.h"
#include "core/Money.h"
#include "vouchers/common/VoucherWriter.h"
#include "vouchers/sheet/LineItemQuestions.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

class TemplateGrid;
class VoucherPickers;

// One grid line of a computed template: its texts and the figures its cells keep.
struct FilledLine {
    int gridRow = 0;
    QString summary;
    QString code;
    QString dir;
    core::Money amount;
    QString quantityFlag;
    core::Quantity quantity;
    core::UnitPrice price;
    // The items its account demands, as asked before the write.
    LineItems items = {};

    bool debit() const { return dir == u"借"; }
    bool quantityLine() const;
    bool written() const { return !amount.isZero(); }
};

std::vector<FilledLine> filledLines(const TemplateGrid& grid);

class TemplateVoucher {
public:
    explicit TemplateVoucher(db::Connection& connection) : m_connection(connection) {}

    // The refusals of the lines themselves: no line, or a line without summary or account.
    static common::StoreResult linesRefusal(const TemplateGrid& grid);
    // Refused when the date does not lie in the working month.
    static common::StoreResult monthRefusal(const QDate& date, const QDate& workDate);

    // The checks of a new voucher that need the database: the period, the working month, a later
    // voucher of the month. The writer repeats them under its lock.
    common::StoreResult newVoucherRefusal(const QDate& date, const QDate& workDate);

    // A new voucher; `uniformSummary`, when not empty, is every line's summary. The result carries
    // the voucher's stamp as written, for a later append.
    WriteResult add(const std::vector<FilledLine>& lines, const QDate& date, int enclosure, const QString& uniformSummary,
                    const QString& maker);
    // The lines appended to voucher `autoNum` (number `cerID`, for the messages), refused unless it
    // is still as `written` (the stamp of the result of the last add or append to it).
    WriteResult append(int autoNum, int cerID, const db::ReadStamp& written, const std::vector<FilledLine>& lines, int enclosure,
                       bool merge);
    // What that append would refuse for its lines as the voucher stands now (none left after
    // merging, a line netted to no amount that keeps a quantity, debits and credits that differ),
    // asked before the lines' items are.
    common::StoreResult appendRefusal(int autoNum, int cerID, const std::vector<FilledLine>& lines, bool merge);

    static WriterMessages messages(int cerID = 0);

    // The project, warehouse, cash-flow item and dimension items that the accounts of the written
    // lines demand, asked line by line in the order voucher entry asks them. A line left without
    // one (or on a draft account, whose draft a template can't give) refuses the run with the
    // audit's message for that line, before anything is written.
    common::StoreResult askItems(std::vector<FilledLine>& lines, VoucherPickers& pickers);

private:
    static VoucherLineDraft draftOf(const FilledLine& line, const QString& summary);
    static VoucherAppend appendOf(const std::vector<FilledLine>& lines, int enclosure, bool merge);

    db::Connection& m_connection;
};

} // namespace qm::vouchers
