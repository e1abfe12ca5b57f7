#pragma once

// The data work of the document-voucher window: the three listings, the checks before a voucher
// is written, the generation through the voucher writer with the marks of its sources, and the
// claims on staged rows of the outside data source.
//
// One generation commits the account set first, in one write-locked transaction in which the
// writer nests: the voucher, the marks in the account set and, for the settlement source, one
// claim per outside staged row. The outside marks follow in one outside transaction, after which
// the claims read applied. When that fails the voucher stands; unapplied claims are replayed
// before the settlement source is listed again, and claimed rows are never listed.

#include "common/lists/StoreResult.h"
#include "documents/docvouchers/ProposedVoucher.h"

#include <QDate>
#include <QSet>
#include <QString>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

// Who generates, and the set's values the voucher and the marks need.
struct GenerationContext {
    QString maker;             // the user stamp written as ZhiDan
    QString userName;          // gUserName: whose staged rows and receipts are taken
    QDate workDate;            // gWorkDate: the business date; its year is the set's year
    QString setName;           // gZT
    bool confirmedOnly = true; // gSJQRsk: only confirmed receipts become voucher lines
};

// The outside data source of the settlement source, with what identifies it in the claims.
struct OutsideLink {
    db::Connection* connection = nullptr;
    QString identity;
};

struct GenerationResult {
    common::StoreResult result;    // refused: nothing written
    std::optional<int> markedLine; // the first unresolved line when that refused
    int autoNum = 0;
    int cerID = 0;
    QDate cerDate;               // the date written, a gap's adopted date included
    bool outsidePending = false; // written; the outside marks wait for a replay

    bool written() const { return result.ok; }
};

class DocumentVoucherStore {
public:
    static const QString kNothingToImport; // "无数据可导入或数据条目小于二!"
    static const QString kFailed;          // "生成凭证没有成功!"
    static const QString kSourceChanged;   // "来源数据已改变，请重新选择"
    static const QString kOutsidePending;  // "凭证已生成，外部数据标记未完成，下次打开时自动补做!"
    // "收据 [" number "] 只剩一条分录,不能生成凭证!"
    static QString halfReceiptText(const QString& number);
    // "收据 [" number "] 已改变，请重新选择"
    static QString receiptChangedText(const QString& number);

    explicit DocumentVoucherStore(db::Connection& set) : m_set(set) {}

    // The user's waiting staged rows of `staging` (the outside source or the set itself),
    // resolved; rows claimed in `claimed` are left out.
    ProposedVoucher listStaged(DocumentSource source, db::Connection& staging, const QString& userName,
                               const QSet<int>& claimed = {});
    // The user's receipts and refunds not yet vouchered, two lines each.
    ProposedVoucher listReceipts(const QString& userName, bool confirmedOnly);

    // The staged IDs of `identity` claimed by a voucher of this set.
    QSet<int> claimedIds(const QString& identity);
    // Applies the unapplied claims of `identity` to the outside source, one voucher at a time;
    // returns how many vouchers' marks were applied. Throws DbError when the outside source fails.
    int replayClaims(const OutsideLink& outside, const QString& setName);

    // The checks of the lines before anything is read: at least two lines, none marked, no line
    // with both sides, no receipt with one of its two lines removed. Quantities of the side
    // without an amount are emptied.
    common::StoreResult checkLines(ProposedVoucher& voucher, std::optional<int>& markedLine) const;
    // Writes the voucher of `voucher` dated `date` and marks its sources.
    GenerationResult generate(ProposedVoucher& voucher, const QDate& date, const GenerationContext& context,
                              const OutsideLink& outside = {});

private:
    struct Claimed {
        int stagedId;
        QString category;
        QString list;
    };
    // The marks of the voucher's source rows, in its transaction; refused (kSourceChanged, or the
    // receipt's receiptChangedText) when a row no longer qualifies, which rolls everything back.
    common::StoreResult markInventory(const ProposedVoucher& voucher, const GenerationContext& context, const QString& reference);
    // The user's receipts not yet vouchered (only the one numbered `only` when given), two lines each.
    ProposedVoucher receiptLines(const QString& userName, bool confirmedOnly, const QString& only = {});
    common::StoreResult markReceipts(const ProposedVoucher& voucher, const GenerationContext& context, const QString& reference);
    common::StoreResult claimSettlement(const ProposedVoucher& voucher, const GenerationContext& context,
                                        const OutsideLink& outside, int autoNum, const QString& reference);
    void applyClaims(const OutsideLink& outside, int autoNum, const QString& setName);

    db::Connection& m_set;
};

} // namespace qm::documents
