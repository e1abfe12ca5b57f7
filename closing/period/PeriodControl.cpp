#include "closing/period/PeriodControl.h"

#include "closing/period/MonthEndChecks.h"
#include "core/PeriodGuard.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseAdmin.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace qm::closing {

const QString PeriodControl::kBadMonth = QStringLiteral("建账月份应为1至12!");
const QString PeriodControl::kWrongMonth = QStringLiteral("结账月份不正确!");
const QString PeriodControl::kYearCarried = QStringLiteral("%1年度已经进行年终结转,不能再次建账!");

namespace {

QVariant nullMonth()
{
    return QVariant(QMetaType(QMetaType::Int));
}

} // namespace

common::StoreResult PeriodControl::openBooks(const QDate& openingDate, const QString& monthText)
{
    // A year carried forward lives on in its copy; opening it again here would carry it twice.
    const QString copy = previousYearCopy(m_connection.databaseName(), openingDate.year());
    if (db::DatabaseAdmin(m_connection.connectionString()).exists(copy))
        return common::StoreResult::refused(kYearCarried.arg(openingDate.year()));
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (core::PeriodGuard(m_connection).read().exists) {
        m_connection.execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?"), {openingDate});
    } else {
        bool whole = false;
        const int month = monthText.trimmed().toInt(&whole);
        if (!whole || month < 1 || month > 12)
            return common::StoreResult::refused(kBadMonth);
        m_connection.execute(QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM) VALUES (?, ?)"), {openingDate, month});
    }
    tx.commit();
    return common::StoreResult::done();
}

common::StoreResult PeriodControl::closeMonth(int month)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const core::PeriodRow row = core::PeriodGuard(m_connection).read();
    if (!row.opened() || row.monthToClose() != month || month > 12)
        return common::StoreResult::refused(kWrongMonth);
    // The window checked the postings when it opened; a voucher may have been written or un-posted since.
    if (MonthEndChecks(m_connection).hasUnpostedVouchers(row.JianZhang.year(), month))
        return common::StoreResult::refused(MonthEndChecks::kUnposted);
    // Conditioned on what was read: a row changed in between matches nothing.
    const int written =
        row.JieZhangM
            ? m_connection.execute(QStringLiteral("UPDATE JZOption SET JieZhangM = ? WHERE JieZhangM = ?"),
                                   {month, *row.JieZhangM})
            : m_connection.execute(QStringLiteral("UPDATE JZOption SET JieZhangM = ? WHERE JieZhangM IS NULL AND JianZhangM = ?"),
                                   {month, month});
    if (written != 1)
        return common::StoreResult::refused(kWrongMonth);
    tx.commit();
    return common::StoreResult::done();
}

common::StoreValue<std::optional<db::Statement>> PeriodControl::stepBack(const core::PeriodRow& row, int month)
{
    if (!row.exists)
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("建账参数错误!"));
    // The month shown must still be the month to close: un-posting another would leave a closed
    // month without its postings.
    if (row.monthToClose() != month)
        return common::StoreValue<std::optional<db::Statement>>::refused(kWrongMonth);
    if (!row.JieZhangM) // nothing closed yet: only the month's postings go
        return common::StoreValue<std::optional<db::Statement>>::done(std::nullopt);
    const QVariant previous = row.JianZhangM && *row.JieZhangM > *row.JianZhangM ? QVariant(*row.JieZhangM - 1) : nullMonth();
    // Every writer of the month takes the write lock, so the row cannot have moved since the read.
    return common::StoreValue<std::optional<db::Statement>>::done(std::pair{
        QStringLiteral("UPDATE JZOption SET JieZhangM = ? WHERE JieZhangM = ?"), QVariantList{previous, *row.JieZhangM}});
}

void PeriodControl::startNewYear()
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    m_connection.execute(QStringLiteral("DELETE FROM JZOption"));
    m_connection.execute(QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM, JieZhangM) VALUES (NULL, 1, NULL)"));
    tx.commit();
}

void PeriodControl::markPreviousYearCopy()
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    m_connection.execute(QStringLiteral("UPDATE JZOption SET JieZhangM = 13"));
    tx.commit();
}

} // namespace qm::closing
