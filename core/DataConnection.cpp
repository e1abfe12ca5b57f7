#include "core/DataConnection.h"

#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"
#include "platform/ui/Messages.h"

namespace qm::core {

namespace {

constexpr int kCommandTimeout = 60;

} // namespace

bool OpenDataConnection(const QString& connectionString)
{
    const auto credential = db::credentialPart(connectionString);
    if (!credential) {
        gConn.reset();
        ShowMessage(ui::connectionErrorText(db::DbError::kGenericFailure, QStringLiteral("连接字符串格式不正确")));
        return false;
    }
    gUidPwd = *credential;
    return OpenConnection(gConn, connectionString);
}

bool OpenConnection(std::unique_ptr<db::Connection>& slot, const QString& connectionString)
{
    try {
        slot.reset();
        slot = db::Connection::open(connectionString);
        slot->setCommandTimeout(kCommandTimeout);
        return true;
    } catch (const db::DbError& e) {
        slot.reset();
        ShowMessage(ui::connectionErrorText(e.number(), e.description()));
    } catch (const std::exception& e) {
        slot.reset();
        ShowMessage(ui::connectionErrorText(db::DbError::kGenericFailure, QString::fromUtf8(e.what())));
    }
    return false;
}

void ShowMessage(const QString& prompt)
{
    ui::message(prompt, ui::Icon::Question, ui::Buttons::Ok);
}

db::Connection& SharedConnection()
{
    if (!gConn)
        throw db::DbError(91, QStringLiteral("对象变量或 With 块变量未设置"));
    return *gConn;
}

} // namespace qm::core
