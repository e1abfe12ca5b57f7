/*
 * Reads and writes the monthly workload rows in GDZCgzl for the cards in GDZCDJB that use method 2
 * and have a depreciation date. The list takes the cards first and then folds the workload rows
 * into them in memory, giving a total over all years, a total for the working year and twelve
 * month cells. A confirm checks the card and the month again under the write lock before it
 * replaces the month's row. A refusal comes back as a StoreResult that carries the message for the
 * user.
 */
#include "assets/setup/WorkloadStore.h"

#include "common/lists/StaleRefusal.h"
#include "core/MonthRange.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QHash>

namespace qm::assets {

// Takes a month from 1 to 12; there is no range check, so 0 or 13 would index outside the array.
// The sums move by the difference only: with March at 100 and a cumulative of 500, setting 120
// gives 520. An empty month or cumulative counts as zero.
void WorkloadRow::setMonth(int month, core::Quantity value)
{
    std::optional<core::Quantity>& cell = months[static_cast<size_t>(month - 1)];
    const core::Quantity old = cell.value_or(core::Quantity());
    cumulative = cumulative.value_or(core::Quantity()) + value - old;
    thisYear += value - old;
    cell = value;
}

QString WorkloadStore::lockedMessage()
{
    return QStringLiteral("该月工作量已使用过，不能编辑。");
}

QString WorkloadStore::noneMessage()
{
    return QStringLiteral("没有任何折旧方式为工作量的记录");
}

QString WorkloadStore::noPreviousMessage()
{
    return QStringLiteral("没有上月工作量数据。");
}

std::vector<WorkloadRow> WorkloadStore::list(const QDate& workDate)
{
    std::vector<WorkloadRow> rows;
    QHash<QString, size_t> index;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT BianHao, Name, ZheJiuFFXG FROM GDZCDJB "
                                                           "WHERE ZheJiuFF = 2 AND ZheJiuRQ IS NOT NULL ORDER BY BianHao DESC"));
         !rs.eof(); rs.moveNext()) {
        WorkloadRow row;
        row.number = rs.text(QStringLiteral("BianHao")).trimmed();
        row.name = rs.text(QStringLiteral("Name")).trimmed();
        row.expectedText = rs.isNull(QStringLiteral("ZheJiuFFXG"))
                               ? QString()
                               : core::storedAmount<core::Quantity>(rs, QStringLiteral("ZheJiuFFXG")).plainText();
        // The size before the push is the position the row is about to get. The positions hold
        // because rows is neither sorted nor shortened afterwards.
        index.insert(row.number, rows.size());
        rows.push_back(row);
    }
    if (rows.empty())
        return rows;

    const core::MonthRange year = core::MonthRange::months(workDate.year(), 1, 12);
    // Reads the rows of all years, because the cumulative needs them. Dates ascend, so the last
    // row read for a month is the one its cell keeps.
    for (db::RowSet rs =
             m_connection.query(QStringLiteral("SELECT BianHao, RiQi, GongZuoLiang, Lock FROM GDZCgzl ORDER BY RiQi"));
         !rs.eof(); rs.moveNext()) {
        const auto it = index.constFind(rs.text(QStringLiteral("BianHao")).trimmed());
        if (it == index.constEnd())
            continue;
        WorkloadRow& row = rows[*it];
        const core::Quantity worked = core::storedAmount<core::Quantity>(rs, QStringLiteral("GongZuoLiang"));
        // Added before the year check, so rows outside the working year count here but not in
        // thisYear or months. A card without rows keeps an empty cumulative rather than zero.
        row.cumulative = row.cumulative.value_or(core::Quantity()) + worked;
        const QDate date = rs.date(QStringLiteral("RiQi"));
        if (date < year.first() || date >= year.end())
            continue;
        row.thisYear += worked;
        row.months[static_cast<size_t>(date.month() - 1)] = worked;
        // The year is already checked above, so comparing the month number is enough. A NULL Lock
        // leaves the text empty.
        if (date.month() == workDate.month() && !rs.isNull(QStringLiteral("Lock")))
            row.lock = rs.integer(QStringLiteral("Lock")) != 0 ? QStringLiteral("True") : QStringLiteral("False");
    }
    return rows;
}

std::optional<core::Quantity> WorkloadStore::previousMonth(const QString& number, const QDate& workDate)
{
    // Stepping back a month crosses the year: January 2024 looks in December 2023. Qt shortens the
    // day where needed, so 31 March lands in February and no month is skipped.
    const core::MonthRange previous = core::MonthRange::monthOf(workDate.addMonths(-1));
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT GongZuoLiang FROM GDZCgzl WHERE BianHao = ? AND RiQi >= ? AND RiQi < ? ORDER BY RiQi DESC"),
        {number.trimmed(), previous.first(), previous.end()});
    if (rs.eof())
        return std::nullopt;
    return core::storedAmount<core::Quantity>(rs, QStringLiteral("GongZuoLiang"));
}

// Uses the same conditions as the list, so a card that has since changed its method counts as
// gone.
std::optional<QString> WorkloadStore::cardName(const QString& number)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT Name FROM GDZCDJB WHERE BianHao = ? AND ZheJiuFF = 2 AND ZheJiuRQ IS NOT NULL"), {number});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("Name")).trimmed();
}

common::StoreResult WorkloadStore::confirm(const WorkloadRow& shown, const QDate& workDate, core::Quantity value,
                                           const QString& user)
{
    const QString key = shown.number.trimmed();
    const core::MonthRange working = core::MonthRange::monthOf(workDate);
    const QVariantList month{key, working.first(), working.end()};
    // The lock is taken before the checks, so another writer cannot change the card or lock the
    // month between a check and the write. Both refusals return before anything is written.
    db::Transaction transaction(m_connection, db::Transaction::WriteLock);
    // Card numbers come back once a card is deleted: the month goes to the card the list showed.
    if (common::StoreResult same = common::refusedUnlessAsShown(cardName(key), shown.name, db::StaleRecord::defaultMessage());
        !same)
        return same;
    // A depreciation run may have used the month since the editor opened.
    if (!m_connection
             .query(QStringLiteral("SELECT Lock FROM GDZCgzl WHERE BianHao = ? AND RiQi >= ? AND RiQi < ? AND Lock <> 0"), month)
             .eof())
        return common::StoreResult::refused(lockedMessage());
    // Delete and insert together serve a first entry and a correction alike, as deleting nothing
    // is no error. The new row is dated workDate itself, inside the range just cleared, and starts
    // unlocked.
    m_connection.execute(QStringLiteral("DELETE FROM GDZCgzl WHERE BianHao = ? AND RiQi >= ? AND RiQi < ?"), month);
    m_connection.execute(
        QStringLiteral("INSERT INTO GDZCgzl (BianHao, RiQi, GongZuoLiang, CaoZuoYuan, Lock) VALUES (?, ?, ?, ?, 0)"),
        {key, workDate, value.toDouble(), user});
    transaction.commit();
    return common::StoreResult::done();
}

} // namespace qm::assets
