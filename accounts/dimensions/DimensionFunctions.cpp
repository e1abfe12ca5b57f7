/*
 * Finds a dimension's place in a field list and takes the item ID at the same place of an ID list,
 * in C++ and as SQL functions. For "XMHS_ID,BMHS_ID" and "3,12", BMHS_ID gives 2 and then 12; a
 * field not listed gives 0, which indexValue turns into Null.
 */
#include "accounts/dimensions/DimensionFunctions.h"

#include "platform/db/SqlFunctionRegistry.h"

#include <QStringList>

namespace qm::accounts {

int DimensionFunctions::fzIndex(const QString& field, const QString& fzType)
{
    const QString wanted = field.trimmed();
    const QStringList fields = fzType.split(u',');
    // A blank field matches nothing, not even an empty entry between two commas.
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (!wanted.isEmpty() && fields.at(i).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i + 1);
    return 0;
}

QString DimensionFunctions::hasFieldCondition(const QString& column)
{
    return QStringLiteral("GetFZIndex(?, %1) > 0").arg(column);
}

QVariant DimensionFunctions::indexValue(const QString& idNumber, const QVariant& position)
{
    bool ok = false;
    const qlonglong n = position.toLongLong(&ok);
    // An empty text splits into one empty entry, which fails the number conversion below and gives
    // Null.
    const QStringList ids = idNumber.split(u',');
    if (position.isNull() || !ok || n < 1 || n > ids.size())
        return {};
    const qlonglong id = ids.at(n - 1).trimmed().toLongLong(&ok);
    return ok ? QVariant(id) : QVariant();
}

void DimensionFunctions::registerAll()
{
    // A local static is initialised once, even with several threads calling.
    static const bool once = [] {
        db::SqlFunctionRegistry::add(QStringLiteral("GetFZIndex"), 2, [](const QVariantList& a) {
            if (a.at(0).isNull() || a.at(1).isNull())
                return QVariant();
            return QVariant(fzIndex(a.at(0).toString(), a.at(1).toString()));
        });
        db::SqlFunctionRegistry::add(QStringLiteral("GetIndexValue"), 2, [](const QVariantList& a) {
            return a.at(0).isNull() ? QVariant() : indexValue(a.at(0).toString(), a.at(1));
        });
        return true;
    }();
    (void)once;
}

} // namespace qm::accounts
