#pragma once

// The year-end carry-forward of an account set, all or nothing: the new year's opening balances
// are worked out from the set, the set is copied as the previous-year copy (its last closed month
// 13), then one transaction on the set clears the closed year and writes the carried balances and
// the new period row, and one on the central database registers the copy; the set commits last.
// A failure at any step leaves the set as it was, drops the copy and removes its registration.
// The caller holds the set's sign-in lock alone while it runs.

#include "platform/db/SiteSettings.h"

#include <QString>

#include <functional>
#include <memory>

namespace qm::db {
class Connection;
}

namespace qm::closing {

struct YearEndSetup {
    QString setName;                   // the current set (gZT)
    QString userCode;                  // who runs it, the copy's supervisor (gUserCode)
    QString setConnectionString;       // gZTConnStr
    QString centralConnectionString;   // gCentralConnStr
    db::SiteSettings site = db::SiteSettings::current();
};

// How long each step took, in milliseconds (for the benchmark).
struct YearEndTimes {
    qint64 carry = 0;
    qint64 copy = 0;
    qint64 clearing = 0;
    qint64 registration = 0;
    qint64 total = 0;
};

class YearEnd {
public:
    enum class Step { Carry, Copy, Clearing, Registration, Commit };
    // Told as each step begins (the window's status; tests make a step fail).
    using StepHook = std::function<void(Step)>;

    // `shared` is the set's shared connection: on PostgreSQL it is closed for the copy and opened
    // again, the same object, so that the windows that hold it keep it.
    YearEnd(db::Connection& shared, YearEndSetup setup) : m_shared(shared), m_setup(std::move(setup)) {}

    // The previous-year set: the set's name, "[", the book year and "]".
    static QString previousYearSet(const QString& setName, int bookYear)
    {
        return setName + u'[' + QString::number(bookYear) + u']';
    }

    // Throws error::Refusal: CarryForward's when a balance lacks items (nothing done), else
    // kFailed, CR LF, "原因：", the step and the description.
    YearEndTimes run(int bookYear, const StepHook& hook = {});

    static const QString kFailed;        // "年终结转不成功,帐套数据未作改变!"
    static const QString kCopyExists;    // "数据库已经存在!"
    static QString stepText(Step step);

private:
    void copySet(const QString& copy);
    void clear(int bookYear);
    void registerCopy(const QString& copy, int bookYear);
    void unregister(int bookYear) noexcept;
    void dropCopy(const QString& copy) noexcept;

    db::Connection& m_shared;
    YearEndSetup m_setup;
};

} // namespace qm::closing
