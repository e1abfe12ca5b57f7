/*
 * Reads the users whom the data-rights window lists and converts them to and from combo entries.
 */
#include "closing/rights/RightsUsers.h"

#include "core/BrenvioLink.h"
#include "core/SignInContext.h"
#include "platform/db/DbError.h"

namespace qm::closing {

const QString RightsUsers::kWindowQuery =
    QStringLiteral("SELECT AccountID, Name,qx FROM ACCOUNT where upper(AccountID)<>'ADMIN' and qx=1 Order by AccountID");
const QString RightsUsers::kVoucherEditQuery =
    QStringLiteral("SELECT AccountID, Name FROM ACCOUNT where  upper(AccountID)<>'ADMIN'  and qx=1 order by accountid");
const QString RightsUsers::kDocumentEditQuery =
    QStringLiteral("SELECT AccountID, Name FROM ACCOUNT where  upper(AccountID)<>'ADMIN' and qx=1 order by accountid");

UserQuery RightsUsers::linkQuery()
{
    // The link is looked up when the query runs, not when this function is called, so the returned
    // query may be made before the link exists.
    return [](const QString& sql) {
        if (!gLink)
            throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("数据连接组件未创建"));
        return gLink->GetUserTable(sql);
    };
}

QVector<RightsUser> RightsUsers::read(const UserQuery& query, const QString& sql)
{
    db::RowSet rs = query(sql);
    QVector<RightsUser> users;
    // Trimming drops padding, so codes compare exactly later.
    for (; !rs.eof(); rs.moveNext())
        users.push_back({rs.text(QStringLiteral("AccountID")).trimmed(), rs.text(QStringLiteral("Name")).trimmed()});
    return users;
}

QString RightsUsers::entry(const RightsUser& user)
{
    return user.code + QStringLiteral("\t  ") + user.name;
}

// Reverses entry(): "002\t  李四" gives "002". A text without a tab comes back whole, trimmed.
QString RightsUsers::codeOf(const QString& entry)
{
    return entry.section(QLatin1Char('\t'), 0, 0).trimmed();
}

} // namespace qm::closing
