/*
 * Decides from the connection text alone whether a source is an SQLite file or a PostgreSQL
 * server, and opens it accordingly. One regular expression makes that decision for isSet, fileOf
 * and open, so they can't disagree about a text. fileText writes the form which that expression
 * recognises, and textOf uses it to turn an open SQLite database back into connection text.
 * Problems found before connecting are raised as DbError, like those of a database.
 */
#include "core/OutsideSource.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace qm::core {

namespace {

const QRegularExpression& outsideFileForm()
{
    // The path is matched greedily up to the last ";Persist Security Info=", so a file name may
    // itself contain semicolons. Text after that setting's value makes the match fail, and the
    // whole text then counts as a server text.
    static const QRegularExpression form(QStringLiteral("^Provider=[^;]*;Data Source=(.*);Persist Security Info=\\w*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return form;
}

} // namespace

QString OutsideSource::fileOf(const QString& connectionText)
{
    const QRegularExpressionMatch file = outsideFileForm().match(connectionText);
    return file.hasMatch() ? file.captured(1) : QString();
}

QString OutsideSource::fileText(const QString& file)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file
           + QStringLiteral(";Persist Security Info=False");
}

bool OutsideSource::isSet(const QString& connectionText)
{
    // A file form with a blank path is not an empty text, so it needs this test of its own to
    // count as unset.
    if (outsideFileForm().match(connectionText).hasMatch())
        return !fileOf(connectionText).trimmed().isEmpty();
    return !connectionText.trimmed().isEmpty();
}

QString OutsideSource::notSetMessage()
{
    return QStringLiteral("未设置外部数据源。请在“系统 → 选项”的“外部数据连接设置”页填写外部数据源的文件路径"
                          "（或服务器和数据库），应用后重新打开本窗口。");
}

std::unique_ptr<db::Connection> OutsideSource::open(const QString& connectionText)
{
    if (!isSet(connectionText))
        throw db::DbError(3706, QStringLiteral("未设置外部数据源。"));
    if (outsideFileForm().match(connectionText).hasMatch())
        return openFile(fileOf(connectionText));
    // Only the engine is set: without it the settings would not say that this text is meant for
    // PostgreSQL.
    db::SiteSettings server;
    server.engine = db::Engine::Postgresql;
    return db::Connection::open(connectionText, server);
}

std::unique_ptr<db::Connection> OutsideSource::openFile(const QString& path)
{
    const QFileInfo info(path);
    // A missing file or a folder is refused here, before a connection is attempted.
    if (path.isEmpty() || !info.isFile())
        throw db::DbError(3044, QStringLiteral("'%1' 不是一个有效的路径。").arg(path));
    if (info.suffix().compare(QStringLiteral("db"), Qt::CaseInsensitive) != 0)
        throw db::DbError(3343, QStringLiteral("不可识别的数据库格式 '%1'。").arg(path));
    db::SiteSettings site;
    site.engine = db::Engine::Sqlite;
    // The path is handed over in two parts, the folder in the settings and the name without its
    // last suffix as the database: "/data/a.b.db" becomes "/data" and "a.b". That is why the
    // suffix was checked above; it is not passed on.
    site.dataFolder = info.absolutePath();
    return db::Connection::open(QStringLiteral("driver={sql server};database=") + info.completeBaseName()
                                    + QStringLiteral(";uid=;pwd=;server=localhost"),
                                site);
}

QString OutsideSource::textOf(const db::Connection& database, const db::SiteSettings& site)
{
    if (database.engine() == db::Engine::Sqlite)
        return fileText(db::sqliteFilePath(site, database.databaseName()));
    return database.connectionString();
}

QString OutsideSource::identity(db::Connection& opened)
{
    if (opened.engine() == db::Engine::Sqlite) {
        const QString file =
            opened.scalar(QStringLiteral("SELECT file FROM pragma_database_list WHERE name = 'main'")).toString();
        // Resolves symbolic links and relative parts, so two spellings of one path compare equal.
        // The result is empty when the file does not exist.
        return QFileInfo(file).canonicalFilePath();
    }
    // An oid is unique only within its cluster, so the cluster's identifier goes before it.
    return opened
        .scalar(QStringLiteral("SELECT (SELECT system_identifier FROM pg_control_system())::text || '/' || d.oid::text "
                               "FROM pg_database d WHERE d.datname = current_database()"))
        .toString();
}

} // namespace qm::core
