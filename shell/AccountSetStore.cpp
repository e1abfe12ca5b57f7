/*
 * Reads the sets a user may open from the central database, and the opening date and company from
 * the set itself; the remaining methods only work on dates and text. A set without an opening date
 * passes through as nullopt and is shown as kNotOpened, a text that dateBoundsMessage recognises
 * in order to skip its check.
 */
#include "shell/AccountSetStore.h"

#include "platform/db/Connection.h"
#include "shell/SignInCode.h"

namespace qm::shell {

namespace {
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
} // namespace

QStringList AccountSetStore::listSets(db::Connection& central, const QString& userCode, const QString& currentSet)
{
    QStringList sets;
    // DISTINCT lists a set once even if several popedom rows name it. A null currentSet becomes
    // empty text, because a comparison with SQL NULL would match no row.
    for (db::RowSet rs = central.query(QStringLiteral("SELECT DISTINCT ZT.ZTName, ZT.ZTDataBase, ZT.KJZG FROM ZT "
                                                      "INNER JOIN popedom ON ZT.ZTName = popedom.ZT WHERE ")
                                           + userMatch(QStringLiteral("popedom.AccountID"))
                                           + QStringLiteral(" AND ZT.ZTName <> ? ORDER BY ZT.ZTName"),
                                       {signInCode(userCode), currentSet.isNull() ? QStringLiteral("") : currentSet});
         !rs.eof(); rs.moveNext())
        sets << rs.text(QStringLiteral("ZTName"));
    return sets;
}

std::optional<QDate> AccountSetStore::openingDate(db::Connection& set)
{
    const db::RowSet rs = set.query(QStringLiteral("SELECT JianZhang FROM JZOption LIMIT 1"));
    if (rs.eof() || rs.isNull(QStringLiteral("JianZhang")))
        return std::nullopt;
    const QDate date = rs.date(QStringLiteral("JianZhang"));
    // A stored value that does not form a valid date counts as no opening date.
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

CompanyInfo AccountSetStore::company(db::Connection& set)
{
    const db::RowSet rs = set.query(QStringLiteral("SELECT Name, ShortName, ZZShuiLv FROM DWXX LIMIT 1"));
    if (rs.eof())
        return {QStringLiteral("无用户信息!"), QString(), 0.0};
    return {rs.text(QStringLiteral("Name")).trimmed(), rs.text(QStringLiteral("ShortName")).trimmed(),
            rs.number(QStringLiteral("ZZShuiLv"))};
}

QString AccountSetStore::openingText(const std::optional<QDate>& opening)
{
    return opening ? opening->toString(kDateFormat) : kNotOpened;
}

QDate AccountSetStore::defaultDate(const std::optional<QDate>& opening, const QDate& today, bool yearEnd)
{
    if (!opening)
        return QDate(today.year(), today.month(), 1);
    if (yearEnd)
        return QDate(opening->year(), 12, 31);
    // The result can lie before the opening date: opened 2023-04-01 and today 2024-02-10 give
    // 2023-02-10, which dateBoundsMessage refuses.
    return QDate(opening->year(), today.month(), today.day());
}

QString AccountSetStore::dateBoundsMessage(const QString& setName, const QString& openingShown, const QDate& chosen)
{
    if (openingShown == kNotOpened)
        return {};
    const QDate opening = QDate::fromString(openingShown, kDateFormat);
    // Text that is not a date in the shown format sets no bounds, so any choice passes.
    if (!opening.isValid())
        return {};
    QString mismatch;
    // With the years equal, 31 December needs no test of its own. For an opening of 2023-04-01,
    // 2024-01-05 gets the year message and 2023-03-31 the date message.
    if (chosen.year() != opening.year())
        mismatch = QStringLiteral(">帐套年度不相符！");
    else if (chosen < opening)
        mismatch = QStringLiteral(">帐套日期不相符！");
    else
        return {};
    return QStringLiteral("登录日期与<") + setName.trimmed() + mismatch + u'\n' + QStringLiteral("日期必须位于 [ ")
           + opening.toString(kDateFormat) + QStringLiteral(" 至 ") + QString::number(opening.year())
           + QStringLiteral("-12-31 ] 之间");
}

} // namespace qm::shell
