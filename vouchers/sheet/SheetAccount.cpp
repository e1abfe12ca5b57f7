#include "vouchers/sheet/SheetAccount.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"

namespace qm::vouchers {

SheetAccountReader::SheetAccountReader(db::Connection& connection, const QVector<schema::Dimension>& dimensions)
    : m_connection(connection), m_dimensions(dimensions)
{
    m_select = QStringLiteral("SELECT Code, Name, PathName, Unit, Detail, wldw, Quantity, yhrjz, HPGL, jffs, dffs, "
                              "XMHS_ID, CKGL, cashrun_ID");
    for (const schema::Dimension& d : m_dimensions)
        m_select += QStringLiteral(", ") + db::quoteIdentifier(m_connection.engine(), d.field);
    m_select += QStringLiteral(" FROM Category WHERE Code = ?");
}

std::optional<SheetAccount> SheetAccountReader::find(const QString& code)
{
    const db::RowSet rs = m_connection.query(m_select, {code});
    if (rs.recordCount() == 0)
        return std::nullopt;
    SheetAccount a;
    a.code = rs.text(QStringLiteral("Code")).trimmed();
    a.name = rs.text(QStringLiteral("Name")).trimmed();
    a.pathName = rs.text(QStringLiteral("PathName")).trimmed();
    a.unit = rs.text(QStringLiteral("Unit"));
    a.detail = rs.flag(QStringLiteral("Detail"));
    a.wldw = rs.flag(QStringLiteral("wldw"));
    a.quantity = rs.flag(QStringLiteral("Quantity"));
    a.yhrjz = rs.flag(QStringLiteral("yhrjz"));
    a.hpgl = rs.flag(QStringLiteral("HPGL"));
    a.jffs = rs.flag(QStringLiteral("jffs"));
    a.dffs = rs.flag(QStringLiteral("dffs"));
    a.xmhs = rs.flag(QStringLiteral("XMHS_ID"));
    a.ckgl = rs.flag(QStringLiteral("CKGL"));
    a.cashrun = rs.flag(QStringLiteral("cashrun_ID"));
    for (const schema::Dimension& d : m_dimensions)
        if (rs.flag(d.field))
            a.dimensions.insert(d.field);
    return a;
}

} // namespace qm::vouchers
