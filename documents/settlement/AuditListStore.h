#pragma once

// The documents a user may audit on one side, and the audit mark written on them: singly or in one
// pass, each write only while the row still holds what the list read.

#include "core/SqlCondition.h"
#include "core/DocumentPrintSource.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
}

namespace qm::documents {

// One document of the audit list as it was read: what the window shows and what a write expects
// still to find in the header row.
struct AuditRow {
    int autoNum = 0;
    QString number;                 // 单据编号
    QDate date;                     // 单据日期
    QString billType;               // code
    QString maker;                  // 制单员
    int flag = 0;                   // 审核
    std::optional<QString> auditor; // 审核员, as stored
    QDateTime auditDate;            // 审核日期, invalid when none

    bool audited() const { return flag != 0; }
    bool operator==(const AuditRow&) const = default;
};

// Which documents a user may audit on one side: numbered, of a leaf type, unsettled, made by a
// maker whose documents of that type one of the user's audit rights names (maker and type as a
// pair), and not audited by anybody else. Every period.
struct AuditListCondition {
    core::DocumentSide side = core::DocumentSide::Sales;
    QString userCode;

    // Over the master table "m" joined to its type "t".
    core::SqlCondition where() const;
};

// The outcome of a batch pass: the list as it stands after it, and how many rows it wrote.
struct AuditPass {
    QVector<AuditRow> rows;
    int written = 0;
    int skipped = 0;   // rows another user changed since the list was read
};

// The audit list of the document audit windows and the writes of the audit mark. Every write
// names the document's key and the audit values the list read, so it lands only while nobody
// else has changed them.
class AuditListStore {
public:
    // The failure number of a write that found the document changed by another user.
    static constexpr int kChangedMeanwhile = -2147217864;

    explicit AuditListStore(db::Connection& connection) : m_connection(connection) {}

    // By type code, date and number.
    QVector<AuditRow> read(const AuditListCondition& condition);
    // The listed document marked audited by `stamp` on `date`; its row as written. A document
    // changed meanwhile throws db::DbError kChangedMeanwhile and nothing is written.
    AuditRow audit(core::DocumentSide side, const AuditRow& listed, const QString& stamp, const QDate& date);
    // The mark taken off; the audit date stays.
    AuditRow cancel(core::DocumentSide side, const AuditRow& listed);

    // One transaction over the whole list. The batch audit writes the unaudited rows, the batch
    // cancel the audited ones and clears their date; rows changed meanwhile are skipped. A
    // database failure rolls the pass back and is thrown.
    AuditPass auditAll(core::DocumentSide side, const QVector<AuditRow>& rows, const QString& stamp, const QDate& date);
    AuditPass cancelAll(core::DocumentSide side, const QVector<AuditRow>& rows);

private:
    // Writes `to` over the header row of `from` while its audit columns still hold `from`'s.
    bool write(core::DocumentSide side, const AuditRow& from, const AuditRow& to);

    db::Connection& m_connection;
};

} // namespace qm::documents
