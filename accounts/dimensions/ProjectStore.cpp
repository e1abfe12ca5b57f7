#include "accounts/dimensions/ProjectStore.h"

#include "accounts/chart/AccountEditorStore.h"
#include "common/lists/ReferencedRecords.h"
#include "common/lists/StaleRefusal.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"

namespace qm::accounts {

const QString ProjectStore::kGone = QStringLiteral("此项目已经不存在,将刷新数据!");

bool ProjectStore::exists(const QString& sql, const QVariantList& params)
{
    return !m_connection.query(sql, params).eof();
}

QVector<ProjectStore::Project> ProjectStore::projects()
{
    QVector<Project> out;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID, Name, ZJM FROM XMHS_ID ORDER BY ID")); !rs.eof();
         rs.moveNext())
        out.push_back({rs.integer(QStringLiteral("ID")), rs.text(QStringLiteral("Name")).trimmed(),
                       rs.text(QStringLiteral("ZJM")).trimmed()});
    return out;
}

QVector<ProjectStore::Account> ProjectStore::projectAccounts()
{
    QVector<Account> out;
    for (db::RowSet rs =
             m_connection.query(QStringLiteral("SELECT Code, Name FROM Category WHERE xmhs_ID = 1 ORDER BY CodeXH, Code"));
         !rs.eof(); rs.moveNext())
        out.push_back({rs.text(QStringLiteral("Code")).trimmed(), rs.text(QStringLiteral("Name")).trimmed()});
    return out;
}

QVector<ProjectStore::Attachment> ProjectStore::attachments()
{
    QVector<Attachment> out;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT i.ItemID, c.Code, c.Name FROM ItemCate i "
                                                           "JOIN Category c ON i.CateCode = c.Code ORDER BY i.ItemID, c.Code"));
         !rs.eof(); rs.moveNext())
        out.push_back({rs.integer(QStringLiteral("ItemID")), rs.text(QStringLiteral("Code")).trimmed(),
                       rs.text(QStringLiteral("Name")).trimmed()});
    return out;
}

bool ProjectStore::accountExists(const QString& code)
{
    return exists(QStringLiteral("SELECT 1 FROM Category WHERE Code = ?"), {code});
}

int ProjectStore::nextId()
{
    const QVariant max = m_connection.scalar(QStringLiteral("SELECT MaxID FROM Qitemmax"));
    return max.isNull() ? 1 : max.toInt() + 1;
}

QString ProjectStore::mnemonic(const QString& name)
{
    return AccountEditorStore(m_connection).mnemonic(name);
}

common::StoreResult ProjectStore::add(int id, const QString& name, const QString& zjm)
{
    // Another workstation may have taken the number or the name since the window loaded; the
    // write lock keeps a second one from taking it between the check and the insert.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (exists(QStringLiteral("SELECT 1 FROM XMHS_ID WHERE ID = ?"), {id}))
        return common::StoreResult::refused(
            QStringLiteral("此编号") + QString::number(id) + QStringLiteral(" 已经存在，请取消重试！"), ui::Icon::None);
    if (exists(QStringLiteral("SELECT 1 FROM XMHS_ID WHERE Name = ?"), {name}))
        return common::StoreResult::refused(name + QStringLiteral("已存在！"), ui::Icon::None);
    m_connection.execute(QStringLiteral("INSERT INTO XMHS_ID (ID, Name, ZJM) VALUES (?, ?, ?)"), {id, name, zjm});
    tx.commit();
    return common::StoreResult::done();
}

std::optional<ProjectStore::Project> ProjectStore::project(int id)
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID, Name, ZJM FROM XMHS_ID WHERE ID = ?"), {id});
    if (rs.eof())
        return std::nullopt;
    return Project{rs.integer(QStringLiteral("ID")), rs.text(QStringLiteral("Name")).trimmed(),
                   rs.text(QStringLiteral("ZJM")).trimmed()};
}

common::StoreResult ProjectStore::edit(const Project& read, const QString& name, const QString& zjm)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (common::StoreResult same = common::refusedUnlessAsShown(project(read.id), read, kGone); !same)
        return same;
    if (exists(QStringLiteral("SELECT 1 FROM XMHS_ID WHERE Name = ? AND ID <> ?"), {name, read.id}))
        return common::StoreResult::refused(name + QStringLiteral("名称重复！"), ui::Icon::None);
    m_connection.execute(QStringLiteral("UPDATE XMHS_ID SET Name = ?, ZJM = ? WHERE ID = ?"), {name, zjm, read.id});
    tx.commit();
    return common::StoreResult::done();
}

