#pragma once

// The cash receipts of the receipt entry: the number rule, and the writes of a receipt, each in
// one statement or one write-locked transaction that checks the receipt's state itself, so that
// nothing rests on the list as it was last loaded. A receipt paid with acceptance bills is stored
// with its batch, which the acceptance-bill writer numbers and writes.

#include "common/lists/StoreResult.h"
#include "core/Money.h"
#include "documents/acceptance/AcceptanceBill.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qm::db {
class Connection;
class ReadStamp;
} // namespace qm::db

namespace qm::documents {

// What the entry window holds of a receipt.
struct ReceiptRecord {
    QString number;          // PJHM
    QDate date;              // SDRQ
    int payer = 0;           // SDDW
    QString payerAccount;    // SDKM
    core::Money amount;      // JinE; the bills' total when the receipt has bills
    int transferPartner = 0; // ZFDW, 0 for none
    QString transferAccount; // ZFKM
    QString xiFu;
    QString note;
    int cashFlow = 0;       // XJLL
    bool noVoucher = false; // MKJS

    bool operator==(const ReceiptRecord&) const = default;
};

// The partners and the cash-flow name of a receipt as the window shows them, for a refusal that
// names one (empty: the refusal gives the key).
struct ReceiptShownNames {
    QString payer;
    QString transferPartner;
    QString cashFlow;
};

// Who registers or edits, and when.
struct ReceiptStamp {
    QString user;
    QDate businessDate;
};

class ReceiptStore {
public:
    static const QString kDeleteReleased; // "该收据的承兑汇票已出库,不允许删除!"
    static const QString kAmountHasBills; // "该收据已有承兑汇票,不允许修改金额!"
    static const QString kGone;           // "此收据已经被删除!"
    static const QString kNotVoided;      // "此收据的确认标记为空，未能作废!"

    explicit ReceiptStore(db::Connection& connection) : m_connection(connection) {}

    // A number shorter than `length` is padded with "0" on the left; a longer one is kept.
    static QString padNumber(const QString& number, int length);
    // The number after `number`: its value plus 1, padded; refused when `number` is no number.
    static common::StoreValue<QString> nextNumber(const QString& number, int length);
    // "此号码 [" + number + "] 已经存在!"
    static QString takenText(const QString& number);

    // Before the paper is printed: the number is free and the book still offers it; refused with
    // takenText.
    common::StoreResult requireFree(const QString& number, int book);
    // The receipt, its book's advance and, with bills, its batch, in one write-locked transaction
    // that checks the number again; all or nothing. Yields the batch number, empty without bills.
    // Refused, nothing written, when a partner or an account it names was deleted since the
    // window offered it (as edit is).
    common::StoreValue<QString> registerReceipt(const ReceiptRecord& receipt, int book, int numberLength,
                                                const AcceptanceBills& bills, const ReceiptStamp& stamp,
                                                const ReceiptShownNames& shown = {});
    // The stored receipt of `number` as the entry window edits it; none when it is gone.
    std::optional<ReceiptRecord> read(const QString& number);
    // Corrects the receipt the window read as `read`, not yet confirmed, void or vouchered; its
    // batch stays as it is, and so does the amount of a receipt with bills (kAmountHasBills),
    // checked under the write lock. A receipt that no longer holds what was read is refused with
    // db::StaleRecord's text.
    common::StoreResult edit(const ReceiptRecord& read, const ReceiptRecord& receipt, const ReceiptStamp& stamp,
                             const ReceiptShownNames& shown = {});
    // Deletes the receipt the window read as `read` before asking, not yet confirmed, void or
    // vouchered, with the bills of its batch while all of them are in stock; the batch row stays.
    // A receipt changed meanwhile is refused with db::StaleRecord's text.
    common::StoreResult remove(const ReceiptRecord& read);
    // 打印: the printed receipt, `shown` as the list showed it, was accepted; refused when it is
    // confirmed, void or vouchered, with kGone when it went, and with db::StaleRecord's text when
    // it no longer holds what the list showed.
    common::StoreResult acknowledge(const ReceiptRecord& shown);
    // 收据作废: sets ZF on the unconfirmed (IsPrint 0) receipt of `number` while
    // ReceiptListStore::byNumber still answers `shown`, its stamp when the window checked it and
    // asked; refused with db::StaleRecord's text, nothing written, when it moved, and with
    // kNotVoided when no row was written (a receipt whose confirmation is unset).
    common::StoreResult voidReceipt(const QString& number, const db::ReadStamp& shown);

    // Under the write lock: the partners and the cash-flow name (0: none) and the accounts that
    // `receipt` names, a receipt's or a refund's row, still stand. Their deletes look for the rows not void under
    // the same lock, so one of the two always sees the other.
    static common::StoreResult namedStand(db::Connection& connection, const ReceiptRecord& receipt,
                                          const ReceiptShownNames& shown);

private:
    enum class Refused { Missing, Confirmed, Free };
    Refused stateOf(const QString& number);

    db::Connection& m_connection;
};

} // namespace qm::documents
