/*
 * Looks up names and settings with one or two SELECTs per call, reading the first row. A missing
 * row normally gives a fixed result, kNotFound or 0, while failures are thrown to the caller.
 */
#include "sumcraft/CodeLookups.h"

#include "platform/db/Connection.h"
#include "sumcraft/FunErrors.h"
#include "sumcraft/FunQueries.h"

namespace qm::sumcraft {

const QString CodeLookups::kNotFound = QStringLiteral("错误!");

QString CodeLookups::CateName(const QString& CateCode)
{
    const db::RowSet account = m_connection.query(QStringLiteral("SELECT Name, wldw FROM Category WHERE Code = ?"), {CateCode});
    if (account.eof())
        return kNotFound;
    QString name = FunQueries::requiredText(account.value(QStringLiteral("Name"))).trimmed();
    if (!account.flag(QStringLiteral("wldw")))
        return name;
    // With wldw set, the account's Name is not the answer: its leading number is the ID of the
    // IDWldw row whose Name is returned.
    const db::RowSet partner =
        m_connection.query(QStringLiteral("SELECT Name FROM IDWldw WHERE ID = ?"), {FunQueries::leadingNumber(name)});
    // Unlike an unknown account code, a missing partner row is a failure and not kNotFound.
    if (partner.eof())
        throw FunErrors::noCurrentRow();
    return FunQueries::requiredText(partner.value(QStringLiteral("Name"))).trimmed();
}

QString CodeLookups::lookup(const QString& table, const QString& column, const QString& code)
{
    // Table and column names cannot be bound as parameters, so they go into the text; the code is
    // bound.
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT %1 AS Name FROM %2 WHERE Code = ?").arg(column, table), {code});
    return rs.eof() ? kNotFound : FunQueries::requiredText(rs.value(QStringLiteral("Name"))).trimmed();
}

qint16 CodeLookups::JianZhangMonth()
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT JianZhangM FROM JZOption"));
    return rs.eof() ? 0 : FunQueries::int16Of(rs.value(QStringLiteral("JianZhangM")));
}

QString CodeLookups::DW()
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Name FROM DWXX"));
    return rs.eof() ? kNotFound : FunQueries::requiredText(rs.value(QStringLiteral("Name"))).trimmed();
}

} // namespace qm::sumcraft
