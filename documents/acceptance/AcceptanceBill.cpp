/*
 * Adds up the amounts of a list of bills, starting from zero, which is also the result for an
 * empty list.
 */
#include "documents/acceptance/AcceptanceBill.h"

namespace qm::documents {

core::Money totalOf(const AcceptanceBills& bills)
{
    core::Money total;
    for (const AcceptanceBill& bill : bills)
        total += bill.amount;
    return total;
}

} // namespace qm::documents
