#include "brenvio/ReadOnlyQuery.h"

#include "brenvio/SecretColumns.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <QRegularExpression>

namespace qm::brenvio {

namespace {

// Query-only mode of a SQLite connection for the length of one query.
class SqliteQueryOnly {
public:
    explicit SqliteQueryOnly(db::Connection& c) : m_c(c) { m_c.execute(QStringLiteral("PRAGMA query_only = ON")); }
    ~SqliteQueryOnly()
    {
        try {
            m_c.execute(QStringLiteral("PRAGMA query_only = OFF"));
        } catch (const db::DbError&) {
            // the connection is gone; nothing is left to protect
        }
    }
    SqliteQueryOnly(const SqliteQueryOnly&) = delete;
    SqliteQueryOnly& operator=(const SqliteQueryOnly&) = delete;

private:
    db::Connection& m_c;
};

// The statement without surrounding blanks and one closing ";".
QString statementText(const QString& sql)
{
    QString text = sql.trimmed();
    if (text.endsWith(u';'))
        text.chop(1);
    return text;
}

} // namespace

bool ReadOnlyQuery::isSingleQuery(const QString& sql)
{
    const QString text = statementText(sql);
    static const QRegularExpression start(QStringLiteral("^(SELECT|WITH)\\b"), QRegularExpression::CaseInsensitiveOption);
    if (!start.match(text).hasMatch())
        return false;

    QChar quote; // inside '...' or "...": the quote that ends it; doubled quotes stay inside
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (c == u'\\')
            return false;
        if (!quote.isNull()) {
            if (c == quote) {
                if (next == quote)
                    ++i;
                else
                    quote = QChar();
            }
            continue;
        }
        if (c == u'\'' || c == u'"')
            quote = c;
        else if (c == u';' || c == u'$' || (c == u'-' && next == u'-') || (c == u'/' && next == u'*'))
            return false;
    }
    return quote.isNull();
}

db::RowSet ReadOnlyQuery::run(db::Connection& connection, const QString& sql)
{
    if (!isSingleQuery(sql))
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("只能执行一条查询语句"));
    if (connection.engine() == db::Engine::Sqlite) {
        const SqliteQueryOnly guard(connection);
        const SqliteSecretsHidden hidden(connection);
        return connection.query(statementText(sql));
    }
    // Never committed: it takes back the nulled secrets too. Locked as every write is, though
    // nothing it writes outlives it.
    db::Transaction tx(connection, db::Transaction::WriteLock);
    nullSecretsInTransactionToBeRolledBack(connection);
    // A transaction may turn read-only after it has written.
    tx.readOnlyFromHere();
    return connection.query(statementText(sql));
}

} // namespace qm::brenvio
