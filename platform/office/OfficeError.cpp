/*
 * Passes the number and description to the base class unchanged.
 */
#include "platform/office/OfficeError.h"

namespace qm::office {

OfficeError::OfficeError(int number, const QString& description) : NumberedError(number, description)
{
}

} // namespace qm::office
