/*
 * Looks for a text among rights codes, by default the signed-in user's.
 */
#include "core/RightsCodes.h"

#include "core/SignInContext.h"

namespace qm::core {

bool holdsRight(const QStringList& codes, const QString& text)
{
    // Stops before the last code: of "A", "B" and "" only two are compared.
    for (qsizetype i = 0; i + 1 < codes.size(); ++i)
        if (codes.at(i) == text)
            return true;
    return false;
}

bool holdsRight(const QString& text)
{
    return holdsRight(gQX, text);
}

} // namespace qm::core
