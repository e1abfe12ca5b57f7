#pragma once

#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
}

namespace qm::common {

// A summary as the summary list shows it: the mnemonic trimmed and in upper case, the summary
// trimmed.
struct SummaryRow {
    int number = 0;
    QString zjm;
    QString summary;
};

// The standard summaries (IDSummary): their rows and their upkeep. A new summary takes
// the largest number plus 1 under the write lock; names compare exactly as given.
class SummaryList {
public:
    explicit SummaryList(db::Connection& connection) : m_connection(connection) {}

    QVector<SummaryRow> rows();
    // The number the next summary would take.
    int nextNumber();
    // Adds a summary; its number, or nothing when a summary of that name exists.
    std::optional<int> add(const QString& zjm, const QString& summary);
    // False when the summary is gone.
    bool exists(int idSum);
    bool update(int idSum, const QString& zjm, const QString& summary);
    bool remove(int idSum);
    // The mnemonic of a name through the database procedure gethzpy.
    QString mnemonic(const QString& name);

private:
    db::Connection& m_connection;
};

} // namespace qm::common
