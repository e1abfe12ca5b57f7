#include "books/ledger/AccountCodeRange.h"

namespace qm::books {

QVariantList AccountCodeRange::bounds(const QString& firstCode, const QString& lastCode)
{
    // An empty box is an empty code, never a Null that no code compares with.
    return {firstCode.isNull() ? QStringLiteral("") : firstCode, lastCode + u'9'};
}

} // namespace qm::books
