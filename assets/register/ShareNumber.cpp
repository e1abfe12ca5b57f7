/*
 * Bounds a share by exact comparison: 1 and 100 pass, 0.5 fails.
 */
#include "assets/register/ShareNumber.h"

namespace qm::assets {

bool ShareNumber::inRange(Share share)
{
    return share >= Share::fromUnits(Share::kScale) && share <= full();
}

} // namespace qm::assets
