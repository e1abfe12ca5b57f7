/*
 * Reads menus and rights from the central database and changes the user's password there. The
 * connection is opened once, in the constructor; without it the query methods return empty results
 * or false at once. The rights queries share rightsJoin, whose placeholders take the set and then
 * the user code, so callers bind setName() and signInCode(gUserCode) before values of their own.
 * Database errors after the constructor are not caught here and reach the caller.
 */
#include "shell/clsSysLogin.h"

#include "core/PasswordHash.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/log/EventLog.h"
#include "shell/SignInCode.h"

namespace qm::shell {

namespace {

constexpr int kCommandTimeout = 30;

// Table names reach the statements only from this list, quoted.
QString menuTable(const db::Connection& conn, const QString& name)
{
    static const QStringList known{kFinanceGroups, kFinanceItems,     kBusinessGroups,
                                   kBusinessItems, kStatisticsGroups, kStatisticsItems};
    // The name is matched whatever its letter case, but the listed spelling is what gets quoted,
    // so the caller's text never becomes part of a statement. An unknown name throws before a
    // query runs.
    for (const QString& table : known)
        if (table.compare(name, Qt::CaseInsensitive) == 0)
            return db::quoteIdentifier(conn.engine(), table);
    throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("对象名 '%1' 无效。").arg(name));
}

// The rights rows of the user in the current set, joined to an item table.
QString rightsJoin(const QString& items)
{
    // A right is tied to an item by its caption: QX must equal MenuItem, so renaming an item
    // without its popedom rows takes the right away. The text ends inside the WHERE clause, which
    // lets callers append further AND conditions.
    return QStringLiteral(" FROM ") + items
           + QStringLiteral(" i INNER JOIN popedom p ON i.MenuItem = p.QX"
                            " WHERE p.ZT = ? AND ")
           + userMatch(QStringLiteral("p.AccountID"));
}

// The current set as a bound value: an empty text, never null.
QString setName()
{
    return gZT.isNull() ? QStringLiteral("") : gZT;
}

} // namespace

clsSysLogin::clsSysLogin()
{
    try {
        m_conn = db::Connection::open(gCentralConnStr);
        m_conn->setCommandTimeout(kCommandTimeout);
    } catch (const db::DbError& e) {
        // Also covers a failure after the open, so m_conn is either fully set up or null.
        m_conn.reset();
        log::logDataClassError(QStringLiteral("[SysLogin] 数据连接初始化 产生错误!"), e.number(), e.description());
    }
}

clsSysLogin::~clsSysLogin() = default;

void clsSysLogin::MenuGroup(const QString& YWXZ, QVector<qint16>& MenuI, QStringList& MenuG)
{
    // Emptied before the connection test, so the caller never keeps groups of an earlier call.
    MenuI.clear();
    MenuG.clear();
    if (!m_conn)
        return;
    for (db::RowSet rs = m_conn->query(QStringLiteral("SELECT MenuGroupID, MenuGroupName FROM ") + menuTable(*m_conn, YWXZ)
                                       + QStringLiteral(" ORDER BY MenuGroupID"));
         !rs.eof(); rs.moveNext()) {
        // Identifiers are narrowed to 16 bits, so they must not exceed 32767. Both lists grow in
        // the same pass, which keeps their indexes paired.
        MenuI << static_cast<qint16>(rs.integer(QStringLiteral("MenuGroupID")));
        MenuG << rs.text(QStringLiteral("MenuGroupName"));
    }
}

