/*
 * Asks gLink to check a user and reads the answer string, so that sign-in code sees a missing link
 * and a DbError alike as an empty answer.
 */
#include "shell/LinkAnswer.h"

#include "core/BrenvioLink.h"
#include "core/SignInContext.h"
#include "platform/db/DbError.h"

namespace qm::shell {

QString LinkAnswer::checkUser(const QString& userCode, QString& name, const QString& password, const QString& set,
                              QStringList& rights, QString& supervisor)
{
    if (!gLink)
        return {};
    try {
        return gLink->CheckUser(userCode, name, password, set, rights, supervisor);
    } catch (const db::DbError&) {
        return {};
    }
}

QString LinkAnswer::refusal(const QString& answer)
{
    if (answer == u"1")
        return QStringLiteral("未与服务器连接成功!   请重试！");
    if (answer == u"2")
        return QStringLiteral("用户或密码不正确");
    if (answer == u"3")
        return QStringLiteral("用户对当前帐套无操作权限!");
    if (answer == u"4")
        return QStringLiteral("当前帐套已经不存在！");
    // Empty also for an empty answer, which is why grants() tests for that separately.
    return {};
}

} // namespace qm::shell
