/*
 * Decides which columns of the table type table may be named by outside data, and which value kind
 * each has. find checks a name against the fixed list and then against the registered groupings.
 * listSource and table both hand out that same function, so the list layout and the code tree
 * accept the same names.
 */
#include "statistics/types/TableTypeColumns.h"

#include "statistics/types/TableTypeRecord.h"

namespace qm::statistics {

const QVector<common::ListField>& TableTypeColumns::fixed()
{
    using C = common::ListField;
    static const QVector<C> columns = [] {
        // clang-format off
        QVector<C> out = {
            {QStringLiteral("Code"), C::Text},     {QStringLiteral("CodeXH"), C::Text},   {QStringLiteral("Name"), C::Text},
            {QStringLiteral("PathName"), C::Text}, {QStringLiteral("Layering"), C::Number}, {QStringLiteral("ZJM"), C::Text},
            {QStringLiteral("Quantity"), C::Flag}, {QStringLiteral("Unit"), C::Text},     {QStringLiteral("BBBM"), C::Text},
            {QStringLiteral("GBbh"), C::Text},     {QStringLiteral("BZwh"), C::Text},     {QStringLiteral("YXDate"), C::Text},
            {QStringLiteral("BBsm"), C::Text},     {QStringLiteral("jichuBS"), C::Number}, {QStringLiteral("Detail"), C::Flag},
            {QStringLiteral("tjbz_FZ"), C::Flag},  {QStringLiteral("tjbz_FZ_dir"), C::Flag}, {QStringLiteral("BBLB_FZ"), C::Flag},
            {QStringLiteral("BBLB_FZ_dir"), C::Flag},
        };
        // clang-format on
        for (int i = 1; i <= TableTypeRecord::kSigns; ++i)
            out.push_back({QStringLiteral("BHSign%1").arg(i), C::Text});
        // Taken from TableTypeRecord, so a caption column added there can be named here as well.
        for (const QString& caption : TableTypeRecord::captionColumns())
            out.push_back({caption, C::Text});
        return out;
    }();
    return columns;
}

// Case is ignored, but the result carries the spelling of the list or the registry, not the
// caller's. A registered field F answers to both F and F_dir, each as a flag. A fixed column of
// the same name wins because it is tried first.
std::optional<common::ListField> TableTypeColumns::find(const QString& name, const QVector<schema::Dimension>& groupings)
{
    for (const common::ListField& c : fixed())
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    for (const schema::Dimension& g : groupings)
        for (const QString& column : {g.field, g.field + QStringLiteral("_dir")})
            if (column.compare(name, Qt::CaseInsensitive) == 0)
                return common::ListField{column, common::ListField::Flag};
    return std::nullopt;
}

common::ListLayoutSource TableTypeColumns::listSource()
{
    return {QStringLiteral("sldgRowListOption"), &TableTypeColumns::find, true};
}

const common::CodeTreeTable& TableTypeColumns::table()
{
    // firstLevelLength has to agree with TableTypeStore, whose first-level codes have four digits.
    static const common::CodeTreeTable types{.table = QStringLiteral("sldgJiChuBiaoLX"),
                                             .classTable = {},
                                             .firstLevelLength = 4,
                                             .shown = {},
                                             .listHoldsCode = true,
                                             .columns = &TableTypeColumns::find,
                                             .unknownFieldFails = false,
                                             .groupingColumns = true};
    return types;
}

} // namespace qm::statistics
