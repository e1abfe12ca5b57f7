#pragma once

#include <locale.h>

namespace qm::net {

// libarchive hands out and takes names in the character type of the current locale, and can't
// convert names outside the ASCII range at all under "C". File names are UTF-8 here whatever the
// locale says, so archives are read and written under a UTF-8 character type on this thread
// while an object of this class lives.
class Utf8Names {
public:
    Utf8Names();
    ~Utf8Names();
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

private:
    locale_t m_utf8;
    locale_t m_previous = nullptr;
};

} // namespace qm::net
