/*
 * Refuses oversized messages by counting what they carry before any work is done on it. Each
 * refusal is a DbError with the generic failure number, and its text begins with one of two
 * prefixes that tell a single call from a batch. The bound on leaves is different: they are not
 * counted here, only the errors for it are built.
 */
#include "sumcraft/CallBounds.h"

#include "platform/db/DbError.h"
#include "sumcraft/FilterLists.h"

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
    // Each text is counted as if it were a comma list: "a,b,c" has 3 items, a plain code 1 and an
    // empty text also 1. Exactly kMostListItems items still pass.
    if (const qsizetype items = text.count(u',') + 1; items > CallBounds::kMostListItems)
        return QStringLiteral("逗号列表有 %1 项, 多于 %2 项").arg(items).arg(CallBounds::kMostListItems);
    return {};
}

QString leavesFault()
{
    return QStringLiteral("所筛选分组下的明细项多于 %1 个").arg(CallBounds::kMostLeaves);
}

} // namespace

// A type of its own lets batch code catch this failure apart from other database errors and
// replace it with the batch wording.
CallBounds::TooManyLeaves::TooManyLeaves() : db::DbError(db::DbError::kGenericFailure, kCallFault + leavesFault())
{
}

db::DbError CallBounds::batchOfTooManyLeaves()
{
    return db::DbError(db::DbError::kGenericFailure, kBatchFault + leavesFault());
}

void CallBounds::checkCalls(const QVector<FunCall>& calls)
{
    // The name lists of the account members (JF, DF, MJ, MD) and of the period ones (GF, XF,
    // GDB, ZYB), by their arguments' places.
    qsizetype items = 0;
    qsizetype periods = 0;
    for (const FunCall& call : calls) {
        // The number of arguments alone tells the families apart: with 6 the name list is at place
        // 3, with 8 at place 5. Calls with any other number add nothing to either count.
        if (const qsizetype at = call.args.size() == 6 ? 3 : call.args.size() == 8 ? 5 : -1; at >= 0)
            items += FilterLists::CountListItems(call.args.at(at).toString());
        if (call.args.size() == 8)
            ++periods;
    }
    if (items > kMostFilterItems)
        refuse(kBatchFault, QStringLiteral("筛选项 %1 个, 多于 %2 个").arg(items).arg(kMostFilterItems));
    if (periods > kMostPeriodCalls)
        refuse(kBatchFault, QStringLiteral("GF、XF、GDB、ZYB 调用 %1 个, 多于 %2 个").arg(periods).arg(kMostPeriodCalls));
}

void CallBounds::checkVouchers(const QList<int>& autoNums)
{
    if (autoNums.size() > kMostVouchers)
        refuse(kCallFault, QStringLiteral("凭证 %1 张, 多于 %2 张").arg(autoNums.size()).arg(kMostVouchers));
}

void CallBounds::checkText(const QString& text)
{
    if (const QString why = textFault(text); !why.isEmpty())
        refuse(kCallFault, why);
}

void CallBounds::checkBatch(const QList<int>& members, const QByteArray& kinds, const QStringList& texts)
{
    if (members.size() > kMostCalls)
        refuse(kBatchFault, QStringLiteral("调用 %1 个, 多于 %2 个").arg(members.size()).arg(kMostCalls));
    // The bound applies to the batch as a whole: 3 calls may bring 24 arguments between them.
    if (kinds.size() > members.size() * kMostArguments)
        refuse(kBatchFault, QStringLiteral("参数 %1 个, 多于每个调用 %2 个").arg(kinds.size()).arg(kMostArguments));
    for (const QString& text : texts)
        if (const QString why = textFault(text); !why.isEmpty())
            refuse(kBatchFault, why);
}

} // namespace qm::sumcraft
