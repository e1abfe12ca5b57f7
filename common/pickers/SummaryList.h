#pragma once

#include "common/lists/StoreResult.h"

#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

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
    // Writes over `read`, the row as the list shows it; refused when the summary went (its own
    // text) or another workstation changed it since it was read.
    StoreResult update(const SummaryRow& read, const QString& zjm, const QString& summary);
    // Deletes the summary while it still holds `read`, the row the question named; refused as update.
    StoreResult remove(const SummaryRow& read);
    // The mnemonic of a name through the database procedure gethzpy.
    QString mnemonic(const QString& name);

    static const QString kGone;

private:
    // Under the write lock: the row still holds what `read` shows; the refusal otherwise.
    StoreResult unchanged(const SummaryRow& read, const QString& gone);

    db::Connection& m_connection;
};

} // namespace qm::common
