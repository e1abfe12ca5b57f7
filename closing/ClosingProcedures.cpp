/*
 * Hands the registration on to MonthEndChecks, which registers its own procedure.
 */
#include "closing/ClosingProcedures.h"

#include "closing/period/MonthEndChecks.h"

namespace qm::closing {

void registerClosingProcedures()
{
    MonthEndChecks::registerProcedure();
}

} // namespace qm::closing
