#pragma once

#include "core/PeriodGuard.h"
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
}

namespace qm::vouchers {

// The refusals of a writer, each in the words of the window that writes.
struct WriterMessages {
    core::PeriodMessages period;
    QString laterDateLead;       // then the later voucher's date
    QString laterDateTail;
    QString unbalanced;
    QString noLines;
    QString audited;             // an edited voucher audited meanwhile
    QString posted;              // an edited voucher posted meanwhile
    QString gone;                // an edited voucher deleted meanwhile

    static const WriterMessages& entry();
};

// What a write did: a refusal (nothing written), or the voucher's key, number and date (a new
// voucher that fills a numbering gap takes the date of the voucher after the gap).
struct WriteResult {
    std::optional<QString> refusal;
    int autoNum = 0;
    int cerID = 0;
    QDate cerDate;

    bool written() const { return !refusal; }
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
    // (the user who saves the edit) becomes the voucher's maker. Refused when the voucher was
    // audited, posted or deleted since it was read. Lines that did not change keep their bank
    // reconciliation mark; a draft line records the inquiry on its draft only when the voucher
    // did not name that draft before.
    WriteResult edit(int autoNum, const VoucherDraft& draft);

    // The numbering walk over the month's numbered vouchers (ascending numbers): the first free
    // number, and the date of the voucher after the gap when it fills one.
    struct FreeNumber {
        int cerID = 1;
        std::optional<QDate> adoptedDate;
    };
    // Why a new voucher dated `date` would be refused by the period control or a later voucher
    // of its month; add() asks the same again under the lock.
    std::optional<QString> dateRefusal(const QDate& date);

    static FreeNumber firstFreeNumber(const QVector<std::pair<int, QDate>>& numbered);
    // The walk over the numbered vouchers of `month` as stored.
    FreeNumber freeNumberOfMonth(const VoucherMonth& month);

private:
    // A stored line with a reconciliation mark: what identifies it, and the mark.
    struct ReconciledLine {
        QVariantList key;
        QVariant mark;
    };

    std::optional<QString> draftRefusal(const VoucherDraft& draft) const;
    std::optional<QString> laterDateRefusal(const QDate& date);
    // `storedDrafts`: on an edit, the draft numbers the voucher named before; nothing on an add.
    void writeLines(int autoNum, const VoucherDraft& draft, const QVector<ReconciledLine>& reconciled,
                    std::optional<QStringList> storedDrafts);
    QVector<ReconciledLine> reconciledLines(int autoNum);
    QStringList storedDraftNumbers(int autoNum);
    void recordDraftInquiry(const VoucherLineDraft& line);

    db::Connection& m_connection;
    WriterMessages m_messages;
};

} // namespace qm::vouchers
