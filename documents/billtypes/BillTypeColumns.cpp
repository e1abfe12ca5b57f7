/*
 * Resolves a column name that comes from data to a field the code knows, with its own spelling and
 * its kind. The fixed columns are searched first, then two names for each dimension passed in.
 * listSource hands this lookup to the list layout as a function, so the layout and direct callers
 * of find follow the same rule.
 */
#include "documents/billtypes/BillTypeColumns.h"

namespace qm::documents {

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const QVector<common::ListField>& BillTypeColumns::fixed()
{
    using C = common::ListField;
    // clang-format off
    static const QVector<C> columns = {
        {QStringLiteral("Code"), C::Text},      {QStringLiteral("CodeXH"), C::Text},
        {QStringLiteral("Name"), C::Text},      {QStringLiteral("PathName"), C::Text},
        {QStringLiteral("Layering"), C::Number}, {QStringLiteral("ZJM"), C::Text},
        {QStringLiteral("Detail"), C::Flag},    {QStringLiteral("Type"), C::Number},
        {QStringLiteral("typeName"), C::Text},  {QStringLiteral("BHSign1"), C::Text},
        {QStringLiteral("BHSign2"), C::Text},   {QStringLiteral("BHSign3"), C::Text},
        {QStringLiteral("BHSign4"), C::Text},   {QStringLiteral("BHSign5"), C::Text},
        {QStringLiteral("BHSign6"), C::Text},   {QStringLiteral("Quantity"), C::Flag},
        {QStringLiteral("Unit"), C::Text},      {QStringLiteral("CKGL"), C::Flag},
        {QStringLiteral("CKGL_dir"), C::Flag},  {QStringLiteral("WLDW"), C::Flag},
        {QStringLiteral("wldw_dir"), C::Flag},  {QStringLiteral("YHkm"), C::Flag},
        {QStringLiteral("yhkm_dir"), C::Flag},  {QStringLiteral("xmhs"), C::Flag},
        {QStringLiteral("xmhs_dir"), C::Flag},  {QStringLiteral("YPjs"), C::Flag},
        {QStringLiteral("DDlr"), C::Flag},      {QStringLiteral("DDcode"), C::Text},
        {QStringLiteral("DDName"), C::Text},
    };
    // clang-format on
    return columns;
}

// Case is ignored in the match, but the result carries the spelling held here: "code" gives Code
// as Text. An unknown name gives nullopt.
std::optional<common::ListField> BillTypeColumns::find(const QString& name, const QVector<schema::Dimension>& dimensions)
{
    for (const common::ListField& c : fixed())
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    // A dimension with field Abc answers to "abc" and "ABC_DIR", returned as Abc and Abc_dir, both
    // flags. A name in the fixed list never gets this far.
    for (const schema::Dimension& d : dimensions) {
        for (const QString& column : {d.field, d.field + QStringLiteral("_dir")})
            if (column.compare(name, Qt::CaseInsensitive) == 0)
                return common::ListField{column, common::ListField::Flag};
    }
    return std::nullopt;
}

common::ListLayoutSource BillTypeColumns::listSource()
{
    return {QStringLiteral("jxcrowListOption"), &BillTypeColumns::find};
}

} // namespace qm::documents
