#pragma once

#include <QStringList>
#include <QVector>

namespace qm::db {
class Connection;
}

namespace qm::vouchers {

// The standard summaries as the summary list shows them: the number, the mnemonic trimmed and in
// upper case, the summary trimmed.
class SummaryList {
public:
    explicit SummaryList(db::Connection& connection) : m_connection(connection) {}

    QVector<QStringList> rows();

private:
    db::Connection& m_connection;
};

} // namespace qm::vouchers
