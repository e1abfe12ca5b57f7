#pragma once

// The signed-in user's rights codes for the current account set (gQX): menu captions and the
// names of dimensions the user holds. A text is held when one code equals it exactly, letter case
// included; the last code is always empty and grants nothing.

#include <QString>
#include <QStringList>

namespace qm::core {

bool holdsRight(const QStringList& codes, const QString& text);
// The same test against the signed-in user's codes.
bool holdsRight(const QString& text);

} // namespace qm::core
