/*
 * Reads the choices the book windows offer from the account set. For dimensions, the flag columns
 * of Category are selected in the same order as the offered list, and keptOf pairs the two by
 * position. A single account is read by its own flags, a range by an aggregate over its detail
 * accounts.
 */
#include "books/ledger/BookChoiceStore.h"

#include "accounts/common/AccountScope.h"
#include "books/ledger/AccountCodeRange.h"
#include "platform/db/Connection.h"
#include "schema/DimensionRegistry.h"

#include <QStringList>

namespace qm::books {

namespace {

// 项目核算 and 仓库核算, then each registered dimension.
QVector<ChosenDimension> offeredDimensions(const QVector<schema::Dimension>& registered)
{
    // keptColumns must follow this order entry by entry, or a flag would be credited to the wrong
    // dimension.
    QVector<ChosenDimension> offered{{QStringLiteral("项目核算"), QStringLiteral("XMHS_ID")},
                                     {QStringLiteral("仓库核算"), QStringLiteral("DBCK_ID")}};
    for (const schema::Dimension& d : registered)
        offered.push_back({d.name.trimmed(), d.field.trimmed()});
    return offered;
}

// The Category columns that keep the offered dimensions, in their order, each through `wrap`.
template <class Wrap>
QStringList keptColumns(schema::DimensionRegistry& registry, const QVector<schema::Dimension>& registered, Wrap wrap)
{
    // The warehouse flag is kept in CKGL, while conditions name the dimension by the field
    // DBCK_ID, so the two lists differ here on purpose.
    QStringList columns{wrap(QStringLiteral("XMHS_ID")), wrap(QStringLiteral("CKGL"))};
    for (const schema::Dimension& d : registered)
        columns << wrap(registry.quotedColumn(QStringLiteral("Category"), d.field));
    return columns;
}

QVector<ChosenDimension> keptOf(const db::RowSet& rs, const QVector<ChosenDimension>& offered)
{
    // Column i of the first row decides on offered entry i; a nonzero value keeps it. Without a
    // row nothing is kept.
    QVector<ChosenDimension> kept;
    for (int i = 0; i < offered.size(); ++i)
        if (!rs.eof() && db::RowSet::toNumber(rs.valueAt(0, i)) != 0)
            kept.push_back(offered.at(i));
    return kept;
}

} // namespace

QVector<NamedChoice> BookChoiceStore::choices(const QString& sql)
{
    QVector<NamedChoice> list;
    for (db::RowSet rs = m_connection.query(sql); !rs.eof(); rs.moveNext())
        list.push_back({rs.integer(QStringLiteral("ID")), rs.text(QStringLiteral("Name")).trimmed()});
    return list;
}

QVector<NamedChoice> BookChoiceStore::accountTypes()
{
    return choices(QStringLiteral("SELECT ID, Name FROM IDCateType ORDER BY ID"));
}

QVector<NamedChoice> BookChoiceStore::paperClasses()
{
    return choices(QStringLiteral("SELECT ID, Name FROM IDPaperClass"));
}

QVector<FirstLevelAccount> BookChoiceStore::firstLevelAccounts(const QString& code)
{
    QVector<FirstLevelAccount> listed;
    // The code is passed as a bound parameter along with the condition text, so both parts of the
    // scope go into the query.
    const core::SqlCondition scope = accounts::AccountScope::beginsWith(QStringLiteral("Code"), code);
    for (db::RowSet rs = m_connection.query(
             QStringLiteral("SELECT Code, Name FROM Category WHERE Layering = 1 AND %1 ORDER BY CodeXH").arg(scope.sql),
             scope.params);
         !rs.eof(); rs.moveNext())
        listed.push_back({rs.text(QStringLiteral("Code")).trimmed(), rs.text(QStringLiteral("Name")).trimmed()});
    return listed;
}

std::optional<QVector<ChosenDimension>> BookChoiceStore::detailAccountDimensions(const QString& code)
{
    schema::DimensionRegistry registry(m_connection);
    const QVector<schema::Dimension> registered = registry.dimensions();
    const QStringList flags = keptColumns(registry, registered, [](const QString& c) { return c; });
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT %1 FROM Category WHERE Detail = 1 AND Code = ?").arg(flags.join(u',')), {code});
    // No row means the code is not a detail account, which callers can tell from an account that
    // keeps no dimension. For that reason the query runs before the check for registered
    // dimensions.
    if (rs.eof())
        return std::nullopt;
    if (registered.isEmpty())
        return QVector<ChosenDimension>();
    return keptOf(rs, offeredDimensions(registered));
}

QVector<ChosenDimension> BookChoiceStore::rangeDimensions(const QString& first, const QString& last)
{
    schema::DimensionRegistry registry(m_connection);
    const QVector<schema::Dimension> registered = registry.dimensions();
    // No account has to be verified for a range, so the query is skipped when nothing is
    // registered.
    if (registered.isEmpty())
        return {};
    // Each column becomes 1 when at least one account in the range has a nonzero flag, and 0 when
    // none has. Flags of 0, Null and 2 over three accounts give 1, so one account is enough to
    // offer the dimension.
    const QStringList columns = keptColumns(registry, registered, [](const QString& column) {
        return QStringLiteral("MAX(CASE WHEN %1 IS NOT NULL AND %1 <> 0 THEN 1 ELSE 0 END)").arg(column);
    });
    // The upper bound has a "9" appended: a range from 1001 to 1002 runs up to 10029 and so takes
    // in 100201.
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT %1 FROM Category WHERE Detail = 1 AND Code >= ? AND Code <= ?").arg(columns.join(u',')),
        AccountCodeRange::bounds(first, last));
    return keptOf(rs, offeredDimensions(registered));
}

} // namespace qm::books
