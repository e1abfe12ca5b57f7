#pragma once

#include "common/lists/ReferencedRecords.h"
#include "common/lists/StoreResult.h"
#include "core/PeriodGuard.h"
#include "platform/db/ReadStamp.h"
#include "platform/db/Statement.h"
#include "vouchers/common/VoucherDraft.h"
#include "vouchers/common/VoucherMonth.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>
#include <utility>

namespace qm::db {
class Connection;
class RowSet;
} // namespace qm::db

namespace qm::vouchers {

// The refusals of a writer, each in the words of the window that writes.
struct WriterMessages {
    core::PeriodMessages period;
    QString laterDateLead; // then the later voucher's date
    QString laterDateTail;
    QString unbalanced;
    QString noLines;
    QString audited; // an edited voucher audited meanwhile
    QString posted;  // an edited voucher posted meanwhile
    QString gone;    // an edited voucher deleted meanwhile
    QString moved;   // an edited voucher changed otherwise since the window read it, or a voucher
                     // appended to that is no longer as the window wrote it
    // A merged line whose amounts netted to 0 while its quantity did not: %1 its number, %2 its
    // account, %3 its summary, %4 the quantity left.
    QString quantityLeft = QStringLiteral("第 %1 行分录（%2 %3）合并后金额为 0，数量仍为 %4，不能合并！");

    static const WriterMessages& entry();
};

// What a write did: refused (nothing written), or done with the voucher's key, number and date (a
// new voucher that fills a numbering gap takes the date of the voucher after the gap).
struct WriteResult {
    common::StoreResult result;
    int autoNum = 0;
    int cerID = 0;
    QDate cerDate;
    // The voucher as this write left it (VoucherAsRead), stamped in its transaction by append and
    // by TemplateVoucher::add; empty otherwise. The next append to it compares it.
    db::ReadStamp stamp;

    bool written() const { return result.ok; }
};

// A line added to a stored voucher, with the unit price as its caller read it: merging compares
// that number, unrounded, with the stored line's.
struct AppendedLine {
    VoucherLineDraft line;
    core::UnitPrice mergePrice;
};

// Lines added to a stored voucher and the attachments that come with them. With `merge` a line
// goes into the first line of the same account, summary and unit price (the lines added before
// it included) and nets against it; otherwise, and when none matches, it is numbered after the
// last line.
struct VoucherAppend {
    int Enclosure = 0;
    bool merge = false;
    std::vector<AppendedLine> lines;
};

// The one writer of vouchers: voucher entry, templates, automatic, document and asset vouchers
// all save through it. A new voucher is checked against the period control and the dates already
// used in its month, takes the first free number of its month and the next key, and is written
// with its lines in one transaction under the write lock, so that two workstations saving at the
// same moment never share a number. A voucher whose debits and credits differ is refused. The
// lines' amounts are money (whole fen; nothing beyond the range of an amount can be handed over),
// their totals are exact, and a total beyond the range is refused too.
//
// Database failures throw DbError with everything rolled back. A caller that wraps the writer in
// a transaction of its own takes that one with Transaction::WriteLock.
class VoucherWriter {
public:
    explicit VoucherWriter(db::Connection& connection, WriterMessages messages = WriterMessages::entry())
        : m_connection(connection), m_messages(std::move(messages))
    {
    }

    WriteResult add(const VoucherDraft& draft);
    // Rewrites the header and lines of voucher `autoNum`, keeping its number; the draft's maker
    // (the user who saves the edit) becomes the voucher's maker. `read` is the voucher as the
    // window read it (VoucherAsRead): refused, with nothing changed, when the voucher was audited,
    // posted, deleted or changed in any other way since. Lines that did not change keep their
    // bank reconciliation mark; a draft line records the inquiry on its draft only when the
    // voucher did not name that draft before.
    WriteResult edit(int autoNum, const VoucherDraft& draft, const db::ReadStamp& read);
    // Adds lines to voucher `autoNum` in one locked transaction: refused when the voucher is no
    // longer `written` (VoucherAsRead, as the window's last write left it: audited, posted,
    // deleted, changed, or its key taken by another voucher since), when its month is closed, or
    // when its debits and credits would differ afterwards. The result names the voucher as
    // stored, with its stamp as this append left it.
    WriteResult append(int autoNum, const VoucherAppend& more, const db::ReadStamp& written);
    // What append() would refuse for its lines merged into voucher `autoNum` as it stands now
    // (none left, a line netted to no amount that keeps a quantity, debits and credits that
    // differ), known before the window asks for the lines' items; append() judges again under
    // the lock.
    common::StoreResult appendedLinesRefusal(int autoNum, const VoucherAppend& more);

    // Whether a new voucher may be dated `date`: refused when a voucher of its month is dated later.
    common::StoreResult laterDateCheck(const QDate& date);
    // Whether a new voucher dated `date` passes the period control and the later vouchers of its
    // month; add() asks the same again under the lock.
    common::StoreResult dateCheck(const QDate& date);

