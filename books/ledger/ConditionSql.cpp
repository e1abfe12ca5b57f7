/*
 * Builds the dimension conditions of a ledger as SQL text with its bound values. Both public forms
 * share chainOf, which joins the predicates and collects the parameters, and differ only in the
 * predicate they pass to it. Since the placeholders are positional, values must be appended in the
 * order their marks appear in the text.
 */
#include "books/ledger/ConditionSql.h"

#include "accounts/dimensions/DimensionFunctions.h"
#include "books/ledger/AuxItemExpansion.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"
#include "schema/DimensionRegistry.h"

#include <functional>

namespace qm::books {

namespace {

// Appends one mark and one value per ID: {3, 5} gives "?,?" and adds 3 and 5 to params.
QString conditionInList(const QVector<int>& ids, QVariantList& params)
{
    QStringList marks;
    for (int id : ids) {
        marks << QStringLiteral("?");
        params << id;
    }
    return marks.join(u',');
}

core::SqlCondition chainOf(const QVector<DimensionCondition>& conditions,
                           const std::function<QString(const DimensionCondition&, QVariantList&)>& predicate)
{
    if (conditions.isEmpty())
        return {};
    QString sql;
    QVariantList params;
    for (int i = 0; i < conditions.size(); ++i) {
        const DimensionCondition& c = conditions.at(i);
        // The join of the first condition is ignored. AND binds tighter than OR, as no inner
        // parentheses are added; the outer pair keeps an OR from spilling into the caller's other
        // conditions.
        if (i > 0)
            sql += c.join == ConditionJoin::Or ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
        // An empty ID list would give "IN ()", which is not valid SQL in general; "1 = 0" matches
        // nothing and binds no value.
        sql += c.itemIds.isEmpty() ? QStringLiteral("1 = 0") : predicate(c, params);
    }
    return {u'(' + sql + u')', params};
}

} // namespace

QString ConditionSql::lineColumn(db::Connection& connection, const QString& field)
{
    for (const QString& builtIn : {kCashFlowField, kProjectField, kWarehouseField})
        if (field.compare(builtIn, Qt::CaseInsensitive) == 0)
            return db::quoteIdentifier(connection.engine(), builtIn);
    schema::DimensionRegistry registry(connection);
    return registry.quotedColumn(QStringLiteral("CerDetail"), field);
}

core::SqlCondition ConditionSql::lineForm(db::Connection& connection, const QVector<DimensionCondition>& conditions,
                                          const QString& alias)
{
    return chainOf(conditions, [&](const DimensionCondition& c, QVariantList& params) {
        return QStringLiteral("%1.%2 IN (%3)").arg(alias, lineColumn(connection, c.field), conditionInList(c.itemIds, params));
    });
}

core::SqlCondition ConditionSql::openingForm(const QVector<DimensionCondition>& conditions, const QString& alias)
{
    return chainOf(conditions, [&](const DimensionCondition& c, QVariantList& params) {
        // The field is bound twice, for the test in `has` and for GetFZIndex, ahead of the item
        // IDs.
        params << c.field << c.field;
        const QString has = accounts::DimensionFunctions::hasFieldCondition(alias + QStringLiteral(".fztype"));
        return QStringLiteral("(%1 AND GetIndexValue(%2.IDNumber, GetFZIndex(?, %2.fztype)) IN (%3))")
            .arg(has, alias, conditionInList(c.itemIds, params));
    });
}

} // namespace qm::books
