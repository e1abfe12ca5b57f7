/*
 * Holds the lines of a purchase document as separately owned objects, read by positions from 0 but
 * removed by positions from 1.
 */
#include "documents/coal/clsCaiGouChild.h"

#include "platform/db/DbError.h"

namespace qm::documents {

void throwInvalidIndex()
{
    throw db::DbError(9, QStringLiteral("下标越界"));
}

clsCaiGouChild& clsCaiGouChildS::CoalType(int index)
{
    if (index < 0 || index >= Count())
        throwInvalidIndex();
    return *m_lines[static_cast<std::size_t>(index)];
}

void clsCaiGouChildS::AddRange(const clsCaiGouChild& CoalyType)
{
    m_lines.push_back(std::make_unique<clsCaiGouChild>(CoalyType));
}

void clsCaiGouChildS::Remove(int index)
{
    if (index < 1 || index > Count())
        throwInvalidIndex();
    // With three lines, Remove(3) erases the one CoalType(2) returns.
    m_lines.erase(m_lines.begin() + (index - 1));
}

} // namespace qm::documents
