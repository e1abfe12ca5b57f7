/*
 * Loads single accounts by code or path and converts the row into typed settings. The constructor
 * prepares one SELECT that includes the dimension columns, each lookup appends its condition, and
 * the same dimension list is used to read the flags back.
 */
#include "accounts/chart/AccountReader.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"

namespace qm::accounts {

AccountReader::AccountReader(db::Connection& connection, QVector<schema::Dimension> dimensions)
    : m_connection(connection), m_dimensions(std::move(dimensions))
{
    m_select = QStringLiteral("SELECT ID, Code, CodeXH, Name, PathName, Layering, ZJM, Type, Quantity, Unit, "
                              "Detail, SurDir, jffs, dffs, XjRjz, yhrjz, HPGL, wldw, cashrun_ID, XMHS_ID, CKGL");
    // The loop must use the member, since the parameter has been moved from. The field names
    // become part of the SQL text and are therefore quoted for the engine in use.
    for (const schema::Dimension& d : m_dimensions)
        m_select += QStringLiteral(", ") + db::quoteIdentifier(m_connection.engine(), d.field);
    // Ends after WHERE, so the text is only complete once first() has added a condition.
    m_select += QStringLiteral(" FROM Category WHERE ");
}

std::optional<AccountRow> AccountReader::find(const QString& code)
{
    return first(QStringLiteral("Code = ?"), code);
}

std::optional<AccountRow> AccountReader::findByPath(const QString& pathName)
{
    return first(QStringLiteral("PathName = ?"), pathName);
}

std::optional<AccountRow> AccountReader::first(const QString& where, const QVariant& value)
{
    const db::RowSet rs = m_connection.query(m_select + where, {value});
    // No matching row is an ordinary result, reported as an empty optional rather than an account
    // with default values.
    if (rs.recordCount() == 0)
        return std::nullopt;
    return fromCurrent(rs);
}

// Expects the row set to stand on a row, and every column read here must also be in the SELECT
// built by the constructor.
AccountRow AccountReader::fromCurrent(const db::RowSet& rs) const
{
    AccountRow row;
    row.id = rs.integer(QStringLiteral("ID"));
    row.codeXH = rs.text(QStringLiteral("CodeXH")).trimmed();
    row.pathName = rs.text(QStringLiteral("PathName")).trimmed();
    row.layering = rs.integer(QStringLiteral("Layering"));
    AccountSettings& s = row.settings;
    s.code = rs.text(QStringLiteral("Code")).trimmed();
    s.name = rs.text(QStringLiteral("Name")).trimmed();
    s.zjm = rs.text(QStringLiteral("ZJM")).trimmed();
    // A NULL type leaves the optional empty, which keeps "no class" distinct from class 0.
    if (!rs.isNull(QStringLiteral("Type")))
        s.type = rs.integer(QStringLiteral("Type"));
    s.quantity = rs.flag(QStringLiteral("Quantity"));
    s.unit = rs.text(QStringLiteral("Unit")).trimmed();
    s.detail = rs.flag(QStringLiteral("Detail"));
    s.surDir = rs.text(QStringLiteral("SurDir")).trimmed();
    // Two flags become one value: jffs wins if both are set, and neither set means both sides are
    // allowed.
    s.occurrence = rs.flag(QStringLiteral("jffs"))   ? Occurrence::DebitOnly
                   : rs.flag(QStringLiteral("dffs")) ? Occurrence::CreditOnly
                                                     : Occurrence::Both;
    // Resolved the same way, with XjRjz taking precedence over yhrjz.
    s.journal = rs.flag(QStringLiteral("XjRjz"))   ? Journal::Cash
                : rs.flag(QStringLiteral("yhrjz")) ? Journal::Bank
                                                   : Journal::None;
    s.hpgl = rs.flag(QStringLiteral("HPGL"));
    s.wldw = rs.flag(QStringLiteral("wldw"));
    s.cashrun = rs.flag(QStringLiteral("cashrun_ID"));
    s.xmhs = rs.flag(QStringLiteral("XMHS_ID"));
    s.ckgl = rs.flag(QStringLiteral("CKGL"));
    // Every dimension gets an entry, false ones included, so a key is present for each configured
    // field.
    for (const schema::Dimension& d : m_dimensions)
        s.dimensions.insert(d.field, rs.flag(d.field));
    return row;
}

} // namespace qm::accounts
