#include "platform/net/Utf8Names.h"

namespace qm::net {

Utf8Names::Utf8Names() : m_utf8(::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr)))
{
    if (m_utf8)
        m_previous = ::uselocale(m_utf8);
}

Utf8Names::~Utf8Names()
{
    if (m_utf8) {
        ::uselocale(m_previous);
        ::freelocale(m_utf8);
    }
}

} // namespace qm::net
