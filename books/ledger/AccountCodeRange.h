#pragma once

#include <QString>
#include <QVariantList>

namespace qm::books {

// A range of account codes as the books choose it: from the first code to the last code followed
// by "9", so that the last code's sub-accounts are inside.
class AccountCodeRange {
public:
    // The bound values of "Code >= ? AND Code <= ?" for the range.
    static QVariantList bounds(const QString& firstCode, const QString& lastCode);
};

} // namespace qm::books