    // The first free number of `month` as stored, and the date of the voucher after the gap when
    // it fills one.
    struct FreeNumber {
        int cerID = 1;
        std::optional<QDate> adoptedDate;
    };
    FreeNumber freeNumberOfMonth(const VoucherMonth& month);

private:
    // What a new voucher dated `date` is judged and numbered by: the period control, the latest
    // date of its month after it, the count and the largest of the month's numbers, and the
    // largest voucher key.
    struct Numbering {
        core::PeriodRow period;
        std::optional<QDate> later;
        int numbered = 0;
        int largest = 0;
        int maxAutoNum = 0;
    };
    // `also`: a one-row statement whose columns the read returns beside its own.
    static db::Statement numberingRead(const QDate& date, const std::optional<db::Statement>& also = std::nullopt);
    static Numbering numberingOf(const db::RowSet& rs, const QDate& date);
    Numbering numberingFor(const QDate& date);
    common::StoreResult laterDateCheck(const Numbering& numbering) const;
    common::StoreResult dateCheck(const QDate& date, const Numbering& numbering) const;
    FreeNumber freeNumberOfMonth(const VoucherMonth& month, const Numbering& numbering);

    // A stored line with a reconciliation mark: what identifies it, and the mark.
    struct ReconciledLine {
        QVariantList key;
        QVariant mark;
    };

    // A stored line as merging sees it.
    struct StoredLine {
        int rowsCount = 0;
        QString code;
        QString summary;
        core::UnitPrice price;
        core::Money debit;
        core::Money credit;
        core::Quantity debitQuantity;
        core::Quantity creditQuantity;
        bool changed = false;
        std::optional<VoucherLineDraft> added; // a line of this append, written at the end

        // A stored line that merging netted to no amount on either side.
        bool netToZero() const { return changed && debit.isZero() && credit.isZero(); }
        // The quantity such a line still carries, debits less credits.
        core::Quantity quantityLeft() const { return debitQuantity - creditQuantity; }
        // A line netted to nothing, its quantities too: it leaves the voucher.
        bool emptied() const { return netToZero() && quantityLeft().isZero(); }
    };

    common::StoreResult draftCheck(const VoucherDraft& draft) const;
    // Under the lock: every record the lines name (account, project, warehouse, cash-flow name,
    // each dimension's item, draft) is still there, so that a delete elsewhere, which looks for
    // the use under the same lock, and this write never pass each other; refused naming the first
    // one gone. Throws DbError for a dimension the set does not have.
    common::StoreResult referencesRefusal(const std::vector<VoucherLineDraft>& lines);
    // The records the lines name, for a write that asks after them in a statement of its own.
    common::ReferencedRecords namedBy(const std::vector<VoucherLineDraft>& lines);
    // Why voucher `autoNum` can't be changed now: deleted, posted or audited; none while it can.
    std::optional<QString> stateRefusal(int autoNum);
    // Under the lock: voucher `autoNum` is still as `read` (VoucherAsRead); refused otherwise.
    common::StoreResult asRead(int autoNum, const db::ReadStamp& read);
    // The refusal of a voucher that could not be claimed for a change.
    common::StoreResult claimRefusal(int autoNum);
    QVector<StoredLine> storedLines(int autoNum);
    // The voucher's stored lines with `more` merged in or numbered after them, as append() writes them.
    QVector<StoredLine> mergedLines(int autoNum, const VoucherAppend& more);
    // Why the lines of an append can't be written: a line netted to no amount that still carries
    // a quantity, none left, or debits and credits that differ.
    common::StoreResult appendedRefusal(const QVector<StoredLine>& lines) const;
    static void mergeInto(StoredLine& target, const VoucherLineDraft& line);
    // The lines of an append that go in as new lines, in their order.
    static std::vector<VoucherLineDraft> addedLines(const QVector<StoredLine>& lines);
    void writeAppended(int autoNum, const QVector<StoredLine>& lines);
    // `storedDrafts`: on an edit, the draft numbers the voucher named before; nothing on an add.
    // `header`: the insert of a new voucher's header (statement and values), written before the
    // lines and with them where the engine allows. The last of the writes is left to the caller,
    // to go with its commit or at once (Connection::executeTogether).
    [[nodiscard]] db::Statements writeLines(int autoNum, const VoucherDraft& draft, const QVector<ReconciledLine>& reconciled,
                                            std::optional<QStringList> storedDrafts,
                                            const std::optional<db::Statement>& header = std::nullopt);
    QVector<ReconciledLine> reconciledLines(int autoNum);
    QStringList storedDraftNumbers(int autoNum);
    void recordDraftInquiry(const VoucherLineDraft& line);

    db::Connection& m_connection;
    WriterMessages m_messages;
};

} // namespace qm::vouchers
