/*
 * Turns a control account and a month range into the rows of the balance grid. query() reads the
 * sub-accounts and the dimensions flagged on the first of them, resolves each partner name, asks
 * PartnerTotals for the figures and drops rows without any. Without flagged dimensions a
 * sub-account gives one row; with them it gives one row for each combination of items that
 * PartnerTotals returns.
 */
#include "accounts/partners/PartnerBalances.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"

#include "accounts/common/AccountScope.h"

namespace qm::accounts {

QString PartnerBalances::amountText(core::Money value)
{
    // Only a lone zero before the point goes: "0.50" becomes ".50", "-0.50" becomes "-.50", and
    // "10.50" stays.
    QString text = value.text();
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("-0.")))
        text.remove(1, 1);
    return text;
}

core::GridCell PartnerBalances::amountCell(core::Money value)
{
    return {amountText(value), QVariant::fromValue(value)};
}

QVector<PartnerBalances::SubAccount> PartnerBalances::subAccounts(const QString& controlCode,
                                                                  const QVector<schema::Dimension>& all,
                                                                  QVector<schema::Dimension>& flagged)
{
    QString flags;
    for (const schema::Dimension& d : all)
        flags += QStringLiteral(", ") + db::quoteIdentifier(m_connection.engine(), d.field);
    const SqlCondition below = AccountScope::subAccounts(QStringLiteral("Code"), controlCode);
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT Code, Name, SurDir%1 FROM Category WHERE %2 AND Detail = 1 ORDER BY CodeXH").arg(flags, below.sql),
        below.params);
    QVector<SubAccount> out;
    for (int i = 0; i < rs.recordCount(); ++i)
        out.append({rs.valueAt(i, 0).toString().trimmed(), rs.valueAt(i, 1).toString().trimmed(),
                    rs.valueAt(i, 2).toString().trimmed()});
    flagged.clear();
    // The flag columns follow Code, Name and SurDir, so dimension k is read from column 3 + k.
    // With no sub-accounts `flagged` stays empty.
    for (int k = 0; rs.recordCount() > 0 && k < all.size(); ++k) {
        if (db::RowSet::toNumber(rs.valueAt(0, 3 + k)) != 0)
            flagged.append(all.at(k));
    }
    return out;
}

std::optional<QString> PartnerBalances::partnerName(const QString& name)
{
    bool number = false;
    // A name that is a positive whole number is taken as an IDWldw ID: "17" gives the Name of row
    // 17, or nothing when there is no such row. Other text, zero, negative numbers and numbers too
    // large for int are returned unchanged.
    const int id = name.toInt(&number);
    if (!number || id <= 0)
        return name;
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Name FROM IDWldw WHERE ID = ?"), {id});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return rs.valueAt(0, 0).toString().trimmed();
}

QString PartnerBalances::itemName(const QString& field, int id)
{
    schema::DimensionRegistry registry(m_connection);
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT Name FROM %1 WHERE ID = ?").arg(registry.quotedItemTable(field)), {id});
    return rs.recordCount() == 0 ? QString() : rs.valueAt(0, 0).toString().trimmed();
}

PartnerBalanceList PartnerBalances::query(const QString& controlCode, int firstMonth, int lastMonth)
{
    PartnerBalanceList out;
    if (controlCode.trimmed().isEmpty())
        return out;
    const QVector<schema::Dimension> all = schema::DimensionRegistry(m_connection).dimensions();
    // This call also fills out.dimensions, from which the field list below is built.
    const QVector<SubAccount> accounts = subAccounts(controlCode.trimmed(), all, out.dimensions);
    QStringList fields;
    for (const schema::Dimension& d : out.dimensions)
        fields << d.field;
    PartnerTotals totals(m_connection);
    for (const SubAccount& a : accounts) {
        const std::optional<QString> partner = partnerName(a.name);
        if (!partner)
            continue;
        if (fields.isEmpty()) {
            out.rows.append({a.code, *partner, {}, totals.account(a.code, a.direction, firstMonth, lastMonth)});
            continue;
        }
        const auto combinations = totals.byItems(a.code, a.direction, fields, firstMonth, lastMonth);
        for (auto c = combinations.cbegin(); c != combinations.cend(); ++c) {
            PartnerBalanceRow row{a.code, *partner, {}, c.value()};
            // The key holds item IDs in the order of `fields`, which is also the order of the
            // dimension columns.
            for (int k = 0; k < fields.size(); ++k)
                row.items << itemName(fields.at(k), c.key().at(k));
            out.rows.append(row);
        }
    }
    dropZeroRows(out.rows);
    return out;
}

void PartnerBalances::dropZeroRows(QVector<PartnerBalanceRow>& rows)
{
    // After a removal the next row moves into place i, so i advances only past a kept row. The
    // size test saves the last one: of three zero rows the third stays. `recorded` is not tested,
    // so a row with nothing but that figure is dropped too.
    for (qsizetype i = 0; i < rows.size() && rows.size() > 1;) {
        const PeriodTotals& t = rows.at(i).totals;
        if (t.opening.isZero() && t.debit.isZero() && t.credit.isZero() && t.closing.isZero())
            rows.remove(i);
        else
            ++i;
    }
}

} // namespace qm::accounts
