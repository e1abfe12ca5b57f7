#pragma once

// The year-end carry-forward of an account set, all or nothing: the new year's opening balances
// are worked out from the set, the set is copied as the previous-year copy (its last closed month
// 13), then one transaction on the set clears the closed year and writes the carried balances and
// the new period row, and one on the central database registers the copy; the set commits last.
// A failure before the set's commit leaves the set as it was, drops the copy and puts back the
// registration it replaced. When the commit itself fails, the set is looked at again on a
// connection of its own: only a set shown unchanged loses the copy; one that shows the new year,
// or cannot be read, keeps the copy and its registration (YearEndUnconfirmed).
// The caller holds the set's sign-in lock alone while it runs.

#include "common/lists/StoreResult.h"
#include "platform/db/RowSet.h"
#include "platform/db/SiteSettings.h"
#include "platform/db/Statement.h"

#include <QString>

#include <QVariantList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::closing {

struct YearEndSetup {
    QString setName;                 // the current set (gZT)
    QString userCode;                // who runs it, the copy's supervisor (gUserCode)
    QString setConnectionString;     // gZTConnStr
    QString centralConnectionString; // gCentralConnStr
    db::SiteSettings site = db::SiteSettings::current();
};

// How long each step took, in milliseconds (for the benchmark).
struct YearEndTimes {
    double carry = 0;
    double copy = 0;
    double clearing = 0;
    double registration = 0;
    double whole = 0; // the run from start to end
};

// How a run ended: done with the times of its steps, or refused with what the window says.
struct YearEndOutcome {
    // A refused run whose set's commit failed, yet the set shows the new year (Done) or cannot be
    // told (Unknown): the copy and its registration are kept, and the program should end, so that
    // nobody works on in a year that may be gone.
    enum class Unconfirmed { No, Done, Unknown };

    common::StoreResult result;
    YearEndTimes times;
    Unconfirmed unconfirmed = Unconfirmed::No;
};

class YearEnd {
public:
    // Committed is told once the set's commit has returned; a failure there counts as the commit's.
    enum class Step { Carry, Copy, Clearing, Registration, Commit, Committed };
    // Told as each step begins (the window's status; tests make a step fail).
    using StepHook = std::function<void(Step)>;

    // `shared` is the set's shared connection: on PostgreSQL it is closed for the copy and opened
    // again, the same object, so that the windows that hold it keep it.
    YearEnd(db::Connection& shared, YearEndSetup setup);
    ~YearEnd();

    // The previous-year set: the set's name, "[", the book year and "]".
    static QString previousYearSet(const QString& setName, int bookYear)
    {
        return setName + u'[' + QString::number(bookYear) + u']';
    }

    // Refused: CarryForward's refusal when a balance lacks items (nothing done), else kFailed,
    // CR LF, "原因：", the step and the description, followed by CR LF and kCopyLeft when the copy
    // could not be dropped; unconfirmed (kDoneDespiteFailure or kOutcomeUnknown, then the cause)
    // when the commit failed and the set does not show itself unchanged.
    YearEndOutcome run(int bookYear, const StepHook& hook = {});

    static const QString kFailed;     // "年终结转不成功,帐套数据未作改变!"
    static const QString kCopyExists; // "数据库已经存在!"
    static const QString kCopyLeft;   // "往年帐套数据库%1未能删除,请删除后再进行年度结转!" (the copy)
    static const QString kDoneDespiteFailure; // "年终结转已经完成,但确认保存时出错,往年帐套及其帐套信息已保留。请重新登录系统!"
    static const QString
        kOutcomeUnknown; // "无法确定年终结转是否已经完成,往年帐套数据库%1及其帐套信息已保留。请重新登录后检查本帐套!"
    static QString stepText(Step step);

private:
    // What the set shows when it is looked at again after a failed commit.
    enum class SetState { Unchanged, NewYear, Unknown };
    // A central row the registration replaced, to be put back when the run fails.
    struct Registration {
        std::optional<QVariantList> zt; // ZTDataBase, KJZG
        QVector<QVariantList> rights;   // AccountID, QX
    };

    bool copySet(const QString& copy, bool& copied); // false when the copy exists already
    void clear(int bookYear);
    Registration registration(const QString& name) const;
    static db::Statement registrationRead(const QString& name);
    static Registration registrationOf(db::RowSet rs);
    void registerCopy(const QString& copy, int bookYear);
    void unregister(int bookYear) noexcept;
    bool dropCopy(const QString& copy) noexcept;
    SetState lookAgain(int bookYear) const noexcept;

    db::Connection& m_shared;
    YearEndSetup m_setup;
    std::unique_ptr<db::Connection> m_central; // opened before anything changes
    Registration m_replaced;
};

} // namespace qm::closing
