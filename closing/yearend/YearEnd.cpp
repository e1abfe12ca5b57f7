#include "closing/yearend/YearEnd.h"

#include "closing/period/PeriodControl.h"
#include "closing/yearend/CarryForward.h"
#include "core/PeriodGuard.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DatabaseAdmin.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Transaction.h"
#include "platform/error/Refusal.h"

#include <QDate>
#include <QElapsedTimer>

namespace qm::closing {

const QString YearEnd::kFailed = QStringLiteral("年终结转不成功,帐套数据未作改变!");
const QString YearEnd::kCopyExists = QStringLiteral("数据库已经存在!");
const QString YearEnd::kCopyLeft = QStringLiteral("往年帐套数据库%1未能删除,请删除后再进行年度结转!");
const QString YearEnd::kDoneDespiteFailure =
    QStringLiteral("年终结转已经完成,但确认保存时出错,往年帐套及其帐套信息已保留。请重新登录系统!");
const QString YearEnd::kOutcomeUnknown =
    QStringLiteral("无法确定年终结转是否已经完成,往年帐套数据库%1及其帐套信息已保留。请重新登录后检查本帐套!");

namespace {

// A step's time in milliseconds, finer than whole ones: the registration takes about one.
double elapsedMs(const QElapsedTimer& watch)
{
    return static_cast<double>(watch.nsecsElapsed()) / 1e6;
}

// The closed year's data; the bank statement keeps its open items.
const QStringList kYearEndTables = {QStringLiteral("CateQCSurplus"), QStringLiteral("CerCheck"), QStringLiteral("CerDetail"),
                                    QStringLiteral("CerGather"), QStringLiteral("ZhongZhang")};

// A failure's cause as the user reads it.
QString yearEndCause(const std::exception& e)
{
    if (const auto* refusal = dynamic_cast<const error::Refusal*>(&e))
        return refusal->message();
    if (const auto* failure = dynamic_cast<const db::DbError*>(&e))
        return failure->description();
    return QString::fromUtf8(e.what());
}

// A run that changed nothing is told without an icon; one that may have, with a warning.
YearEndOutcome refused(const QString& text, YearEndOutcome::Unconfirmed unconfirmed = YearEndOutcome::Unconfirmed::No)
{
    const ui::Icon icon = unconfirmed == YearEndOutcome::Unconfirmed::No ? ui::Icon::None : ui::Icon::Exclamation;
    return YearEndOutcome{common::StoreResult::refused(text, icon), {}, unconfirmed};
}

} // namespace

YearEnd::YearEnd(db::Connection& shared, YearEndSetup setup) : m_shared(shared), m_setup(std::move(setup))
{
}

YearEnd::~YearEnd() = default;

QString YearEnd::stepText(Step step)
{
    switch (step) {
    case Step::Carry: return QStringLiteral("计算结转余额");
    case Step::Copy: return QStringLiteral("创建往年帐套数据库");
    case Step::Clearing: return QStringLiteral("清除本年数据及结转余额");
    case Step::Registration: return QStringLiteral("创建帐套信息");
    case Step::Commit:
    case Step::Committed: return QStringLiteral("保存本年数据");
    }
    return {};
}

YearEndOutcome YearEnd::run(int bookYear, const StepHook& hook)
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
    auto causeText = [&](const QString& text) { return QStringLiteral("\r\n原因：%1: %2").arg(stepText(step), text); };
    auto cause = [&](const std::exception& e) { return causeText(yearEndCause(e)); };

    // Worked out before anything changes: a balance that cannot be carried, or a central database
    // that cannot be reached for the registration, stops the run here.
    QVector<CarriedBalance> carried;
    try {
        begin(Step::Carry);
        CarryForward::Carried computed = CarryForward(m_shared).compute();
        if (!computed)
            return refused(computed.result.message);
        carried = std::move(computed.value);
        m_central = db::Connection::open(m_setup.centralConnectionString, m_setup.site);
        // Read once here as well: a central database that can be opened but not read stops the
        // run before the copy, and its tables are known to the connection when the registration
        // reads them again under the lock.
        registration(previousYearSet(m_setup.setName, bookYear));
    } catch (const error::Refusal& r) {
        return refused(r.message());
    } catch (const std::exception& e) {
        return refused(kFailed + cause(e));
    }
    times.carry = elapsedMs(watch);

    const QString copy = PeriodControl::previousYearCopy(m_shared.databaseName(), bookYear);
    bool copied = false;
    bool registered = false;
    try {
        begin(Step::Copy);
        if (!copySet(copy, copied))
            return refused(kFailed + causeText(kCopyExists));
        times.copy = elapsedMs(watch);

        begin(Step::Clearing);
        db::Transaction tx(m_shared, db::Transaction::WriteLock);
        clear(bookYear);
        CarryForward::write(m_shared, carried);
        PeriodControl(m_shared).startNewYear();
        times.clearing = elapsedMs(watch);

        begin(Step::Registration);
        registerCopy(copy, bookYear);
        registered = true;
        times.registration = elapsedMs(watch);

        begin(Step::Commit);
        tx.commit();
        if (hook)
            hook(Step::Committed);
    } catch (const std::exception& e) {
        // A commit that failed on the way back may have been made on the server: only the set
        // itself can tell.
        const SetState state = step == Step::Commit ? lookAgain(bookYear) : SetState::Unchanged;
        if (state == SetState::NewYear)
            return refused(kDoneDespiteFailure + cause(e), YearEndOutcome::Unconfirmed::Done);
        if (state == SetState::Unknown)
            return refused(kOutcomeUnknown.arg(copy) + cause(e), YearEndOutcome::Unconfirmed::Unknown);
        if (registered)
            unregister(bookYear);
        if (copied && !dropCopy(copy))
            return refused(kFailed + cause(e) + QStringLiteral("\r\n") + kCopyLeft.arg(copy));
        return refused(kFailed + cause(e));
    }
    times.whole = elapsedMs(total);
    return {common::StoreResult::done(), times};
}

