/*
 * Turns a GoodsCondition into one WHERE clause with bound parameters, runs it and, for the picker,
 * formats the rows as text. goods() takes the clause from condition() and adds the group prefix;
 * pickerRows() calls goods() and passes each cell through a formatter. columns() supplies both the
 * select list and the cell positions, so the SQL, the number formatting and the picker's rows
 * depend on one order.
 */
#include "documents/goods/GoodsQuery.h"

#include "core/CodeCondition.h"
#include "core/NumberText.h"
#include "platform/db/Connection.h"

namespace qm::documents {

namespace {

QString goodsPickerCell(const QVariant& value, int column, int columns)
{
    // Tested before null, so the last cell reads "True" or "False" and is not left blank as other
    // null cells are.
    if (column == columns - 1)
        return db::RowSet::toNumber(value) != 0 ? QStringLiteral("True") : QStringLiteral("False");
    if (value.isNull())
        return {};
    // Positions 8 to 10 are CG_price, XS_price and bzsl. A column inserted ahead of them in
    // columns() moves this bound.
    if (column >= 8)
        return core::plainNumberText(db::RowSet::toNumber(value));
    return db::RowSet::toText(value);
}

} // namespace

const QStringList& GoodsQuery::columns()
{
    static const QStringList names = {QStringLiteral("Code"),     QStringLiteral("NAME"),   QStringLiteral("TXCode"),
                                      QStringLiteral("ZJM"),      QStringLiteral("GuiGe"),  QStringLiteral("XingHao"),
                                      QStringLiteral("Unit"),     QStringLiteral("BeiZhu"), QStringLiteral("CG_price"),
                                      QStringLiteral("XS_price"), QStringLiteral("bzsl"),   QStringLiteral("kc")};
    return names;
}

QString GoodsQuery::containing(const QString& text)
{
    // The outer % signs are added after escaping, so they stay wildcards while those in the typed
    // text do not.
    return u'%' + core::escapeLike(text.toUpper()) + u'%';
}

core::SqlCondition GoodsQuery::condition(const GoodsCondition& c)
{
    core::SqlCondition where{QStringLiteral("delflag = 0 AND Detail = 1"), {}};
    if (!c.text.isEmpty()) {
        const QString pattern = containing(c.text);
        where = where
                && core::SqlCondition{QStringLiteral("(upper(NAME) LIKE ? ESCAPE '\\' OR upper(TXCode) LIKE ? ESCAPE '\\' "
                                                     "OR upper(zjm) LIKE ? ESCAPE '\\')"),
                                      {pattern, pattern, pattern}};
    }
    // The class is a whole member of the list: "11," holds no class 1.
    if (!c.billClasses.isEmpty()) {
        QStringList any;
        QVariantList params;
        for (int billClass : c.billClasses) {
            // Stored "11,2," becomes ",11,2,": class 2 matches "%,2,%" and class 1 does not. A
            // number needs its closing comma to match. coalesce turns a null list into ",", which
            // holds no class.
            any << QStringLiteral("(',' || coalesce(DanjuLX, '')) LIKE ?");
            params << QStringLiteral("%,%1,%").arg(billClass);
        }
        where = where && core::SqlCondition{u'(' + any.join(QStringLiteral(" OR ")) + u')', params};
    }
    return where;
}

db::RowSet GoodsQuery::goods(db::Connection& connection, const GoodsCondition& c, const QString& groupCode)
{
    core::SqlCondition where = condition(c);
    if (!groupCode.isEmpty())
        where = where && core::CodeCondition::beginsWith(QStringLiteral("Code"), groupCode);
    return connection.query(QStringLiteral("SELECT ID, %1 FROM jxcPingZhong WHERE %2 ORDER BY NAME, Code")
                                .arg(columns().join(QStringLiteral(", ")), where.sql),
                            where.params);
}

} // namespace qm::documents

namespace qm::documents {

QVector<QStringList> GoodsQuery::pickerRows(db::Connection& connection, const GoodsCondition& c, const QString& groupCode)
{
    const db::RowSet rs = goods(connection, c, groupCode);
    const auto count = static_cast<int>(columns().size());
    QVector<QStringList> rows;
    for (int r = 0; r < rs.recordCount(); ++r) {
        QStringList cells;
        // ID is result column 0, so the cells start one further on: Code is read from 1, kc from
        // 12.
        for (int col = 0; col < count; ++col)
            cells << goodsPickerCell(rs.valueAt(r, col + 1), col, count);
        rows << cells;
    }
    return rows;
}

} // namespace qm::documents
