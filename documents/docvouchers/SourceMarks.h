#pragma once

// The marks a generated voucher leaves on the documents behind its staged rows, by the row's
// 凭证类别: allocation sheets and completion reports on the outside data source, purchase and
// sales documents in the account set. A category acts only in its own source; any other value
// marks nothing. Each statement runs once per listed document (CommaField walk of 分配表号).

#include "documents/docvouchers/ProposedVoucher.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

// What the account-set marks record besides the reference.
struct MarkStamp {
    QString reference; // "yyyymm-n"
    QString setName;   // gZT, before the reference in completion reports
    QString userName;
    QDate workDate;
};

class SourceMarks {
public:
    // The voucher reference: the date as "yyyyMM", "-", the number.
    static QString reference(const QDate& cerDate, int cerID);
    // The documents an allocation list names: fields closed by commas, up to the first empty one.
    static QStringList documents(const QString& list);
    // Runs the statements of `category` for `list` on `connection`, which holds the staged rows of
    // `source`.
    static void mark(db::Connection& connection, DocumentSource source, const QString& category, const QString& list,
                     const MarkStamp& stamp);
};

} // namespace qm::documents
