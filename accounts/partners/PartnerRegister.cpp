/*
 * Keeps the partners in the table IDWldw and guards each change to them. Adding, editing and
 * removing all take a write lock, make their checks inside the transaction and commit at the end,
 * so a refusal returns before anything is written. Editing and removing first compare the stored
 * partner with the one the user was shown. A new name is carried into the account paths, and a
 * partner whose code is in use elsewhere can't be removed.
 */
#include "accounts/partners/PartnerRegister.h"

#include "common/lists/StaleRefusal.h"
#include "common/text/Mnemonic.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <algorithm>

namespace qm::accounts {

namespace {

struct UsageProbe {
    const char* sql; // one row at most, the partner's code bound to every "?"
    const char16_t* message;
};

// Where a partner's code is kept; the first table that holds it keeps the partner.
const UsageProbe kProbes[] = {
    {"SELECT 1 FROM Category WHERE wldw = 1 AND Name = ? LIMIT 1", u"此单位已开户,不允许删除!"},
    {"SELECT 1 FROM HuiPiao WHERE BeiShuR = ? OR ZuanZhangDW = ? LIMIT 1", u"此单位已在汇票中登记使用,不允许删除!"},
    {"SELECT 1 FROM Receipt WHERE ZF = 0 AND (SDDW = ? OR ZFDW = ?) LIMIT 1", u"此单位已在收据中登记使用,不允许删除!"},
    {"SELECT 1 FROM jxcXiaoShouMaster WHERE WLDW = ? LIMIT 1", u"此单位已在单据中登记使用,不允许删除!"},
    {"SELECT 1 FROM jxcXiaoShouChild WHERE wldw = ? LIMIT 1", u"此单位已在单据中登记使用,不允许删除!"},
    {"SELECT 1 FROM jxcCaiGouMaster WHERE WLDW = ? LIMIT 1", u"此单位已在单据中登记使用,不允许删除!"},
    {"SELECT 1 FROM jxcCaiGouChild WHERE wldw = ? LIMIT 1", u"此单位已在单据中登记使用,不允许删除!"},
};

Partner readPartner(const db::RowSet& rs, int row)
{
    // The positions follow the column order ID, Name, Zjm, which both queries that use this have
    // to keep.
    return {rs.valueAt(row, 0).toInt(), rs.valueAt(row, 1).toString().trimmed(), rs.valueAt(row, 2).toString().trimmed()};
}

} // namespace

QVector<Partner> PartnerRegister::partners()
{
    // The ID settles the order among equal names, so the list comes out the same each time.
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID, Name, Zjm FROM IDWldw ORDER BY Name, ID"));
    QVector<Partner> out;
    out.reserve(rs.recordCount());
    for (int i = 0; i < rs.recordCount(); ++i)
        out.append(readPartner(rs, i));
    return out;
}

std::optional<Partner> PartnerRegister::partner(int id)
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID, Name, Zjm FROM IDWldw WHERE ID = ?"), {id});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return readPartner(rs, 0);
}

int PartnerRegister::proposeCode()
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT MaxID FROM QWldwMax"));
    if (rs.recordCount() == 0)
        return 1;
    // A highest code of 41 proposes 42, and an empty result proposes 1. Nothing is reserved, so
    // add() still checks whether the code is taken.
    return rs.integer(QStringLiteral("MaxID")) + 1;
}

QString PartnerRegister::mnemonic(const QString& name)
{
    return common::Mnemonic::fromDatabase(m_connection, name);
}

QString PartnerRegister::boundText(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Trimming a null string gives a null string again; it is swapped for one that isn't null
    // before it is bound.
    return trimmed.isNull() ? QStringLiteral("") : trimmed;
}

QString PartnerRegister::takenMessage(const QString& code, const QString& name)
{
    return QStringLiteral("此代码 <") + code + QStringLiteral("> 或 名称 <") + name + QStringLiteral("> 已经存在!");
}

bool PartnerRegister::exists(const QString& where, const QVariantList& params)
{
    // The condition is joined into the statement as it stands, so callers pass fixed text and send
    // the values through params.
    return m_connection.query(QStringLiteral("SELECT 1 FROM IDWldw WHERE ") + where + QStringLiteral(" LIMIT 1"), params)
               .recordCount()
           > 0;
}

common::StoreResult PartnerRegister::add(const Partner& partner)
{
    const QString name = partner.name.trimmed();
    // An unnamed partner could not be told apart in any list or picker.
    if (name.isEmpty())
        return common::StoreResult::refused(QStringLiteral("单位名称不能为空!"));
    if (partner.id < 1 || partner.id > kMaxCode)
        return common::StoreResult::refused(QStringLiteral("往来单位编号 <%1> 超出范围(1-%2)!").arg(partner.id).arg(kMaxCode));
    // The lock comes before the check, so that no other writer can take the code or the name
    // between the check and the insert.
    db::Transaction t(m_connection, db::Transaction::WriteLock);
    if (exists(QStringLiteral("ID = ? OR Name = ?"), {partner.id, name}))
        return common::StoreResult::refused(takenMessage(QString::number(partner.id), partner.name));
    m_connection.execute(QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm, Lock) VALUES (?, ?, ?, 0)"),
                         {partner.id, name, boundText(partner.zjm).toUpper()});
    t.commit();
    return common::StoreResult::done();
}

