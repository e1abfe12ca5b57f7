#include "sumcraft/CallBounds.h"

#include "platform/db/DbError.h"

namespace qm::sumcraft {

namespace {

const QString kCallFault = QStringLiteral("Sumcraft 的调用有误: ");
const QString kBatchFault = QStringLiteral("Sumcraft 的成批调用有误: ");

[[noreturn]] void refuse(const QString& fault, const QString& why)
{
    throw db::DbError(db::DbError::kGenericFailure, fault + why);
}

// Why a text is beyond the bounds; empty when it is not.
QString textFault(const QString& text)
{
    if (text.size() > CallBounds::kMostTextLength)
        return QStringLiteral("文本长 %1 字, 多于 %2 字").arg(text.size()).arg(CallBounds::kMostTextLength);
    if (const qsizetype items = text.count(u',') + 1; items > CallBounds::kMostListItems)
        return QStringLiteral("逗号列表有 %1 项, 多于 %2 项").arg(items).arg(CallBounds::kMostListItems);
    return {};
}

} // namespace

void CallBounds::checkText(const QString& text)
{
    if (const QString why = textFault(text); !why.isEmpty())
        refuse(kCallFault, why);
}

void CallBounds::checkBatch(const QList<int>& members, const QByteArray& kinds, const QStringList& texts)
{
    if (members.size() > kMostCalls)
        refuse(kBatchFault, QStringLiteral("调用 %1 个, 多于 %2 个").arg(members.size()).arg(kMostCalls));
    if (kinds.size() > members.size() * kMostArguments)
        refuse(kBatchFault, QStringLiteral("参数 %1 个, 多于每个调用 %2 个").arg(kinds.size()).arg(kMostArguments));
    for (const QString& text : texts)
        if (const QString why = textFault(text); !why.isEmpty())
            refuse(kBatchFault, why);
}

} // namespace qm::sumcraft
