#pragma once

// Refunds: Receipt rows of KuanXiangLB 2 numbered "TK", the year's last two digits and the month
// of the business date, and a serial of four digits. The number is taken inside the write-locked
// transaction of the insert, so two users saving at once never draw the same one; a month holds
// at most 9999 numbers.

#include "common/lists/StoreResult.h"
#include "core/Money.h"
#include "documents/receipts/ReceiptStore.h"
#include "platform/db/RowSet.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

// A refund as the list shows it: what the question "是否删除当前退款？" is asked about.
struct ShownRefund {
    QString number;
    int partner = 0; // SDDW: the list shows the partner's name, which its register may change
    QDate date;
    core::Money amount;
    QString note;

    bool operator==(const ShownRefund&) const = default;
};

struct RefundRecord {
    QDate date;             // SDRQ
    int partner = 0;        // SDDW
    QString partnerAccount; // SDKM, 往来科目
    core::Money amount;     // JinE
    QString refundAccount;  // ZFKM, 退款科目
    QString note;           // BeiZhu
    int cashFlow = 0;       // XJLL
    QString partnerName;    // as the window shows it
    QString cashFlowName;   // as the window shows it
};

class RefundStore {
public:
    static const QString kNumbersUsedUp; // "本月退款编号已用完!"

    enum ListField { kListNumber, kListPartner, kListDate, kListAmount, kListNote, kListPartnerId };
    enum class Stored { Missing, Vouchered, Deletable };

    explicit RefundStore(db::Connection& connection) : m_connection(connection) {}

    // "TK" + yy + mm of the business date.
    static QString numberPrefix(const QDate& businessDate);

    static const QString kGone; // "当前退款已不存在！"

    // The refunds that are not void, as stored, in the fields of ListField.
    db::RowSet list();
    // Row `row` of a list() answer.
    static ShownRefund shownAt(const db::RowSet& refunds, int row);
    // The refund of `number` as list() answers it now; none when it is not listed.
    std::optional<ShownRefund> listed(const QString& number);
    // The partner's confirmed receipts less confirmed refunds, void rows left out.
    core::Money confirmedBalance(int partner);
    // The next number of the business month, as a save would take it now; refused with
    // kNumbersUsedUp after serial 9999.
    common::StoreValue<QString> nextNumber(const QDate& businessDate);
    // Numbers and inserts the refund in one write-locked transaction; yields its number, or the
    // refusal of nextNumber.
    // Refused, nothing written, when the partner or an account it names was deleted since the
    // window offered it.
    common::StoreValue<QString> registerRefund(const RefundRecord& refund, const ReceiptStamp& stamp);
    Stored stateOf(const QString& number);
    // Done for a refund that may be deleted; else refused with the warning its state gives.
    static common::StoreResult deletable(Stored state);
    // Deletes the refund the list showed as `shown`, without a voucher reference; refused with the
    // window's warning, nothing deleted, when it is vouchered meanwhile, with kGone when it went,
    // and with db::StaleRecord's text when it was corrected or another refund took its number.
    // Its confirmation does not count.
    common::StoreResult remove(const ShownRefund& shown);

private:
    db::Connection& m_connection;
};

} // namespace qm::documents
