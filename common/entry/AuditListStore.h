#pragma once

// The documents a user may audit, and the audit mark written on them: singly or in one pass, each
// write only while the document (its header and its lines) still holds what the window read of it
// and its audit columns what the list read. The header and line tables are settings, so that
// every family kept in the same shape (statistical sheets too) shares the reads and the writes.

#include "common/lists/StoreResult.h"
#include "core/SqlCondition.h"
#include "core/DocumentPrintSource.h"
#include "platform/db/ReadStamp.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::common {

// One document of the audit list as it was read: what the window shows and what a write expects
// still to find in the header row, and the document as the window read it (listed, or shown on
// the control since).
struct AuditRow {
    int autoNum = 0;
    QString number;                 // 单据编号
    QDate date;                     // 单据日期
    QString billType;               // code
    QString maker;                  // 制单员
    int flag = 0;                   // 审核
    std::optional<QString> auditor; // 审核员, as stored
    QDateTime auditDate;            // 审核日期, invalid when none
    db::ReadStamp asRead;           // header and lines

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

// The header table whose audit mark a store writes: AutoNum, BianHao, code, LoginUser, ShengHe,
// ShengHeRen, ShengHeDate and a date column, its types joined on code; and the table of its lines
// under the same AutoNum. Names written in the program.
struct AuditTable {
    QString master;
    QString lines;
    QString types;
    QString dateColumn;
    // The refusal of a write that found its document changed or replaced by another user; the
    // audit window has read its list again when it tells it.
    QString changedText;
};

// The outcome of a batch pass: the list as it stands after it, and how many rows it wrote.
struct AuditPass {
    QVector<AuditRow> rows;
    int written = 0;
    int skipped = 0; // documents another user changed or replaced since the window read them
};

// The audit list of the audit windows and the writes of the audit mark. Every write names the
// row's key and the audit values the list read, and compares the document as the window read it,
// so it lands only while nobody else has changed them: keys come back once a document is deleted,
// and a document corrected or replaced under its key is not marked unseen.
class AuditListStore {
public:
    AuditListStore(db::Connection& connection, AuditTable table) : m_connection(connection), m_table(std::move(table)) {}

    // The rows meeting `where` (over the header "m" joined to its type "t"), by type code, date
    // and number, each with its document as read, from one snapshot.
    QVector<AuditRow> read(const core::SqlCondition& where);
    QVector<AuditRow> read(const AuditListCondition& condition) { return read(condition.where()); }
    // The document `autoNum` as the window reads it to show it (AuditRow::asRead).
    db::ReadStamp asRead(int autoNum);
    // The listed row marked audited by `stamp` on `date`; its row as written. A row changed
    // meanwhile, or its document changed or replaced since it was read, is refused with the
    // table's `changedText` and nothing is written.
    StoreValue<AuditRow> audit(const AuditRow& listed, const QString& stamp, const QDate& date);
    // The mark taken off; the audit date stays.
    StoreValue<AuditRow> cancel(const AuditRow& listed);

    // One transaction over the whole list. The batch audit writes the unaudited rows, the batch
    // cancel the audited ones and clears their date; rows changed meanwhile, and documents changed
    // or replaced since they were read, are skipped. A database failure rolls the pass back and is
    // thrown.
    AuditPass auditAll(const QVector<AuditRow>& rows, const QString& stamp, const QDate& date);
    AuditPass cancelAll(const QVector<AuditRow>& rows);

private:
    static core::SqlCondition listedCondition(const AuditRow& from);
    QStringList documentTables() const { return {m_table.master, m_table.lines}; }
    // Writes `to` over the header row of `from` while its document is as read and its audit
    // columns still hold `from`'s; `to` as written, with its document as it now stands.
    StoreValue<AuditRow> write(const AuditRow& from, AuditRow to);
    // The same over the rows of `keys`, all listed as `from`; answers the keys written.
    QSet<int> writeListed(const QVariantList& keys, const AuditRow& from, const AuditRow& to);
    AuditPass pass(const QVector<AuditRow>& rows, const std::function<bool(const AuditRow&)>& due,
                   const std::function<AuditRow(const AuditRow&)>& change);
    // Of the rows `due`, those whose documents still are as read, grouped by their listed audit
    // columns; the others are counted skipped.
    QMap<QString, QVector<int>> unchangedDue(AuditPass& pass, const std::function<bool(const AuditRow&)>& due);

    db::Connection& m_connection;
    AuditTable m_table;
};

} // namespace qm::common
