#pragma once

// The monthly workload of the workload-method assets (GDZCgzl): one row per asset and month. The
// data work of the workload window: its list, the month taken over from the one before, and the
// confirm that replaces the working month's row under the write lock while the month is unlocked.

#include "common/lists/StoreResult.h"
#include "core/Money.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

struct WorkloadRow {
    QString number;                           // trimmed
    QString name;                             // trimmed
    QString expectedText;                     // the card's expected total workload, as stored
    std::optional<core::Quantity> cumulative; // every year's rows; none without a row
    core::Quantity thisYear;
    std::array<std::optional<core::Quantity>, 12> months; // the business year's months
    QString lock;                                         // the working month's "True" or "False"; empty without a row

    // The working month's workload replaced: the month and both sums follow.
    void setMonth(int month, core::Quantity value);
};

class WorkloadStore {
public:
    static QString lockedMessage();     // "该月工作量已使用过，不能编辑。"
    static QString noneMessage();       // "没有任何折旧方式为工作量的记录"
    static QString noPreviousMessage(); // "没有上月工作量数据。"

    explicit WorkloadStore(db::Connection& connection) : m_connection(connection) {}

    // The workload-method cards with a depreciation date, numbers descending, disposed ones too.
    std::vector<WorkloadRow> list(const QDate& workDate);
    // The asset's workload of the month before the working month; none without a row.
    std::optional<core::Quantity> previousMonth(const QString& number, const QDate& workDate);
    // Replaces the asset's row of the working month with the value typed; refuses (lockedMessage)
    // a month that a depreciation run has used, also one locked since the editor opened, and a
    // card gone or no longer the one `shown` (its number and name) as the list showed it.
    common::StoreResult confirm(const WorkloadRow& shown, const QDate& workDate, core::Quantity value, const QString& user);

private:
    // The name of the workload-method card `number`; none when there is no such card.
    std::optional<QString> cardName(const QString& number);

    db::Connection& m_connection;
};

} // namespace qm::assets