void clsSysLogin::MenuItem(const QString& YWXZ, const QString& MenuGroupID, std::vector<std::optional<clsMenuItem>>& MenuI)
{
    MenuI.clear();
    if (!m_conn)
        return;
    // Resolved before the group is parsed: a wrong table name throws even when the group is not a
    // number.
    const QString items = menuTable(*m_conn, YWXZ);
    bool numeric = false;
    // " 12 " is read as 12; an empty text or "A1" is no number, so no query runs and the group
    // counts as having no items.
    const int group = MenuGroupID.trimmed().toInt(&numeric);
    if (numeric) {
        for (db::RowSet rs = m_conn->query(QStringLiteral("SELECT MenuItemID, MenuItem FROM ") + items
                                               + QStringLiteral(" WHERE MenuGroupID = ? ORDER BY MenuItemID"),
                                           {group});
             !rs.eof(); rs.moveNext())
            MenuI.push_back(clsMenuItem{rs.text(QStringLiteral("MenuItemID")), rs.text(QStringLiteral("MenuItem")), false});
    }
    // Counted before the empty slots are added: three items give four slots, no items give two.
    // The added slots hold no value, which is why the loops below test each slot first.
    const qsizetype listed = static_cast<qsizetype>(MenuI.size());
    MenuI.emplace_back();
    if (listed == 0)
        MenuI.emplace_back();
    if (listed == 0)
        return;

    // SYSTEM gets each listed item without a look at popedom.
    if (gUserCode.toUpper() == QStringLiteral("SYSTEM")) {
        for (auto& item : MenuI)
            if (item)
                item->MenuOpt = true;
        return;
    }
    // Rows that repeat a right do no harm, as they set the same mark again. The two fixed captions
    // are marked along with the first right found, so they need at least one right held in this
    // group.
    db::RowSet held =
        m_conn->query(QStringLiteral("SELECT i.MenuItem") + rightsJoin(items) + QStringLiteral(" AND i.MenuGroupID = ?"),
                      {setName(), signInCode(gUserCode), group});
    for (; !held.eof(); held.moveNext()) {
        const QString right = held.text(QStringLiteral("MenuItem"));
        for (auto& item : MenuI)
            if (item
                && (item->MenuItem == right || item->MenuItem == QStringLiteral("修改密码")
                    || item->MenuItem == QStringLiteral("退出系统")))
                item->MenuOpt = true;
    }
}

QString clsSysLogin::GetMenuItem(const QString& YWXZ, qint16 MGID, qint16 MIID)
{
    if (!m_conn)
        return {};
    const db::RowSet rs =
        m_conn->query(QStringLiteral("SELECT i.MenuItemID, i.MenuItem, i.pl") + rightsJoin(menuTable(*m_conn, YWXZ))
                          + QStringLiteral(" AND i.MenuGroupID = ? AND i.MenuItemID = ?"),
                      {setName(), signInCode(gUserCode), int(MGID), int(MIID)});
    // Without a matching row gMenuCaption keeps the caption of the last item found. The SYSTEM
    // shortcut of MenuItem has no counterpart here: the popedom row decides.
    if (rs.eof())
        return {};
    gMenuCaption = rs.text(QStringLiteral("MenuItem"));
    return rs.text(QStringLiteral("pl"));
}

bool clsSysLogin::holdsKey(const QString& YWXZ, const QString& key)
{
    // An empty key is refused before the query, where it could match items whose pl is blank.
    if (!m_conn || key.isEmpty())
        return false;
    return m_conn
               ->scalar(QStringLiteral("SELECT count(*)") + rightsJoin(menuTable(*m_conn, YWXZ))
                            + QStringLiteral(" AND i.pl = ?"),
                        {setName(), signInCode(gUserCode), key})
               .toInt()
           > 0;
}

bool clsSysLogin::ChangePassword(const QString& OldPass, const QString& NewPass)
{
    if (!m_conn)
        return false;
    // The write lock is taken before the hash is read, so checking and replacing form one step. A
    // wrong old password returns before anything has been written. The update names the row by the
    // Code just read, not by gUserCode, because that comparison is a plain equality.
    db::Transaction tx(*m_conn, db::Transaction::WriteLock);
    const db::RowSet rs =
        m_conn->query(QStringLiteral("SELECT Code, PassWord FROM S_Acc_User WHERE ") + userMatch(QStringLiteral("Code")),
                      {signInCode(gUserCode)});
    if (rs.eof() || !core::PasswordHash::verify(rs.text(QStringLiteral("PassWord")), OldPass))
        return false;
    // Written only while the row still holds the hash that was checked.
    const bool written =
        m_conn->execute(QStringLiteral("UPDATE S_Acc_User SET PassWord = ? WHERE Code = ? AND PassWord = ?"),
                        {core::PasswordHash::make(NewPass), rs.text(QStringLiteral("Code")), rs.text(QStringLiteral("PassWord"))})
        == 1;
    tx.commit();
    return written;
}

} // namespace qm::shell
