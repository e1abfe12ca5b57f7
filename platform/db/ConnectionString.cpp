#include "platform/db/ConnectionString.h"

#include "platform/db/DbError.h"

namespace qm::db {

namespace {

const QString kDriver = QStringLiteral("driver=");
const QString kDatabase = QStringLiteral(";database=");
const QString kUid = QStringLiteral("uid=");
const QString kPwd = QStringLiteral(";pwd=");
const QString kServer = QStringLiteral(";server=");

[[noreturn]] void malformed(const QString& text)
{
    Q_UNUSED(text) // the string carries the password: never echo it
    throw DbError(DbError::kGenericFailure, QStringLiteral("连接字符串格式不正确"));
}

} // namespace

std::optional<QString> credentialPart(const QString& connectionString)
{
    const qsizetype uid = connectionString.indexOf(kUid);
    const qsizetype server = connectionString.indexOf(kServer);
    if (uid < 0 || server < 0 || server < uid + kUid.size())
        return std::nullopt;
    const qsizetype from = uid + kUid.size();
    return connectionString.mid(from, server - from);
}

ConnectionString ConnectionString::parse(const QString& text)
{
    const auto credential = credentialPart(text);
    if (!text.startsWith(kDriver) || !credential)
        malformed(text);
    const qsizetype database = text.indexOf(kDatabase);
    const qsizetype uid = text.indexOf(kUid);
    if (database < 0 || database + kDatabase.size() > uid - 1 || text.at(uid - 1) != u';')
        malformed(text);

    ConnectionString cs;
    cs.driver = text.mid(kDriver.size(), database - kDriver.size());
    cs.database = text.mid(database + kDatabase.size(), uid - 1 - database - kDatabase.size());
    const qsizetype pwd = credential->indexOf(kPwd);
    cs.uid = pwd < 0 ? *credential : credential->left(pwd);
    cs.pwd = pwd < 0 ? QString() : credential->mid(pwd + kPwd.size());
    cs.server = text.mid(text.indexOf(kServer) + kServer.size());
    return cs;
}

ConnectionString ConnectionString::make(const QString& database, const QString& credential, const QString& server)
{
    return parse(kDriver + QStringLiteral("{sql server}") + kDatabase + database + u';' + kUid + credential + kServer + server);
}

QString ConnectionString::credential() const
{
    return uid + kPwd + pwd;
}

QString ConnectionString::toString() const
{
    return kDriver + driver + kDatabase + database + u';' + kUid + credential() + kServer + server;
}

ConnectionString ConnectionString::withDatabase(const QString& name) const
{
    ConnectionString copy = *this;
    copy.database = name;
    return copy;
}

} // namespace qm::db
