/*
 * Moves one asset card between its row in GDZCDJB, its share rows and an AssetCard value. Reading
 * gathers the card, whether it has a voucher number or depreciation rows, the names of its codes
 * and its two ordered share lists. Both writes bind the same column groups, whose texts and value
 * lists must stay in step; they take the write lock before they look at the table and commit last.
 * A save reads the card afresh through load and compares it with the copy the caller kept, so
 * reading and writing must agree on how each column is represented.
 */
#include "assets/register/AssetCardStore.h"

#include "assets/common/AssetCodes.h"
#include "assets/common/AssetNumber.h"
#include "core/StoredAmount.h"
#include "assets/register/AssetShareRows.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::assets {

namespace {

// A missing or invalid date becomes a null of type date, so the value list keeps its length and
// the marks after it still get their own values.
QVariant dateValue(const std::optional<QDate>& date)
{
    return date && date->isValid() ? QVariant(*date) : QVariant(QMetaType(QMetaType::QDate));
}

// No value becomes a null and not 0: load tells the two apart with isNull, and a stored 0 comes
// back as a value.
QVariant numberValue(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

core::Money moneyOf(const db::RowSet& rs, const QString& field)
{
    return core::Money::fromDouble(rs.number(field));
}

// The reading side of dateValue: an invalid date from the row set becomes no value.
std::optional<QDate> optionalDate(const db::RowSet& rs, const QString& field)
{
    const QDate date = rs.date(field);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// The columns that every save writes from the first page.
const QString kBasicColumns =
    QStringLiteral("LeiBieID = ?, Name = ?, GuiGe = ?, ShengChanCJ = ?, JiLianDW = ?, ShuLiang = ?, YongTu = ?, GouJianRQ = ?, "
                   "CunFangDD = ?, BeiZhu = ?, GuDingZCKM = ?, LeiJiZJKM = ?, DengJiRQ = ?, ZhenJiaFS = ?, ShiYongQK = ?, "
                   "XiangMu = ?, DengJiYuan = ?");
// The book entry and the depreciation settings.
const QString kEntryColumns =
    QStringLiteral("YuanZhi = ?, LeiJiZJ = ?, JingZhi = ?, RZYiTiZJQJS = ?, ZheJiuFF = ?, YuJiSYQJS = ?, ZheJiuRQ = ?, "
                   "ZheJiuFFXG = ?, YuJiJCZ = ?, ZheJiuFS = ?");

// The 17 values for kBasicColumns in exactly its order. They are bound by position, so a column
// added or moved there must be added or moved here too. The registrar is the argument, so a save
// replaces the one the card carried. A use state of -1 is stored as that number, which load reads
// back the same as a null.
QVariantList basicValues(const AssetCard& card, const QString& registrar)
{
    return {card.category,
            card.name.trimmed(),
            card.spec.trimmed(),
            card.maker.trimmed(),
            card.unit.trimmed(),
            card.quantity.toDouble(),
            card.use.trimmed(),
            card.purchased,
            card.location.trimmed(),
            card.remark.trimmed(),
            card.assetAccount.trimmed(),
            card.depreciationAccount.trimmed(),
            card.registered,
            card.increaseMethod,
            card.useState,
            card.project,
            registrar};
}

// The 10 values for kEntryColumns, again matched by position alone. Only the depreciated-to date
// and the method parameter can go in as null; a method of -1 is stored as the number.
QVariantList entryValues(const AssetCard& card)
{
    return {card.cost.toDouble(),
            card.accumulated.toDouble(),
            card.net.toDouble(),
            card.periodsDone,
            card.method,
            card.expectedPeriods,
            dateValue(card.depreciatedTo),
            numberValue(card.methodParameter),
            card.residual.toDouble(),
            card.basis};
}

// Lets INSERT and UPDATE share one column text: "LeiBieID = ?, Name = ?" becomes "LeiBieID, Name".
// It relies on every assignment being written with exactly this spacing.
QString columnNames(const QString& assignments)
{
    QString names = assignments;
    return names.remove(QStringLiteral(" = ?"));
}

// A count of 3 gives "?, ?, ?"; 0 gives an empty text.
QString placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

} // namespace

QString AssetCardStore::changedMessage(const QString& number)
{
    return QStringLiteral("编号 [") + number + QStringLiteral("] 的固定资产已被修改，请重新打开。");
}

std::optional<LoadedAssetCard> AssetCardStore::load(const QString& number)
{
    // The key, not the text the caller passed, goes into every query on the card below, so all of
    // them find the same card.
    const QString key = AssetNumber::normalise(number);
    db::RowSet rs = m_connection.query(QStringLiteral("SELECT * FROM GDZCDJB WHERE BianHao = ?"), {key});
    if (rs.eof())
        return std::nullopt;
    LoadedAssetCard loaded;
    AssetCard& c = loaded.card;
    c.number = rs.text(QStringLiteral("BianHao")).trimmed();
    c.category = rs.integer(QStringLiteral("LeiBieID"));
    c.name = rs.text(QStringLiteral("Name"));
    c.spec = rs.text(QStringLiteral("GuiGe"));
    c.maker = rs.text(QStringLiteral("ShengChanCJ"));
    c.unit = rs.text(QStringLiteral("JiLianDW"));
    c.quantity = core::storedAmount<core::Quantity>(rs, QStringLiteral("ShuLiang"));
    c.use = rs.text(QStringLiteral("YongTu"));
    c.project = rs.integer(QStringLiteral("XiangMu"));
    c.purchased = rs.date(QStringLiteral("GouJianRQ"));
    c.location = rs.text(QStringLiteral("CunFangDD"));
    c.increaseMethod = rs.integer(QStringLiteral("ZhenJiaFS"));
    c.registrar = rs.text(QStringLiteral("DengJiYuan"));
    c.registered = rs.date(QStringLiteral("DengJiRQ"));
    // A null use state becomes -1 to stay apart from a stored 0; the depreciation method further
    // down is read the same way.
    c.useState = rs.isNull(QStringLiteral("ShiYongQK")) ? -1 : rs.integer(QStringLiteral("ShiYongQK"));
    c.remark = rs.text(QStringLiteral("BeiZhu"));
    c.assetAccount = rs.text(QStringLiteral("GuDingZCKM")).trimmed();
    c.depreciationAccount = rs.text(QStringLiteral("LeiJiZJKM")).trimmed();
    c.cost = moneyOf(rs, QStringLiteral("YuanZhi"));
    c.accumulated = moneyOf(rs, QStringLiteral("LeiJiZJ"));
    c.net = moneyOf(rs, QStringLiteral("JingZhi"));
    c.residual = moneyOf(rs, QStringLiteral("YuJiJCZ"));
    c.startedUse = rs.date(QStringLiteral("RZKaiShiSYRQ"));
    c.depreciatedTo = optionalDate(rs, QStringLiteral("ZheJiuRQ"));
    c.periodsDone = rs.integer(QStringLiteral("RZYiTiZJQJS"));
    c.method = rs.isNull(QStringLiteral("ZheJiuFF")) ? -1 : rs.integer(QStringLiteral("ZheJiuFF"));
    c.expectedPeriods = rs.integer(QStringLiteral("YuJiSYQJS"));
    if (!rs.isNull(QStringLiteral("ZheJiuFFXG")))
        c.methodParameter = rs.number(QStringLiteral("ZheJiuFFXG"));
    c.basis = rs.integer(QStringLiteral("ZheJiuFS"));
    if (!rs.isNull(QStringLiteral("PingZhengHao")))
        c.voucherNumber = rs.integer(QStringLiteral("PingZhengHao"));
    c.voucherDate = rs.date(QStringLiteral("PingZhengRQ"));
    c.bookkeeper = rs.text(QStringLiteral("JiZhangYuan"));
    c.disposed = rs.integer(QStringLiteral("GDZCSUB")) != 0;
    // The voucher counts as present whenever its number column is not null, whatever the number.
    // Together with the depreciation check below it decides whether save may rewrite the book
    // entry.
    loaded.hasIncreaseVoucher = c.voucherNumber.has_value();
    loaded.hasDepreciation = hasDepreciation(key);

    AssetCodes codes(m_connection);
    // These three names lie outside the card, so renaming a category, project or increase method
    // between load and save does not by itself make the save refuse.
    loaded.categoryName = codes.name(QStringLiteral("GDZClbb"), QString::number(c.category));
    loaded.projectName = codes.name(QStringLiteral("GDZCbddm"), QString::number(c.project));
    loaded.increaseMethodName = codes.name(QStringLiteral("GDZCbddm"), QString::number(c.increaseMethod));

    // XuHao brings the rows back in the same order each time. The comparison in save needs that,
    // as two lists with the same rows in another order are unequal.
    db::RowSet departments =
        m_connection.query(QStringLiteral("SELECT BuMen, BiLi FROM GDZCsybm WHERE BianHao = ? ORDER BY XuHao"), {key});
    for (; !departments.eof(); departments.moveNext()) {
        const int id = departments.integer(QStringLiteral("BuMen"));
        c.departments.append({id, codes.name(QStringLiteral("BMHS_ID"), QString::number(id)),
                              Share::fromDouble(departments.number(QStringLiteral("BiLi")))});
    }
    db::RowSet accounts = m_connection.query(
        QStringLiteral("SELECT KeMuDM, HeSuanXMLB, HeSuanID, BiLi FROM GDZChskm WHERE BianHao = ? ORDER BY XuHao"), {key});
    for (; !accounts.eof(); accounts.moveNext()) {
        AccountShare row;
        row.code = accounts.text(QStringLiteral("KeMuDM")).trimmed();
        row.kinds = accounts.text(QStringLiteral("HeSuanXMLB"));
        row.ids = accounts.text(QStringLiteral("HeSuanID"));
        row.names = codes.names(row.kinds, row.ids);
        row.share = Share::fromDouble(accounts.number(QStringLiteral("BiLi")));
        c.accounts.append(row);
    }
    return loaded;
}

QStringList AssetCardStore::numbers()
{
    QStringList out;
    // A null disposal flag counts as still in the register. Sorting by length first makes text
    // order follow number order: "9" comes before "10", which plain text order would reverse.
    db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT BianHao FROM GDZCDJB WHERE GDZCSUB IS NULL OR GDZCSUB = 0 ORDER BY length(BianHao), BianHao"));
    for (; !rs.eof(); rs.moveNext())
        out << rs.text(QStringLiteral("BianHao")).trimmed();
    return out;
}

common::StoreValue<QString> AssetCardStore::add(const AssetCard& card, const QString& registrar)
{
    // The lock comes before the next number is worked out, so no other writer can take that number
    // between here and the INSERT.
    db::Transaction transaction(m_connection, db::Transaction::WriteLock);
    const QString number = AssetNumber(m_connection).next();
    if (exists(number))
        return common::StoreValue<QString>::refused(number + QStringLiteral(" 编号已经存在,请检查！"));
    // These three match the columns named first in the INSERT, 0 being the flag of a card not
    // disposed. The start-of-use date is stored here and is not among the columns save writes.
    QVariantList values{number, 0, card.startedUse};
    values << basicValues(card, registrar) << entryValues(card);
    // The marks of the three leading values stand in the text itself, so placeholders is asked for
    // the rest: 3 + 17 + 10 makes 30 values, less 3 leaves 27 marks.
    m_connection.execute(
        QStringLiteral("INSERT INTO GDZCDJB (BianHao, GDZCSUB, RZKaiShiSYRQ, %1, %2) VALUES (?, ?, ?, %3)")
            .arg(columnNames(kBasicColumns), columnNames(kEntryColumns), placeholders(static_cast<int>(values.size()) - 3)),
        values);
    AssetShareRows::replace(m_connection, number, card.departments, card.accounts);
    transaction.commit();
    return common::StoreValue<QString>::done(number);
}

common::StoreResult AssetCardStore::save(const AssetCard& card, const LoadedAssetCard& loaded, const QString& registrar)
{
    const QString number = loaded.card.number;
    db::Transaction transaction(m_connection, db::Transaction::WriteLock);
    // Read under the lock, so the state compared below is still the stored one when the UPDATE
    // runs.
    const std::optional<LoadedAssetCard> now = load(number);
    if (!now)
        return common::StoreResult::refused(number + QStringLiteral(" 编号记录不存在,请检查！"));
    // Every column is written back, so any change since the load (another clerk's edit, an asset
    // change, the monthly depreciation, an increase voucher) would be undone without a word.
    if (now->card != loaded.card || now->hasIncreaseVoucher != loaded.hasIncreaseVoucher
        || now->hasDepreciation != loaded.hasDepreciation)
        return common::StoreResult::refused(changedMessage(number));
    // Taken from the loaded card, which the check above has just found equal to the stored one in
    // voucher and depreciation rows.
    const bool writeEntry = !loaded.entryFixed();
    AssetShareRows::replace(m_connection, number, card.departments, card.accounts);
    QVariantList values = basicValues(card, registrar);
    QString assignments = kBasicColumns;
    if (writeEntry) {
        values << entryValues(card);
        assignments += QStringLiteral(", ") + kEntryColumns;
    }
    // The number goes last because it fills the mark of the WHERE clause, after 17 assignments or,
    // with the book entry, 27.
    values << number;
    m_connection.execute(QStringLiteral("UPDATE GDZCDJB SET %1 WHERE BianHao = ?").arg(assignments), values);
    transaction.commit();
    return common::StoreResult::done();
}

bool AssetCardStore::exists(const QString& number)
{
    // Looks for the number just as given, without normalising it; add passes the one AssetNumber
    // has produced.
    return !m_connection.query(QStringLiteral("SELECT BianHao FROM GDZCDJB WHERE BianHao = ?"), {number}).eof();
}

bool AssetCardStore::hasDepreciation(const QString& number)
{
    // One row settles the answer, so the query stops there however long the depreciation history
    // is.
    return !m_connection.query(QStringLiteral("SELECT BianHao FROM GDZCzhejiu WHERE BianHao = ? LIMIT 1"), {number}).eof();
}

} // namespace qm::assets
