/*
 * Runs the queries that fill the detail ledger window's account and dimension choices and decide
 * whether a user may see an account. The field names handed out by dimensions() come back through
 * items(), which picks its query by them, so both must agree on the identifiers. The store keeps
 * no results between calls: it holds just the connection, and a call reads the database again.
 */
#include "books/detail/DetailLedgerStore.h"

#include "accounts/common/AccountCode.h"
#include "accounts/common/AccountScope.h"
#include "books/ledger/AuxItemExpansion.h"
#include "core/CodeHelpers.h"
#include "platform/db/Connection.h"
#include "schema/DimensionRegistry.h"

namespace qm::books {

QVector<ListedAccount> DetailLedgerStore::accounts(const accounts::FinderCondition& scope)
{
    // An empty condition text means there is nothing to list. It must return here, as the WHERE
    // below would otherwise have no condition after it.
    const core::SqlCondition where = accounts::finderScope(scope);
    if (where.sql.isEmpty())
        return {};
    QVector<ListedAccount> out;
    for (db::RowSet rs = m_connection.query(
             QStringLiteral("SELECT Code, PathName FROM Category WHERE %1 ORDER BY CodeXH").arg(where.sql), where.params);
         !rs.eof(); rs.moveNext())
        out.push_back({rs.text(QStringLiteral("Code")).trimmed(), core::PathLeaf(rs.text(QStringLiteral("PathName")).trimmed())});
    return out;
}

bool DetailLedgerStore::maySee(const QString& userCode, const QString& code)
{
    const QString parent = core::ParentCode(code);
    const core::SqlCondition ordinary = core::SqlCondition{QStringLiteral("iswl = 0"), {}}
                                        && accounts::AccountScope::accountAndSubAccounts(QStringLiteral("Cate"), code);
    // A top-level account has no parent code, so its own code fills the second placeholder too and
    // the parameter count still matches the two marks in the IN.
    const core::SqlCondition partner{QStringLiteral("iswl = 1 AND Cate IN (?, ?)"), {code, parent.isEmpty() ? code : parent}};
    // The parameters follow the order of the question marks: the user, then those of the ordinary
    // right, then the two of the partner right.
    const core::SqlCondition right{QStringLiteral("AccountID = ? AND LX = 1 AND (%1 OR %2)").arg(ordinary.sql, partner.sql),
                                   QVariantList{userCode} + ordinary.params + partner.params};
    return accounts::AccountScope::anyRow(m_connection, QStringLiteral("CateQX"), right);
}

QVector<DimensionEntry> DetailLedgerStore::dimensions(const QString& code, const QString& projectField,
                                                      const QString& warehouseField)
{
    schema::DimensionRegistry registry(m_connection);
    const QVector<schema::Dimension> registered = registry.dimensions();
    if (registered.isEmpty())
        return {};
    // The order of this list is the column order of the result, which is read by position: 0 to 2
    // are the built-in flags, and registered dimension i stands at 3 + i. A flag added in front
    // moves both loops below.
    QStringList flags = {QStringLiteral("cashrun_ID"), QStringLiteral("XMHS_ID"), QStringLiteral("CKGL")};
    for (const schema::Dimension& d : registered)
        flags << registry.quotedColumn(QStringLiteral("Category"), d.field);
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT %1 FROM Category WHERE Code = ?").arg(flags.join(u',')), {code});
    if (rs.eof())
        return {};
    QVector<DimensionEntry> out;
    const DimensionEntry builtIn[] = {{QStringLiteral("现金流量"), kCashFlowField},
                                      {QStringLiteral("项目核算"), projectField},
                                      {QStringLiteral("仓库核算"), warehouseField}};
    for (int i = 0; i < 3; ++i)
        if (db::RowSet::toNumber(rs.valueAt(0, i)) != 0)
            out << builtIn[i];
    for (int i = 0; i < registered.size(); ++i)
        if (db::RowSet::toNumber(rs.valueAt(0, 3 + i)) != 0)
            out.push_back({registered.at(i).name.trimmed(), registered.at(i).field.trimmed()});
    return out;
}

QVector<DimensionItem> DetailLedgerStore::items(const QString& field, const QString& code, bool ofAccount)
{
    db::RowSet rs;
    // Compared without regard to case because the ledger kinds spell the project identifier
    // differently, "xmhs_ID" and "XMHS_ID". A field that is neither cash flow nor project, the
    // warehouse included, goes to the last branch, where the field decides the table.
    const bool project = field.compare(kProjectField, Qt::CaseInsensitive) == 0;
    if (field.compare(kCashFlowField, Qt::CaseInsensitive) == 0)
        rs = m_connection.query(QStringLiteral("SELECT cashRunoffName AS Name, cashRunoffID AS ID FROM cashrunoffName"));
    else if (project && !ofAccount)
        rs = m_connection.query(QStringLiteral("SELECT Name, ID FROM XMHS_ID ORDER BY ID"));
    else if (project)
        rs = m_connection.query(QStringLiteral("SELECT x.Name, x.ID FROM XMHS_ID x JOIN ItemCate i ON x.ID = i.ItemID "
                                               "WHERE i.CateCode = ? ORDER BY x.ID"),
                                {code});
    else
        rs = m_connection.query(QStringLiteral("SELECT Name, ID FROM %1 ORDER BY ID")
                                    .arg(schema::DimensionRegistry(m_connection).quotedItemTable(field)));
    QVector<DimensionItem> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back({rs.text(QStringLiteral("Name")).trimmed(), rs.integer(QStringLiteral("ID"))});
    return out;
}

} // namespace qm::books
