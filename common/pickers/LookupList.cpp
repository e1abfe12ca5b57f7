/*
 * Loads one of several lookup lists, chosen by its Chinese kind name, and keeps a current row in
 * it. Each query delivers the same three columns, ID, MingCheng and ZJM, so that find() and the
 * accessors can work by position whatever the kind. load() or loadOutside() replaces the rows and
 * resets the current row, find() moves it, and the accessors read from it.
 */
#include "common/pickers/LookupList.h"

#include "core/CodeCondition.h"
#include "platform/db/Connection.h"

#include <QHash>

namespace qm::common {

namespace {

// Gives an empty result the same three columns as the queries.
const QStringList kColumns = {QStringLiteral("ID"), QStringLiteral("MingCheng"), QStringLiteral("ZJM")};

// The plain lists: every row of a fixed table by name.
const QHash<QString, QString>& namedLists()
{
    static const QHash<QString, QString> lists = {
        {QStringLiteral("品种"), QStringLiteral("jxcCoalType")},
        {QStringLiteral("到站"), QStringLiteral("jxcReachStation")},
        {QStringLiteral("销货方式"), QStringLiteral("jxcXiaoHuoFS")},
        {QStringLiteral("结算方式"), QStringLiteral("jxcJieSuanFS")},
    };
    return lists;
}

const QHash<QString, QString>& outsideLists()
{
    static const QHash<QString, QString> lists = {
        {QStringLiteral("发站"), QStringLiteral("DBBeginStation")},
        {QStringLiteral("装煤点"), QStringLiteral("DBCoalYard")},
    };
    return lists;
}

// The table name goes into the text unquoted, so it must come from the fixed maps above and not
// from input. The ID settles the order of equal names.
QString listSql(const QString& table)
{
    return QStringLiteral("SELECT ID, MingCheng, ZJM FROM %1 ORDER BY MingCheng, ID").arg(table);
}

// Name is compared as text, so the partner's number is bound as a string: partner 12 looks for
// '12'.
db::RowSet partnerAccounts(db::Connection& c, int partnerId)
{
    return c.query(QStringLiteral("SELECT '' AS ID, Code AS MingCheng, ZJM FROM Category "
                                  "WHERE wldw = 1 AND Detail = 1 AND Name = ? ORDER BY Code"),
                   {QString::number(partnerId)});
}

} // namespace

const QString LookupList::kNothingToChoose = QStringLiteral("没有可选择的记录信息！");

QString LookupList::caption(const QString& kind)
{
    return QStringLiteral("  [ ") + kind + QStringLiteral(" ]  选择");
}

QStringList LookupList::headings(const QString& kind)
{
    // The account kinds carry no ID; their code stands where the others have the name or the
    // mnemonic.
    if (kind == u"收款科目" || kind == u"付款科目")
        return {QString(), QStringLiteral("科目代码"), QStringLiteral("助记码")};
    // Here the third column holds the account code, so find() searches codes for this kind rather
    // than mnemonics.
    if (kind == u"往来单位科目")
        return {QString(), QStringLiteral("科目名称"), QStringLiteral("科目代码")};
    return {QStringLiteral("编码"), QStringLiteral("名称"), QStringLiteral("助记码")};
}

// Every load ends here, so the current row cannot point into the rows of an earlier list: it is
// the first row, or -1 when there is none.
void LookupList::take(db::RowSet rows)
{
    m_rows = std::move(rows);
    m_current = m_rows.recordCount() > 0 ? 0 : -1;
}

void LookupList::load(db::Connection& c, const QString& kind, int partnerId)
{
    if (kind == u"往来单位") {
        take(c.query(QStringLiteral("SELECT ID, Name AS MingCheng, Zjm AS ZJM FROM IDWldw ORDER BY Name, ID")));
    } else if (kind == u"收款科目" || (kind == u"付款科目" && partnerId != 0)) {
        // Receipt accounts go by the partner even when its ID is 0. Payment accounts do so only
        // for a non-zero ID; otherwise the next branch lists the detail accounts whose code begins
        // with 1002.
        take(partnerAccounts(c, partnerId));
    } else if (kind == u"付款科目") {
        const core::CodeCondition bank = core::CodeCondition::beginsWith(QStringLiteral("Code"), QStringLiteral("1002"));
        take(c.query(QStringLiteral("SELECT '' AS ID, Code AS MingCheng, ZJM FROM Category WHERE Detail = 1 AND %1 "
                                    "ORDER BY Code")
                         .arg(bank.sql),
                     bank.params));
    } else if (kind == u"往来单位科目") {
        take(c.query(QStringLiteral("SELECT ' ' AS ID, PathName AS MingCheng, Code AS ZJM FROM Category "
                                    "WHERE wldw = 1 AND Detail = 0 ORDER BY CodeXH")));
    } else if (namedLists().contains(kind)) {
        take(c.query(listSql(namedLists().value(kind))));
    } else {
        // An unknown kind empties the list instead of leaving the rows of the last one.
        take(db::RowSet(kColumns, {}));
    }
}

// These kinds are known only here; load() gives an empty list for them, and this method does so
// for the kinds of load().
void LookupList::loadOutside(db::Connection& outside, const QString& kind)
{
    if (outsideLists().contains(kind))
        take(outside.query(listSql(outsideLists().value(kind))));
    else
        take(db::RowSet(kColumns, {}));
}

// Makes the first row whose third column contains the text current, ignoring case and starting
// from the top each time. An empty text or an empty list changes nothing.
void LookupList::find(const QString& text)
{
    if (text.isEmpty() || m_rows.recordCount() == 0)
        return;
    for (int r = 0; r < m_rows.recordCount(); ++r) {
        if (db::RowSet::toText(m_rows.valueAt(r, 2)).contains(text, Qt::CaseInsensitive)) {
            m_current = r;
            return;
        }
    }
    // With five rows the valid positions are 0 to 4, and 5 marks a failed search.
    m_current = m_rows.recordCount(); // past the last row: nothing to choose until a click
}

// Without a current row the text is empty, so callers need not test for one first.
QString LookupList::cell(int column) const
{
    return hasCurrent() ? db::RowSet::toText(m_rows.valueAt(m_current, column)) : QString();
}

int LookupList::ID() const
{
    // A cell that holds no number, like a missing current row, gives 0.
    return cell(0).trimmed().toInt();
}

QString LookupList::MingCheng() const
{
    return cell(1);
}

QString LookupList::ZJM() const
{
    return cell(2);
}

} // namespace qm::common
