/*
 * Turns a column name from outside into a known Category column or into nothing. find walks the
 * built-in table first and then the dimensions the caller passes in, and listSource hands that
 * same lookup to the list layout code. The table is built once, and nothing else is kept between
 * calls.
 */
#include "accounts/chart/CategoryColumns.h"

namespace qm::accounts {

const QVector<CategoryColumn>& CategoryColumns::fixed()
{
    using C = CategoryColumn;
    // clang-format off
    static const QVector<CategoryColumn> columns = {
        {QStringLiteral("ID"), C::Number},       {QStringLiteral("Code"), C::Text},
        {QStringLiteral("CodeXH"), C::Text},     {QStringLiteral("Name"), C::Text},
        {QStringLiteral("PathName"), C::Text},   {QStringLiteral("Layering"), C::Number},
        {QStringLiteral("ZJM"), C::Text},        {QStringLiteral("Type"), C::Number},
        {QStringLiteral("Quantity"), C::Flag},   {QStringLiteral("Unit"), C::Text},
        {QStringLiteral("Detail"), C::Flag},     {QStringLiteral("SurDir"), C::Text},
        {QStringLiteral("jffs"), C::Flag},       {QStringLiteral("dffs"), C::Flag},
        {QStringLiteral("XjRjz"), C::Flag},      {QStringLiteral("yhrjz"), C::Flag},
        {QStringLiteral("HPGL"), C::Flag},       {QStringLiteral("wldw"), C::Flag},
        {QStringLiteral("cashrun_ID"), C::Flag}, {QStringLiteral("XMHS_ID"), C::Flag},
        {QStringLiteral("CKGL"), C::Flag},
    };
    // clang-format on
    return columns;
}

std::optional<CategoryColumn> CategoryColumns::find(const QString& name, const QVector<schema::Dimension>& dimensions)
{
    // The built-in columns come first, so a dimension field spelled like one of them, say hpgl,
    // yields the built-in HPGL entry.
    for (const CategoryColumn& c : fixed())
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    for (const schema::Dimension& d : dimensions)
        if (d.field.compare(name, Qt::CaseInsensitive) == 0)
            return CategoryColumn{d.field, CategoryColumn::Flag};
    // An unknown name gives no column, and the caller has to handle that.
    return std::nullopt;
}

common::ListLayoutSource CategoryColumns::listSource()
{
    return {QStringLiteral("CateListOption"), &CategoryColumns::find};
}

} // namespace qm::accounts
