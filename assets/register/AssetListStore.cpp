/*
 * Loads the cards as the list shows them and deletes one of them together with its shares. load is
 * the only place that turns a database row into an AssetListRow: the list fills from it, and
 * remove calls it again under the write lock, so the shown and the stored card have gone through
 * the same conversion when they are compared. remove goes through its checks in a fixed order,
 * voucher, referring rows, then unchanged card, and deletes only after all of them.
 */
#include "assets/register/AssetListStore.h"

#include "assets/common/AssetCodes.h"
#include "assets/common/AssetNumber.h"
#include "assets/common/ClassificationTree.h"
#include "common/lists/StaleRefusal.h"
#include "core/SignInContext.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::assets {

namespace {

template <class T>
std::optional<T> amount(const db::RowSet& rs, const QString& field)
{
    // Keeps an unset column apart from a stored zero, which comes back as a value.
    if (rs.isNull(field))
        return std::nullopt;
    return core::storedAmount<T>(rs, field);
}

QString listName(const db::RowSet& rs, const QString& field, const QStringList& names)
{
    if (rs.isNull(field))
        return {};
    // The code is the position in the list. QStringList::value answers an empty text for a
    // position outside it, so with three names the codes 3 and -1 give no name instead of failing.
    return names.value(rs.integer(field));
}

} // namespace

// The register condition holds for every node; the choice can only narrow it further.
core::SqlCondition AssetListStore::treeFilter(const TreeChoice& choice)
{
    return core::SqlCondition{QStringLiteral("GDZCSUB = 0"), {}} && choice.condition();
}

