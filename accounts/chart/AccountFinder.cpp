/*
 * Turns a finder condition into a filter on Category, loads the matching accounts in CodeXH order
 * and searches that list row by row. A load fills the rows and clears the last hit; the searches
 * then work on the loaded rows alone, without the database. The current row and the found flag
 * together decide where the next search starts, so both must change in step with the list.
 */
#include "accounts/chart/AccountFinder.h"

#include "accounts/chart/AccountPickerSource.h"
#include "accounts/common/AccountCode.h"
#include "accounts/common/AccountScope.h"
#include "core/Wildcard.h"
#include "platform/db/Connection.h"

#include <stdexcept>

namespace qm::accounts {

SqlCondition finderScope(const FinderCondition& c)
{
    // Mode ZZ takes a plain code prefix, while MX and WN go through the account scopes. For MX
    // with firstLevel 2 and lastLevel 3, the account and its sub-accounts are kept only where
    // Layering is 2 or 3.
    switch (c.mode) {
    case FinderCondition::ZZ:
        return SqlCondition{QStringLiteral("Layering = 1"), {}} && AccountScope::beginsWith(QStringLiteral("Code"), c.code);
    case FinderCondition::MX: {
        // The accounts of the ledger's list: the account and those below it, never a code that
        // merely begins the same way.
        const SqlCondition code = c.code.isEmpty() ? SqlCondition{QStringLiteral("1 = 1"), {}}
                                                   : AccountScope::accountAndSubAccounts(QStringLiteral("Code"), c.code);
        if (c.firstLevel == 0)
            return code && SqlCondition{QStringLiteral("Detail = 1"), {}};
        return code && SqlCondition{QStringLiteral("Layering >= ? AND Layering <= ?"), {c.firstLevel, c.lastLevel}};
    }
    case FinderCondition::WN: {
        // Always true for a filled Detail, so it gives WN a non-empty condition even without a
        // code; a row whose Detail is NULL drops out.
        SqlCondition known{QStringLiteral("Detail >= 0"), {}};
        if (c.code.isEmpty())
            return known;
        if (c.code.size() == AccountCode::kFirstLevelLength)
            return known && AccountScope::beginsWith(QStringLiteral("Code"), c.code);
        return known && AccountScope::subAccounts(QStringLiteral("Code"), c.code);
    }
    case FinderCondition::None: break;
    }
    return {};
}

const QString AccountFinder::kNothingFurther = QStringLiteral("以下已没有要查找的内容!");

void AccountFinder::load(db::Connection& connection, const FinderCondition& condition)
{
    m_rows.clear();
    m_current = -1;
    m_found = false;
    const SqlCondition where = finderScope(condition);
    // Mode None yields no SQL, and the list stays empty because the old rows were cleared first.
    if (where.sql.isEmpty())
        return;
    PartnerNames partners(connection);
    for (db::RowSet rs = connection.query(
             QStringLiteral("SELECT Code, Name, ZJM, Detail, wldw FROM Category WHERE %1 ORDER BY CodeXH").arg(where.sql),
             where.params);
         !rs.eof(); rs.moveNext()) {
        FinderRow row{rs.text(QStringLiteral("Code")).trimmed(), rs.text(QStringLiteral("ZJM")).trimmed(),
                      rs.text(QStringLiteral("Name")).trimmed()};
        if (condition.mode != FinderCondition::ZZ && rs.flag(QStringLiteral("Detail")) && rs.flag(QStringLiteral("wldw"))) {
            // A partner sub-account shows its partner; without one, its code alone.
            QString name, zjm;
            // Name still holds the partner's number here, so the lookup must run before it is
            // overwritten.
            const bool known = partners.lookup(row.name, name, zjm);
            row.name = known ? name : QString();
            row.zjm = known ? zjm : QString();
        }
        m_rows.push_back(row);
    }
    if (!m_rows.isEmpty())
        m_current = 0;
}

void AccountFinder::setCurrent(int row)
{
    // A row outside the list becomes -1, which makes canChoose() false. The found flag is kept, so
    // after a hit a click moves the point from which findNext continues.
    m_current = row >= 0 && row < m_rows.size() ? row : -1;
}

bool AccountFinder::matches(const FinderRow& row, const QString& text, bool fuzzy)
{
    if (fuzzy)
        return row.name.contains(text) || row.zjm.contains(text) || row.code.contains(text);
    // The text is anchored at the start: "10" becomes "10*", which matches code 1001 but not 2100,
    // while the fuzzy test finds both.
    const QString pattern = text + u'*';
    try {
        return core::likeMatch(row.code, pattern) || core::likeMatch(row.name, pattern) || core::likeMatch(row.zjm, pattern);
    } catch (const std::invalid_argument&) {
        return false; // a text that is no pattern ("[" unclosed) finds nothing
    }
}

bool AccountFinder::search(int from, const QString& text, bool fuzzy)
{
    // A start past the last row skips the loop and counts as nothing found.
    for (int r = std::max(from, 0); r < m_rows.size(); ++r) {
        if (matches(m_rows[r], text, fuzzy)) {
            m_current = r;
            m_found = true;
            return true;
        }
    }
    // The current row stays on the last hit, but the cleared flag sends the next search back to
    // the top.
    m_found = false;
    return false;
}

bool AccountFinder::findNext(const QString& text, bool fuzzy)
{
    return search(m_found ? m_current + 1 : 0, text, fuzzy);
}

bool AccountFinder::findAsTyped(const QString& text, bool fuzzy)
{
    if (m_current < 0)
        return true; // nothing listed: no search runs
    // Starting on the hit itself keeps the selection still while a longer text continues to match
    // it.
    return search(m_found ? m_current : 0, text, fuzzy);
}

} // namespace qm::accounts
