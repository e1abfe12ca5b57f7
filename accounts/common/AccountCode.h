#pragma once

// The rules of account codes, sort keys, paths and classes that every writer and reader of the
// chart keeps. A sub-account's code is its parent's code, "-" and its number (1001-3-12); its
// sort key is the parent's key followed by the number padded to 4 digits; its path is the names
// from the first level down joined by "\"; its level is the number of parts of the code.

#include "common/masters/SubCodeCounter.h"

#include <QString>

#include <optional>

namespace qm::accounts {

class AccountCode {
public:
    static constexpr int kFirstLevelLength = 4;
    static constexpr int kSortKeyDigits = common::SubCodeCounter::kSortKeyDigits;
    static constexpr int kMaxNumber = common::SubCodeCounter::kMaxNumber;
    static constexpr QChar kPathSeparator = u'\\';

    static QString childCode(const QString& parent, int number);
    static QString childSortKey(const QString& parentSortKey, int number);
    static bool isValidFirstLevel(const QString& code); // 4 digits

    // The chart's counter of sub-account numbers (CateCodeXH over Category).
    static common::CounterTables counterTables() { return {QStringLiteral("CateCodeXH"), QStringLiteral("Category")}; }

    static QString childPath(const QString& parentPath, const QString& name);

    // A LIKE pattern (escape character "\") for the codes below `code`.
    static QString subAccountPattern(const QString& code);
    // A LIKE pattern for the codes that begin with `prefix`.
    static QString prefixPattern(const QString& prefix);
    static QString escapeLike(const QString& text);
};

// Balance directions as stored.
inline const QString kDebit = QStringLiteral("借");
inline const QString kCredit = QStringLiteral("贷");

// What the first character of a typed first-level code selects: the position of the class in the
// ID-ordered class list (0 to 4) and the balance direction ("1" assets are debit, the rest credit).
struct ClassRule {
    int classPosition = 0;
    QString direction;
};
std::optional<ClassRule> classRuleForCode(const QString& code);

// VB's IsNumeric for names: an account name that reads as a number is refused, because partner
// sub-accounts keep their partner's number in the name.
bool readsAsNumber(const QString& text);

} // namespace qm::accounts