common::StoreResult PartnerRegister::edit(const Partner& read, const Partner& edited)
{
    // The id comes from the partner that was read; an id changed in the edited one has no effect.
    const Partner partner{read.id, edited.name, edited.zjm};
    const QString name = partner.name.trimmed();
    if (name.isEmpty())
        return common::StoreResult::refused(QStringLiteral("单位名称不能为空!"));
    db::Transaction t(m_connection, db::Transaction::WriteLock);
    const std::optional<Partner> old = this->partner(partner.id);
    // Once this has passed, old is known to hold a partner, and the code below dereferences it
    // without a further test.
    if (common::StoreResult same = common::refusedUnlessAsShown(
            old, read, QStringLiteral("此 ") + partner.name + QStringLiteral(" 单位已经不存在，请退出以便刷新数据!"));
        !same)
        return same;
    // The partner's own row is left out, so that saving with an unchanged name isn't taken for a
    // duplicate.
    if (exists(QStringLiteral("Name = ? AND ID <> ?"), {name, partner.id}))
        return common::StoreResult::refused(takenMessage(QString::number(partner.id), partner.name));
    m_connection.execute(QStringLiteral("UPDATE IDWldw SET Name = ?, Zjm = ? WHERE ID = ?"),
                         {name, boundText(partner.zjm), partner.id});
    // The paths are rewritten in the same transaction, so name and paths change together or not at
    // all.
    if (name != old->name)
        renamePaths(partner.id, old->name, name);
    t.commit();
    return common::StoreResult::done();
}

// The last segment of each sub-account's path is the partner's name.
void PartnerRegister::renamePaths(int id, const QString& oldName, const QString& newName)
{
    // In Category the Name column holds the partner's code as text, hence the conversion of the
    // id.
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Code, PathName FROM Category WHERE wldw = 1 AND Name = ?"),
                                             {QString::number(id)});
    for (int i = 0; i < rs.recordCount(); ++i) {
        const QString path = rs.valueAt(i, 1).toString().trimmed();
        // Cuts off as many characters as the old name has: a path of 12 characters ending in a
        // name of 4 keeps its first 8. The path therefore has to end in the old name.
        m_connection.execute(QStringLiteral("UPDATE Category SET PathName = ? WHERE Code = ?"),
                             {path.left(path.size() - oldName.size()) + newName, rs.valueAt(i, 0)});
    }
}

common::StoreResult PartnerRegister::checkRemovable(int id)
{
    const QString code = QString::number(id);
    for (const UsageProbe& probe : kProbes) {
        const QString sql = QString::fromLatin1(probe.sql);
        // Category keeps the code as text, the other tables as a number.
        const QVariant value = sql.contains(QStringLiteral("Category")) ? QVariant(code) : QVariant(id);
        QVariantList params;
        // The value is bound once for each "?", so a probe that looks in two columns gets it
        // twice.
        for (qsizetype n = sql.count(u'?'); n > 0; --n)
            params.append(value);
        if (m_connection.query(sql, params).recordCount() > 0)
            return common::StoreResult::refused(QString::fromUtf16(probe.message));
    }
    return common::StoreResult::done();
}

common::StoreResult PartnerRegister::remove(const Partner& shown)
{
    db::Transaction t(m_connection, db::Transaction::WriteLock);
    // A code comes back once its partner is deleted: the partner stored under it now may be one
    // the question never named.
    if (common::StoreResult same =
            common::refusedUnlessAsShown(partner(shown.id), shown, QStringLiteral("此单位已经不存在，请退出以便刷新数据！"));
        !same)
        return same;
    // Another workstation may have used the partner since the question was asked.
    if (common::StoreResult used = checkRemovable(shown.id); !used)
        return used;
    // Reached only while the lock is still held, so neither of the checks above can have gone out
    // of date.
    m_connection.execute(QStringLiteral("DELETE FROM IDWldw WHERE ID = ?"), {shown.id});
    t.commit();
    return common::StoreResult::done();
}

int PartnerRegister::findEntry(const QStringList& entries, const QString& text, int from)
{
    // A negative start counts as 0, and a start past the end finds nothing. The search doesn't
    // wrap round, so -1 means no match from there on.
    for (int i = std::max(from, 0); i < entries.size(); ++i) {
        if (entries.at(i).contains(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

} // namespace qm::accounts