bool YearEnd::copySet(const QString& copy, bool& copied)
{
    const db::DatabaseAdmin admin(m_setup.setConnectionString, m_setup.site);
    if (admin.exists(copy))
        return false;
    const QString database = m_shared.databaseName();
    // The server copies only a database nobody is connected to.
    m_shared.withoutSession([&] {
        admin.copy(database, copy);
        copied = true;
    });
    auto previousYear = db::Connection::open(admin.connectionStringFor(copy), m_setup.site);
    PeriodControl(*previousYear).markPreviousYearCopy();
    return true;
}

void YearEnd::clear(int bookYear)
{
    for (const QString& statement : db::emptyTables(m_shared.engine(), kYearEndTables))
        m_shared.execute(statement);
    m_shared.execute(QStringLiteral("DELETE FROM DBBankAccount WHERE YHDP = 1"));
    // Receipts of the book year that went into a voucher or were voided.
    m_shared.execute(
        QStringLiteral("DELETE FROM Receipt WHERE SDRQ >= ? AND SDRQ < ? AND ((IsPrint = 1 AND CerHM <> '') OR ZF = 1)"),
        {QDate(bookYear, 1, 1), QDate(bookYear + 1, 1, 1)});
}

db::Statement YearEnd::registrationRead(const QString& name)
{
    // Its row and its rights are read together (kind 0: the row, 1: a right).
    return {QStringLiteral("SELECT 0 AS kind, ZTDataBase AS a, KJZG AS b FROM ZT WHERE ZTName = ? "
                           "UNION ALL SELECT 1, AccountID, QX FROM popedom WHERE ZT = ?"),
            {name, name}};
}

YearEnd::Registration YearEnd::registrationOf(db::RowSet rs)
{
    Registration found;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QVariantList values{rs.value(QStringLiteral("a")), rs.value(QStringLiteral("b"))};
        if (rs.integer(QStringLiteral("kind")) == 0)
            found.zt = values;
        else
            found.rights.push_back(values);
    }
    return found;
}

YearEnd::Registration YearEnd::registration(const QString& name) const
{
    const auto [sql, params] = registrationRead(name);
    return registrationOf(m_central->query(sql, params));
}

void YearEnd::registerCopy(const QString& copy, int bookYear)
{
    const QString name = previousYearSet(m_setup.setName, bookYear);
    // An older registration of the same name is replaced; kept here to be put back on a failure.
    // Read under the lock and written with the commit: two round trips to a server.
    const auto [sql, params] = registrationRead(name);
    db::RowSet read;
    db::Transaction tx(*m_central, db::Transaction::WriteLock, sql, params, read);
    const Registration replaced = registrationOf(read);
    const db::Statement row = replaced.zt
                                  ? std::pair{QStringLiteral("UPDATE ZT SET ZTDataBase = ?, KJZG = ? WHERE ZTName = ?"),
                                              QVariantList{copy, m_setup.userCode, name}}
                                  : std::pair{QStringLiteral("INSERT INTO ZT (ZTName, ZTDataBase, KJZG) VALUES (?, ?, ?)"),
                                              QVariantList{name, copy, m_setup.userCode}};
    tx.commitWith({row,
                   {QStringLiteral("DELETE FROM popedom WHERE ZT = ?"), {name}},
                   {QStringLiteral("INSERT INTO popedom (AccountID, ZT, QX) SELECT AccountID, ?, QX FROM popedom WHERE ZT = ?"),
                    {name, m_setup.setName}}});
    m_replaced = replaced;
}

void YearEnd::unregister(int bookYear) noexcept
{
    try {
        const QString name = previousYearSet(m_setup.setName, bookYear);
        db::Connection* central = m_central.get();
        db::Transaction tx(*central, db::Transaction::WriteLock);
        central->execute(QStringLiteral("DELETE FROM popedom WHERE ZT = ?"), {name});
        central->execute(QStringLiteral("DELETE FROM ZT WHERE ZTName = ?"), {name});
        if (m_replaced.zt)
            central->execute(QStringLiteral("INSERT INTO ZT (ZTName, ZTDataBase, KJZG) VALUES (?, ?, ?)"),
                             {name, m_replaced.zt->value(0), m_replaced.zt->value(1)});
        for (const QVariantList& right : m_replaced.rights)
            central->execute(QStringLiteral("INSERT INTO popedom (AccountID, ZT, QX) VALUES (?, ?, ?)"),
                             {right.value(0), name, right.value(1)});
        tx.commit();
    } catch (...) {
        // The run reports its own failure; a row left here names a copy that is gone.
    }
}

bool YearEnd::dropCopy(const QString& copy) noexcept
{
    try {
        db::DatabaseAdmin(m_setup.setConnectionString, m_setup.site).drop(copy);
        return true;
    } catch (...) {
        return false; // the copy stays and would block the next run: the caller says so
    }
}

YearEnd::SetState YearEnd::lookAgain(int bookYear) const noexcept
{
    try {
        auto fresh = db::Connection::open(m_setup.setConnectionString, m_setup.site);
        const core::PeriodRow row = core::PeriodGuard(*fresh).read();
        if (row.opened() && row.JianZhang.year() == bookYear && row.JieZhangM == 12)
            return SetState::Unchanged;
        if (row.exists && !row.opened() && row.JianZhangM == 1 && !row.JieZhangM)
            return SetState::NewYear;
    } catch (...) {
        // Not readable: as good as unknown.
    }
    return SetState::Unknown;
}

} // namespace qm::closing