QVector<AssetListRow> AssetListStore::load(const core::SqlCondition& filter)
{
    // An empty filter reads the whole table, including cards that treeFilter would leave out.
    QString sql = QStringLiteral("SELECT * FROM GDZCDJB");
    if (!filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + filter.sql;
    // Newest first as numbers, not as texts: 100000000 above 99999999.
    sql += QStringLiteral(" ORDER BY length(BianHao) DESC, BianHao DESC");
    db::RowSet rs = m_connection.query(sql, filter.params);
    AssetCodes codes(m_connection);
    // Captures the row set by reference, so each call reads the row the loop stands on. A null
    // code gives an empty name without a lookup.
    const auto codeName = [&](const QString& kind, const QString& field) {
        return rs.isNull(field) ? QString() : codes.name(kind, QString::number(rs.integer(field)));
    };
    QVector<AssetListRow> rows;
    rows.reserve(rs.recordCount());
    for (; !rs.eof(); rs.moveNext()) {
        AssetListRow r;
        r.number = rs.text(QStringLiteral("BianHao")).trimmed();
        r.category = codeName(QStringLiteral("GDZClbb"), QStringLiteral("LeiBieID"));
        r.name = rs.text(QStringLiteral("Name")).trimmed();
        r.spec = rs.text(QStringLiteral("GuiGe"));
        r.maker = rs.text(QStringLiteral("ShengChanCJ"));
        r.unit = rs.text(QStringLiteral("JiLianDW"));
        r.quantity = amount<core::Quantity>(rs, QStringLiteral("ShuLiang"));
        r.use = rs.text(QStringLiteral("YongTu"));
        // A project code of 0 or below means no project and is not looked up.
        if (rs.integer(QStringLiteral("XiangMu")) > 0)
            r.project = codeName(QStringLiteral("GDZCbddm"), QStringLiteral("XiangMu"));
        r.purchased = rs.date(QStringLiteral("GouJianRQ"));
        r.location = rs.text(QStringLiteral("CunFangDD"));
        r.increaseMethod = codeName(QStringLiteral("GDZCbddm"), QStringLiteral("ZhenJiaFS"));
        r.registrar = rs.text(QStringLiteral("DengJiYuan"));
        r.registered = rs.date(QStringLiteral("DengJiRQ"));
        r.useState = listName(rs, QStringLiteral("ShiYongQK"), gSYZT);
        r.method = listName(rs, QStringLiteral("ZheJiuFF"), gZJFF);
        r.cost = amount<core::Money>(rs, QStringLiteral("YuanZhi"));
        r.accumulated = amount<core::Money>(rs, QStringLiteral("LeiJiZJ"));
        // None and 0 differ here, though the grid shows both as an empty cell.
        if (!rs.isNull(QStringLiteral("RZYiTiZJQJS")))
            r.periodsDone = rs.integer(QStringLiteral("RZYiTiZJQJS"));
        r.net = amount<core::Money>(rs, QStringLiteral("JingZhi"));
        r.residual = amount<core::Money>(rs, QStringLiteral("YuJiJCZ"));
        r.startedUse = rs.date(QStringLiteral("RZKaiShiSYRQ"));
        r.depreciatedTo = rs.date(QStringLiteral("ZheJiuRQ"));
        r.remark = rs.text(QStringLiteral("BeiZhu"));
        r.voucherDate = rs.date(QStringLiteral("PingZhengRQ"));
        r.bookkeeper = rs.text(QStringLiteral("JiZhangYuan"));
        // None means that the card has no increase voucher.
        if (!rs.isNull(QStringLiteral("PingZhengHao")))
            r.voucherNumber = rs.integer(QStringLiteral("PingZhengHao"));
        rows.append(r);
    }
    return rows;
}

// An empty number has no disposal and is answered without a query.
bool AssetListStore::notDisposed(const QString& number)
{
    if (number.trimmed().isEmpty())
        return true;
    // A disposal row alone is not enough: until it has its voucher number the card still counts as
    // not disposed.
    return !core::anyRow(m_connection, QStringLiteral("GDZCjianshao"),
                         {QStringLiteral("BianHao = ? AND PingZhengHao IS NOT NULL"), {AssetNumber::normalise(number)}});
}

QString AssetListStore::voucherRefusal(const QString& number)
{
    return u'[' + number + QStringLiteral("] 号记录不可删除: 未选择记录或已做固定资产增加凭证");
}

QString AssetListStore::historyRefusal(const QString& number)
{
    return u'[' + number + QStringLiteral("] 号记录不可删除: 已有折旧、工作量、变动或减少记录");
}

// `shown` must be a row as load gave it, since the whole row is compared below. The messages name
// the number as shown, the queries use the canonical one.
common::StoreResult AssetListStore::remove(const AssetListRow& shown)
{
    const QString& number = shown.number;
    const QString key = AssetNumber::normalise(number);
    const core::SqlCondition same{QStringLiteral("BianHao = ?"), {key}};
    // Taken before the first check, so that no voucher or history row can be added between the
    // checks and the deletes. A refusal returns before anything is deleted.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (core::anyRow(m_connection, QStringLiteral("GDZCDJB"),
                     same && core::SqlCondition{QStringLiteral("PingZhengHao IS NOT NULL"), {}}))
        return common::StoreResult::refused(voucherRefusal(number));
    // One row in one of these tables is enough to refuse. They are looked at before the card
    // itself is compared, so a card with history gets the history text even when it has changed as
    // well.
    for (const char* table : {"GDZCzhejiu", "GDZCgzl", "GDZCbiandong", "GDZCjianshao"})
        if (core::anyRow(m_connection, QString::fromLatin1(table), same))
            return common::StoreResult::refused(historyRefusal(number));
    // A number comes back once its card is deleted: the card under it now may be one the question
    // never named, or the one named with changes the list did not show.
    const QVector<AssetListRow> stored = load(same);
    // An empty result goes in as none and is answered with goneRefusal. The rows hold code names
    // and not codes, so a category renamed since the list was filled makes them differ too.
    if (common::StoreResult asShown = common::refusedUnlessAsShown(
            stored.isEmpty() ? std::nullopt : std::optional<AssetListRow>(stored.first()), shown, goneRefusal(number));
        !asShown)
        return asShown;
    // The department and account shares go with the card, in the same transaction, so none are
    // left behind for a later card with the same number. A table name cannot be a bound parameter
    // and is put in as text from this fixed list; the key stays bound.
    for (const char* table : {"GDZCsybm", "GDZChskm", "GDZCDJB"})
        m_connection.execute(QStringLiteral("DELETE FROM %1 WHERE BianHao = ?").arg(QString::fromLatin1(table)), {key});
    tx.commit();
    return common::StoreResult::done();
}

QString AssetListStore::goneRefusal(const QString& number)
{
    return number + QStringLiteral(" 编号记录不存在,请检查！");
}

} // namespace qm::assets