ProjectStore::DeleteCheck ProjectStore::checkDelete(int id, const QString& name, QStringList& refusals)
{
    refusals.clear();
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Lock FROM XMHS_ID WHERE ID = ?"), {id});
    if (rs.eof())
        return DeleteCheck::Gone;
    if (rs.integer(QStringLiteral("Lock")) == 1) {
        refusals << QStringLiteral("该项目 [") + name + QStringLiteral("] 已经锁定，不能删除!");
        return DeleteCheck::Refused;
    }
    if (exists(QStringLiteral("SELECT 1 FROM CerDetail WHERE xmhs_ID = ? LIMIT 1"), {id}))
        refusals << QStringLiteral("此项目 [") + name + QStringLiteral("] 已经在凭证中使用,不能执行删除操作!");
    if (exists(QStringLiteral("SELECT 1 FROM AutoCerChild WHERE XMHS_ID = ? LIMIT 1"), {id}))
        refusals << QStringLiteral("此项目 [") + name + QStringLiteral("] 已经在期末自定义凭证中使用,不能执行删除操作!");
    return refusals.isEmpty() ? DeleteCheck::Free : DeleteCheck::Refused;
}

// The checks are repeated in the delete itself: a voucher booked on another workstation since the
// question was asked keeps the project. IDs come back once the largest is deleted, so the project
// under the ID must still be the one the question named.
QStringList ProjectStore::remove(const Project& shown)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (common::StoreResult same = common::refusedUnlessAsShown(project(shown.id), shown, kGone); !same)
        return {same.message};
    QStringList refusals;
    if (checkDelete(shown.id, shown.name, refusals) != DeleteCheck::Free)
        return refusals;
    m_connection.execute(QStringLiteral("DELETE FROM XMHS_ID WHERE ID = ?"), {shown.id});
    tx.commit();
    return {};
}

// IDs come back once the largest is deleted: a pair written under the ID of a project gone would
// land on the next project to take it. The tree shows a project by its ID and name alone, so a
// new mnemonic does not count.
common::StoreResult ProjectStore::attach(const Project& shown, const QString& code, const QString& accountText)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const std::optional<Project> now = project(shown.id);
    if (common::StoreResult same = common::refusedUnlessAsShown(now ? std::optional(now->name) : std::nullopt, shown.name, kGone);
        !same)
        return same;
    if (exists(QStringLiteral("SELECT 1 FROM ItemCate WHERE ItemID = ? AND CateCode = ?"), {shown.id, code}))
        return common::StoreResult::refused(QStringLiteral("此科目 [") + accountText + QStringLiteral("] 已在项目 [") + shown.name
                                            + QStringLiteral("] 中存在！"));
    // The account's delete looks for its pairs under the same lock.
    common::ReferencedRecords named(m_connection);
    named.account(code);
    if (common::StoreResult stands = named.check(); !stands)
        return stands;
    m_connection.execute(QStringLiteral("INSERT INTO ItemCate (ItemID, CateCode, Lock) VALUES (?, ?, 0)"), {shown.id, code});
    m_connection.execute(QStringLiteral("UPDATE XMHS_ID SET Lock = 1 WHERE ID = ?"), {shown.id});
    tx.commit();
    return common::StoreResult::done();
}

// Vouchers that book the project on the account would lose the pair their opening balances,
// ledgers and carry-forward read; the account stays attached while any does.
common::StoreResult ProjectStore::checkDetach(int id, const QString& code, const QString& accountText, const QString& projectText)
{
    if (!exists(QStringLiteral("SELECT 1 FROM ItemCate WHERE ItemID = ? AND CateCode = ?"), {id, code}))
        return common::StoreResult::refused(QStringLiteral("此科目 [") + accountText + QStringLiteral("] 已在项目 [")
                                            + projectText + QStringLiteral("] 中不存在！"));
    const QString pattern = code + QStringLiteral("-%");
    if (exists(QStringLiteral(
                   "SELECT 1 FROM CerDetail WHERE xmhs_ID = ? AND (trim(ClassCate) = ? OR trim(ClassCate) LIKE ?) LIMIT 1"),
               {id, code, pattern})
        || exists(QStringLiteral(
                      "SELECT 1 FROM AutoCerChild WHERE XMHS_ID = ? AND (trim(ClassCode) = ? OR trim(ClassCode) LIKE ?) LIMIT 1"),
                  {id, code, pattern}))
        return common::StoreResult::refused(QStringLiteral("此科目 [") + accountText + QStringLiteral("] 在项目 [") + projectText
                                            + QStringLiteral("] 中已经在凭证中使用,不能移除!"));
    return common::StoreResult::done();
}

common::StoreResult ProjectStore::detach(int id, const QString& code, const QString& accountText, const QString& projectText)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // A project's ID comes back once it is deleted: the pair goes only from the project the tree
    // showed, by its name.
    const std::optional<Project> now = project(id);
    if (!now || now->name != projectText.trimmed())
        return common::StoreResult::refused(kGone);
    if (common::StoreResult free = checkDetach(id, code, accountText, projectText); !free)
        return free;
    m_connection.execute(QStringLiteral("DELETE FROM ItemCate WHERE ItemID = ? AND CateCode = ?"), {id, code});
    if (!exists(QStringLiteral("SELECT 1 FROM ItemCate WHERE ItemID = ?"), {id}))
        m_connection.execute(QStringLiteral("UPDATE XMHS_ID SET Lock = 0 WHERE ID = ?"), {id});
    tx.commit();
    return common::StoreResult::done();
}

} // namespace qm::accounts
