#include "shell/NameLists.h"

#include "core/SignInContext.h"

namespace qm::shell {

void FillNameLists()
{
    gZJFF = {QStringLiteral("不计提折旧"), QStringLiteral("平均年限法"), QStringLiteral("工作量法"),
             QStringLiteral("双倍余额递减法"), QStringLiteral("年数总和法")};
    gSYZT = {QStringLiteral("使用中"), QStringLiteral("未使用"), QStringLiteral("不折旧"), QStringLiteral("经营性租出")};
}

} // namespace qm::shell
