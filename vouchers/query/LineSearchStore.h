#pragma once

#include "vouchers/query/LineSearchCondition.h"
#include "core/Money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

// One found voucher line as the search list shows it: stamps trimmed, the auditor and the
// poster only when the voucher's flag is set.
struct FoundLine {
    QDate cerDate;
    int cerID = 0;
    QString summary;
    core::Money debit;
    core::Money credit;
    QString maker;
    QString auditor;
    QString poster;
};

// The reading of the voucher line search: every line of CerDetail whose voucher and line meet
// the condition, by voucher date, then number.
class LineSearchStore {
public:
    explicit LineSearchStore(db::Connection& connection) : m_connection(connection) {}

    QVector<FoundLine> find(const LineSearchCondition& condition);
    // The distinct maker stamps of every voucher, for the condition's list.
    QStringList makers();

private:
    db::Connection& m_connection;
};

} // namespace qm::vouchers
