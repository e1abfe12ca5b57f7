#include "accounts/partners/clsCostmer.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace qm::accounts {

clsCostmer::clsCostmer() = default;
clsCostmer::~clsCostmer() = default;

void clsCostmer::OpenSource(QString& connectionText)
{
    static const QRegularExpression fileSource(
        QStringLiteral("^Provider=[^;]*;Data Source=(.*);Persist Security Info=\\w*$"),
        QRegularExpression::CaseInsensitiveOption);
    m_source.reset();
    const QRegularExpressionMatch file = fileSource.match(connectionText);
    m_source = file.hasMatch() ? openFile(file.captured(1)) : db::Connection::open(connectionText);
}

std::unique_ptr<db::Connection> clsCostmer::openFile(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        throw db::DbError(3044, QStringLiteral("'%1' 不是一个有效的路径。").arg(path));
    if (info.suffix().compare(QStringLiteral("db"), Qt::CaseInsensitive) != 0)
        throw db::DbError(3343, QStringLiteral("不可识别的数据库格式 '%1'。").arg(path));
    db::SiteSettings site;
    site.engine = db::Engine::Sqlite;
    site.dataFolder = info.absolutePath();
    return db::Connection::open(QStringLiteral("driver={sql server};database=") + info.completeBaseName()
                                    + QStringLiteral(";uid=;pwd=;server=localhost"),
                                site);
}

std::optional<db::RowSet> clsCostmer::Recordset(QStringList& request)
{
    while (request.size() < 5)
        request.append(QString());
    const QString table = request.at(1).trimmed();
    const QString code = request.at(2).trimmed();
    const QString name = request.at(3).trimmed();
    if (!m_source || table.isEmpty() || code.isEmpty() || name.isEmpty())
        return std::nullopt;
    // Names typed into the partner-type table are identifiers only when the source has them.
    if (!m_source->tableExists(table) || !m_source->columnExists(table, code) || !m_source->columnExists(table, name))
        return std::nullopt;
    const db::Engine engine = m_source->engine();
    const QString dm = db::quoteIdentifier(engine, code);
    return m_source->query(QStringLiteral("SELECT %1 AS DM, %2 AS NR FROM %3 ORDER BY %1")
                               .arg(dm, db::quoteIdentifier(engine, name), db::quoteIdentifier(engine, table)));
}

} // namespace qm::accounts
