#pragma once

#include "common/lists/StoreResult.h"
#include "core/DocumentPrintSource.h"
#include "documents/settlement/SettlementDocument.h"
#include "platform/db/ReadStamp.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

// One row of an entry form's list: a document of the template that the user may still change.
struct SettlementListRow {
    int autoNum = 0;
    QString number; // 单据编号
    QDate date;     // 单据日期
    QString billType;
    QString maker; // 制单员
    bool audited = false;
    QString auditor; // 审核员
};

// Who lists and writes: the template, the business date (its month) and the signed-in user.
struct SettlementContext {
    QString billType;
    QDate workDate;
    QString userCode;
};

// The documents of one side (sales bills and receipts, or purchase bills, payments and others):
// the entry list, the save of a new or changed document and the delete. Each write is one
// transaction under the write lock, so that keys and numbers are taken once and a document is
// checked again just before it is changed. A document the save or the delete may not touch, or a
// month that is not open, is refused with the message the form shows; nothing was written.
// Failures other than refusals are NumberedError.
class SettlementDocumentStore {
public:
    SettlementDocumentStore(db::Connection& connection, core::DocumentSide side);

    core::DocumentSide side() const { return m_side; }

    // The numbered documents of the template dated in the business month, made by the user or by
    // a maker who lets the user edit, unsettled, unaudited or audited by the user; by number.
    QVector<SettlementListRow> list(const SettlementContext& context);
    // The stored header of `autoNum` as a row of the list, whatever the list's conditions;
    // nothing when it is gone.
    std::optional<SettlementListRow> row(int autoNum);
    // The stored document (header and lines) as the window reads it to show it; an edit or a
    // delete goes through only while the document still holds it.
    db::ReadStamp asRead(int autoNum);
    static const QString kChanged; // "该单据已被其他用户修改，请重新打开。"

    struct Saved {
        int autoNum = 0;
        QString number;
    };
    // A new document: the month open, the date in the business month, the next number of its
    // template and head and the side's next key. Both writes are refused, nothing written, when a
    // partner the document or a line names was deleted since the window offered it.
    common::StoreValue<Saved> add(const SettlementDocument& document, const SettlementContext& context);
    // The document `autoNum` rewritten: the same checks of the month, and the stored row must be
    // unsettled, audited by nobody but its maker, and still one the user's entry list holds (his
    // own or of a maker whose documents EditDJ lets him edit), and hold `read` (kChanged
    // otherwise); one gone is refused with common::entryRecordGoneText(). Yields its number.
    common::StoreValue<QString> edit(int autoNum, const SettlementDocument& document, const SettlementContext& context,
                                     const db::ReadStamp& read);
    // Deletes the document `autoNum` and its lines under the same checks of the stored row. A
    // document deleted meanwhile is done: it is gone, as the delete asked.
    common::StoreResult remove(int autoNum, const SettlementContext& context, const db::ReadStamp& read);

    static constexpr int kMaxKey = 32767;

private:
    QVector<SettlementListRow> read(const QString& where, const QVariantList& params);
    common::StoreResult checkPeriod(const QDate& date, const SettlementContext& context);
    int nextKey();
    // The stored row, read again; refused with common::entryRecordGoneText() when it is gone,
    // with `lockedMessage` when it is settled or audited by another than its maker, and with
    // "无此权限！" when the entry list no longer holds it for the user. Yields its number.
    common::StoreValue<QString> lockedCheck(int autoNum, const QString& lockedMessage, const SettlementContext& context);
    QList<db::StampQuery> documentQueries(int autoNum) const;
    void writeHeader(int autoNum, const SettlementDocument& d);
    void writeLines(int autoNum, const SettlementDocument& d);

    db::Connection& m_connection;
    core::DocumentSide m_side;
    QString m_master;
    QString m_child;
};

} // namespace qm::documents
