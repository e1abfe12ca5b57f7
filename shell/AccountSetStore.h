#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::shell {

// The company of an account set as the sign-in context keeps it.
struct CompanyInfo {
    QString name; // "无用户信息!" when the set has no company row
    QString shortName;
    double vatRate = 0.0;
};

// What the account-set dialogs read: the sets a user may open, a set's book-opening date and
// company, and the bounds of the date chosen for a set.
class AccountSetStore {
public:
    static inline const QString kNotOpened = QStringLiteral("本帐套未建账");

    // The sets named by the user's rights rows, other than `currentSet`, by name.
    static QStringList listSets(db::Connection& central, const QString& userCode, const QString& currentSet);
    // JianZhang of the first JZOption row; nothing when there is no row or no date.
    static std::optional<QDate> openingDate(db::Connection& set);
    static CompanyInfo company(db::Connection& set);

    // The book-opening date as the dialogs show it: "yyyy-MM-dd", or "本帐套未建账".
    static QString openingText(const std::optional<QDate>& opening);
    // The date the picker starts with for a set: the opening year with today's month and day, or,
    // for a set without a book-opening date, the first of the current month; `yearEnd`: 31
    // December of the opening year. Invalid when today's day is missing in that year (29 February):
    // the picker then keeps its date.
    static QDate defaultDate(const std::optional<QDate>& opening, const QDate& today, bool yearEnd);
    // Empty when `chosen` lies between the book-opening date shown as `openingShown` and 31
    // December of its year; otherwise the message that refuses it.
    static QString dateBoundsMessage(const QString& setName, const QString& openingShown, const QDate& chosen);
};

} // namespace qm::shell
