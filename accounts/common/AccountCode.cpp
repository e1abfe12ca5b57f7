/*
 * Applies the chart's code rules, holding no state. Numbering and sort keys are handed to
 * SubCodeCounter and LIKE patterns to the core helpers; the first-level check, the path and the
 * class rule are worked out here.
 */
#include "accounts/common/AccountCode.h"

#include "common/masters/CodedEditorStore.h"
#include "core/CodeCondition.h"

#include <algorithm>

namespace qm::accounts {

QString AccountCode::childCode(const QString& parent, int number)
{
    return common::SubCodeCounter::childCode(parent, number);
}

QString AccountCode::childSortKey(const QString& parentSortKey, int number)
{
    return common::SubCodeCounter::childSortKey(parentSortKey, number);
}

bool AccountCode::isValidFirstLevel(const QString& code)
{
    if (code.size() != kFirstLevelLength)
        return false;
    // Compares with ASCII digits, so digits of other scripts, which QChar::isDigit would accept,
    // are refused.
    for (const QChar c : code)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString AccountCode::childPath(const QString& parentPath, const QString& name)
{
    // A first-level account has no parent path, and its own path must not begin with a separator.
    return parentPath.isEmpty() ? name : parentPath + kPathSeparator + name;
}

QString AccountCode::escapeLike(const QString& text)
{
    return core::escapeLike(text);
}

QString AccountCode::subAccountPattern(const QString& code)
{
    return core::likeBelow(code);
}

QString AccountCode::prefixPattern(const QString& prefix)
{
    return core::likePrefix(prefix);
}

std::optional<ClassRule> classRuleForCode(const QString& code)
{
    if (code.isEmpty())
        return std::nullopt;
    const QChar first = code.at(0);
    if (first < u'1' || first > u'5')
        return std::nullopt;
    // "1001" gives position 0 and debit, "5001" position 4 and credit; the rest of the code is not
    // looked at.
    const int position = first.unicode() - u'1';
    return ClassRule{position, position == 0 ? kDebit : kCredit};
}

bool readsAsNumber(const QString& text)
{
    return common::CodedEditorStore::readsAsNumber(text);
}

} // namespace qm::accounts
