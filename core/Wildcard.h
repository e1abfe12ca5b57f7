#pragma once

#include <QString>

namespace qm::core {

// Whole-text wildcard matching as the original run-time's Like operator did it: "?" any one
// character, "#" one digit 0-9, "*" any run of characters (also none), "[abc]" and "[a-z]" one
// character of the list, "[!abc]" one character not in it; "-" first or last in a list and "!"
// not first are plain characters, "[[]", "[*]", "[?]" and "[#]" match the sign itself, "[]"
// matches nothing (zero characters). An unclosed "[" or a backward range such as "[z-a]" throws
// std::invalid_argument. Case-sensitive unless asked otherwise.
bool likeMatch(const QString& text, const QString& pattern, Qt::CaseSensitivity cs = Qt::CaseSensitive);

} // namespace qm::core
