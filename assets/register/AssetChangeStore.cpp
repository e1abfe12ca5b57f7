/*
 * Stores a change of an asset in use: the card's changeable columns, its shares and a row of its
 * change history, in one transaction. The caller first takes a basis, the card's changeable state
 * with its history, and hands it back with the change. Under the write lock save builds the same
 * basis from the stored card and goes on only when the two are equal and newly chosen codes still
 * exist. It answers with the basis as it stands after the write.
 */
#include "assets/register/AssetChangeStore.h"

#include "assets/common/AssetNumber.h"
#include "assets/register/AssetCardStore.h"
#include "assets/register/AssetShareRows.h"
#include "common/lists/StaleRefusal.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"

#include <algorithm>

namespace qm::assets {

QString AssetChangeStore::goneMessage(const QString& number)
{
    return number + QStringLiteral(" 编号记录不存在,请检查！");
}

// Each row keeps the columns in the order of the SELECT. Both sides of the comparison in save come
// from this query, so a column added here becomes part of what counts as a change by someone else.
QVector<QVariantList> AssetChangeStore::history(const QString& number)
{
    QVector<QVariantList> rows;
    for (db::RowSet r =
             m_connection.query(QStringLiteral("SELECT BianDongRQ, BianDongFF, CaoZuoYuan, XiangMu, CunFangDD, BuMen, KeMu, "
                                               "BeiZhu, ShiYongQK FROM GDZCbiandong WHERE BianHao = ? "
                                               "ORDER BY BianDongRQ"),
                                {number});
         !r.eof(); r.moveNext())
        rows.append(QVariantList(r.row(r.position())));
    return rows;
}

AssetChangeBasis AssetChangeStore::basis(const LoadedAssetCard& loaded)
{
    const AssetCard& c = loaded.card;
    return {{c.project, c.location, c.remark, c.useState, c.departments, c.accounts}, history(AssetNumber::normalise(c.number))};
}

// Checks the codes this change brings in, not the ones the card already had, so a card whose old
// project, department or account has since been deleted can still be changed in other respects.
// The change method is checked each time, as it is chosen anew with every change.
void AssetChangeStore::requireCodes(const AssetChange& c)
{
    const auto require = [this](const char* table, const char* column, const QVariant& key, const QString& message) {
        db::requireRow(m_connection, QString::fromLatin1(table), {{QString::fromLatin1(column), key}}, message);
    };
    require("GDZCbddm", "ID", c.method, QStringLiteral("变动方式已被删除，请重新选择。"));
    // 0 stands for no project and has no row to look for.
    if (c.project != 0 && c.project != c.basis.project)
        require("GDZCbddm", "ID", c.project, QStringLiteral("项目已被删除，请重新选择。"));
    for (const DepartmentShare& d : c.departments)
        if (std::none_of(c.basis.departments.cbegin(), c.basis.departments.cend(),
                         [&](const DepartmentShare& was) { return was.id == d.id; }))
            require("BMHS_ID", "ID", d.id,
                    QStringLiteral("使用部门 [") + d.name.trimmed() + QStringLiteral("] 已被删除，请重新选择。"));
    // Codes are trimmed on both sides, so padding alone does not make an account look new;
    // departments above are matched by id.
    for (const AccountShare& a : c.accounts)
        if (std::none_of(c.basis.accounts.cbegin(), c.basis.accounts.cend(),
                         [&](const AccountShare& was) { return was.code.trimmed() == a.code.trimmed(); }))
            require("Category", "Code", a.code.trimmed(),
                    QStringLiteral("折旧费用科目 [") + a.code.trimmed() + QStringLiteral("] 已被删除，请重新选择。"));
}

common::StoreValue<AssetChangeBasis> AssetChangeStore::save(const AssetChange& c, const QString& user)
{
    using Saved = common::StoreValue<AssetChangeBasis>;
    const QString number = AssetNumber::normalise(c.number);
    db::Transaction transaction(m_connection, db::Transaction::WriteLock);
    const std::optional<LoadedAssetCard> now = AssetCardStore(m_connection).load(number);
    if (!now)
        return Saved::refused(goneMessage(c.number));
    // Another workstation's change since the window read the card would be undone without a word.
    if (basis(*now) != c.basis)
        return Saved::refused(AssetCardStore::changedMessage(now->card.number));
    // requireCodes returns nothing itself; a missing code row comes back through refusedWhenMoved
    // as a refusal with its message. This runs ahead of the first write, so a refusal has nothing
    // to undo.
    if (const common::StoreResult codes = common::refusedWhenMoved([&] { requireCodes(c); }); !codes)
        return Saved::refused(codes);
    m_connection.execute(
        QStringLiteral("UPDATE GDZCDJB SET XiangMu = ?, CunFangDD = ?, BeiZhu = ?, ShiYongQK = ? WHERE BianHao = ?"),
        {c.project, c.location.trimmed(), c.remark.trimmed(), c.useState, number});
    AssetShareRows::replace(m_connection, number, c.departments, c.accounts);
    const QString insert = QStringLiteral(
        "INSERT INTO GDZCbiandong (BianHao, BianDongRQ, BianDongFF, CaoZuoYuan, XiangMu, CunFangDD, BuMen, KeMu, BeiZhu, "
        "ShiYongQK) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The first change of a card also writes a starting row without a date, holding the values as
    // loaded and the card's registrar. The DELETE below cannot remove it, because in SQL an
    // equality test never matches a null date.
    if (c.basis.history.isEmpty()) {
        m_connection.execute(insert, {number, QVariant(QMetaType(QMetaType::QDate)), c.method, c.registrar, c.loadedProject,
                                      c.loadedLocation.trimmed(), c.loaded.departments, c.loaded.accounts,
                                      c.loadedRemark.trimmed(), c.loaded.useState});
    }
    // The history is as read, so a row of this date is this window's own or one it saw.
    m_connection.execute(QStringLiteral("DELETE FROM GDZCbiandong WHERE BianHao = ? AND BianDongRQ = ?"), {number, c.date});
    // With the DELETE before it this leaves one row a date: a second change on the same day
    // replaces the first.
    m_connection.execute(insert, {number, c.date, c.method, user, c.project, c.location.trimmed(), c.now.departments,
                                  c.now.accounts, c.remark.trimmed(), c.now.useState});
    // Read back before the commit, while the lock still keeps other writers out, so the basis
    // holds exactly what this change stored, trimmed texts and new history rows included. The card
    // was found above under the same lock, so load has one to return.
    const AssetChangeBasis written = basis(*AssetCardStore(m_connection).load(number));
    transaction.commit();
    return Saved::done(written);
}

} // namespace qm::assets
