/*
 * Runs the stored procedure QueryZJRB once per call and hands its outputs on unconverted. One
 * parameter list serves both ways: three inputs come first, then seven empty entries marked as
 * outputs, which are read back by name after the call.
 */
#include "books/cash/DailyFundsReader.h"

#include "core/DateText.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcedureRegistry.h"

namespace qm::books {

DailyFunds DailyFundsReader::of(const QString& code, const QDate& day, bool includeUnposted)
{
    db::ProcParams params{{QStringLiteral("StartDate"), core::dateText(day)},
                          {QStringLiteral("ClassCate"), code},
                          {QStringLiteral("TJbool"), includeUnposted ? 1 : 0},
                          {QStringLiteral("CateFX"), {}, true},
                          {QStringLiteral("ZRSurplus"), {}, true},
                          {QStringLiteral("JRJF"), {}, true},
                          {QStringLiteral("JRDF"), {}, true},
                          {QStringLiteral("JRSurplus"), {}, true},
                          {QStringLiteral("JRJFBS"), {}, true},
                          {QStringLiteral("JRDFBS"), {}, true}};
    m_connection.call(QStringLiteral("QueryZJRB"), params);
    const auto out = [&params](const char* name) { return db::paramValue(params, QString::fromLatin1(name)); };
    // The struct is filled by position, so this order must follow the fields of DailyFunds. Six of
    // the seven are QVariant, and two swapped figures would still compile.
    return {out("CateFX").toString(), out("ZRSurplus"), out("JRJF"), out("JRDF"), out("JRSurplus"), out("JRJFBS"), out("JRDFBS")};
}

} // namespace qm::books
