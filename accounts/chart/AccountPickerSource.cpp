/*
 * Reads the account tree level by level from Category and replaces partner numbers by partner
 * names. First-level accounts and children differ only in their condition; both pass through one
 * routine that builds the nodes.
 */
#include "accounts/chart/AccountPickerSource.h"

#include "accounts/common/AccountScope.h"
#include "platform/db/Connection.h"

namespace qm::accounts {

// The stored name must be a whole number once trimmed: " 12 " looks up ID 12, while ordinary text
// or an empty name returns false without a query. Both outputs are written only on success, so
// callers can keep their own values on failure.
bool PartnerNames::lookup(const QString& storedName, QString& name, QString& zjm)
{
    bool ok = false;
    const int id = storedName.trimmed().toInt(&ok);
    if (!ok)
        return false;
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Name, Zjm FROM IDWldw WHERE ID = ?"), {id});
    if (rs.recordCount() == 0)
        return false;
    name = rs.text(QStringLiteral("Name")).trimmed();
    zjm = rs.text(QStringLiteral("Zjm")).trimmed();
    return true;
}

AccountPickerSource::AccountPickerSource(db::Connection& connection, QString yearText)
    : m_connection(connection), m_yearText(std::move(yearText))
{
}

QVector<AccountClass> AccountPickerSource::classes()
{
    return readAccountClasses(m_connection);
}

QVector<AccountNode> AccountPickerSource::nodes(const QString& where, const QVariantList& params)
{
    QVector<AccountNode> out;
    PartnerNames partners(m_connection);
    for (db::RowSet rs = m_connection.query(
             QStringLiteral("SELECT Code, Name, ZJM, Detail, wldw, Layering FROM Category WHERE %1 ORDER BY CodeXH").arg(where),
             params);
         !rs.eof(); rs.moveNext()) {
        AccountNode n;
        n.code = rs.text(QStringLiteral("Code")).trimmed();
        // The picker windows cut this one-character prefix off again to get the code.
        n.key = u'K' + n.code;
        n.detail = rs.flag(QStringLiteral("Detail"));
        n.level = rs.integer(QStringLiteral("Layering"));
        QString name = rs.text(QStringLiteral("Name")).trimmed();
        n.zjm = rs.text(QStringLiteral("ZJM")).trimmed();
        // Detail is not tested here, so a partner control account is looked up too; a name that is
        // no number simply stays.
        if (rs.flag(QStringLiteral("wldw"))) {
            QString partnerName, partnerZjm;
            if (partners.lookup(name, partnerName, partnerZjm)) {
                name = partnerName;
                n.zjm = partnerZjm;
            }
        }
        // Exactly one blank must follow the code, because the chosen name is later cut out at code
        // length plus one.
        n.text = n.code + u' ' + name;
        out.push_back(n);
    }
    return out;
}

QVector<AccountNode> AccountPickerSource::firstLevel(int classId)
{
    return nodes(QStringLiteral("Type = ? AND Layering = 1"), {classId});
}

QVector<AccountNode> AccountPickerSource::children(const QString& code, int level)
{
    // The scope covers sub-accounts of every depth; the level narrows it to the next one, so an
    // account on level 1 yields those with Layering 2.
    const SqlCondition below =
        AccountScope::subAccounts(QStringLiteral("Code"), code) && SqlCondition{QStringLiteral("Layering = ?"), {level + 1}};
    return nodes(below.sql, below.params);
}

} // namespace qm::accounts
