#include "closing/yearend/YearEnd.h"

#include "closing/period/PeriodControl.h"
#include "closing/yearend/CarryForward.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DatabaseAdmin.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/error/Refusal.h"

#include <QDate>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>

namespace qm::closing {

const QString YearEnd::kFailed = QStringLiteral("年终结转不成功,帐套数据未作改变!");
const QString YearEnd::kCopyExists = QStringLiteral("数据库已经存在!");

namespace {

// The closed year's data, in the order they go; the bank statement keeps its open items.
const char* const kYearEndDeletes[] = {
    "DELETE FROM CateQCSurplus", "DELETE FROM CerCheck",  "DELETE FROM CerDetail",
    "DELETE FROM CerGather",     "DELETE FROM DBBankAccount WHERE YHDP = 1", "DELETE FROM ZhongZhang",
};

// A failure's cause as the user reads it.
QString yearEndCause(const std::exception& e)
{
    if (const auto* refusal = dynamic_cast<const error::Refusal*>(&e))
        return refusal->message();
    if (const auto* failure = dynamic_cast<const db::DbError*>(&e))
        return failure->description();
    return QString::fromUtf8(e.what());
}

} // namespace

QString YearEnd::stepText(Step step)
{
    switch (step) {
    case Step::Carry:
        return QStringLiteral("计算结转余额");
    case Step::Copy:
        return QStringLiteral("创建往年帐套数据库");
    case Step::Clearing:
        return QStringLiteral("清除本年数据及结转余额");
    case Step::Registration:
        return QStringLiteral("创建帐套信息");
    case Step::Commit:
        return QStringLiteral("保存本年数据");
    }
    return {};
}

YearEndTimes YearEnd::run(int bookYear, const StepHook& hook)
{
    YearEndTimes times;
    QElapsedTimer total;
    total.start();
    QElapsedTimer watch;
    Step step = Step::Carry;
    auto begin = [&](Step next) {
        step = next;
        watch.start();
        if (hook)
            hook(next);
    };

    auto failed = [&](const std::exception& e) {
        return error::Refusal(kFailed + QStringLiteral("\r\n原因：") + stepText(step) + QStringLiteral(": ") + yearEndCause(e));
    };

    // Worked out before anything changes: a balance that cannot be carried stops the run here.
    QVector<CarriedBalance> carried;
    try {
        begin(Step::Carry);
        carried = CarryForward(m_shared).compute();
    } catch (const error::Refusal&) {
        throw;
    } catch (const std::exception& e) {
        throw failed(e);
    }
    times.carry = watch.elapsed();

    const QString copy = PeriodControl::previousYearCopy(m_shared.databaseName(), bookYear);
    bool copied = false;
    bool registered = false;
    try {
        begin(Step::Copy);
        copySet(copy);
        copied = true;
        times.copy = watch.elapsed();

        begin(Step::Clearing);
        db::Transaction tx(m_shared, db::Transaction::WriteLock);
        clear(bookYear);
        CarryForward::write(m_shared, carried);
        PeriodControl(m_shared).startNewYear();
        times.clearing = watch.elapsed();

        begin(Step::Registration);
        registerCopy(copy, bookYear);
        registered = true;
        times.registration = watch.elapsed();

        begin(Step::Commit);
        tx.commit();
    } catch (const std::exception& e) {
        if (registered)
            unregister(bookYear);
        if (copied)
            dropCopy(copy);
        throw failed(e);
    }
    times.total = total.elapsed();
    return times;
}

void YearEnd::copySet(const QString& copy)
{
    const db::DatabaseAdmin admin(m_setup.setConnectionString, m_setup.site);
    if (admin.exists(copy))
        throw error::Refusal(kCopyExists);
    const QString database = m_shared.databaseName();
    if (m_setup.site.engine == db::Engine::Postgresql) {
        // The server copies only a database nobody is connected to.
        QSqlDatabase connection = m_shared.database();
        connection.close();
        std::exception_ptr failure;
        try {
            admin.copy(database, copy);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!connection.open())
            throw db::DbError::fromSql(connection.lastError());
        m_shared.setCommandTimeout(m_shared.commandTimeout());
        if (failure)
            std::rethrow_exception(failure);
    } else {
        admin.copy(database, copy);
    }
    auto previousYear = db::Connection::open(admin.connectionStringFor(copy), m_setup.site);
    PeriodControl(*previousYear).markPreviousYearCopy();
}

void YearEnd::clear(int bookYear)
{
    for (const char* statement : kYearEndDeletes)
        m_shared.execute(QString::fromLatin1(statement));
    // Receipts of the book year that went into a voucher or were voided.
    m_shared.execute(QStringLiteral("DELETE FROM Receipt WHERE SDRQ >= ? AND SDRQ < ? AND ((IsPrint = 1 AND CerHM <> '') OR ZF = 1)"),
                      {QDate(bookYear, 1, 1), QDate(bookYear + 1, 1, 1)});
}

void YearEnd::registerCopy(const QString& copy, int bookYear)
{
    const QString name = previousYearSet(m_setup.setName, bookYear);
    auto central = db::Connection::open(m_setup.centralConnectionString, m_setup.site);
    db::Transaction tx(*central);
    central->execute(QStringLiteral("DELETE FROM ZT WHERE ZTName = ?"), {name});
    central->execute(QStringLiteral("INSERT INTO ZT (ZTName, ZTDataBase, KJZG) VALUES (?, ?, ?)"), {name, copy, m_setup.userCode});
    central->execute(QStringLiteral("DELETE FROM popedom WHERE ZT = ?"), {name});
    central->execute(QStringLiteral("INSERT INTO popedom (AccountID, ZT, QX) SELECT AccountID, ?, QX FROM popedom WHERE ZT = ?"),
                     {name, m_setup.setName});
    tx.commit();
}

void YearEnd::unregister(int bookYear) noexcept
{
    try {
        const QString name = previousYearSet(m_setup.setName, bookYear);
        auto central = db::Connection::open(m_setup.centralConnectionString, m_setup.site);
        db::Transaction tx(*central);
        central->execute(QStringLiteral("DELETE FROM popedom WHERE ZT = ?"), {name});
        central->execute(QStringLiteral("DELETE FROM ZT WHERE ZTName = ?"), {name});
        tx.commit();
    } catch (...) {
        // The run reports its own failure; a row left here names a copy that is gone.
    }
}

void YearEnd::dropCopy(const QString& copy) noexcept
{
    try {
        db::DatabaseAdmin(m_setup.setConnectionString, m_setup.site).drop(copy);
    } catch (...) {
        // Nothing more to do: the copy stays and blocks the next run with kCopyExists.
    }
}

} // namespace qm::closing
