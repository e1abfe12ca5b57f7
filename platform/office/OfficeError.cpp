#include "platform/office/OfficeError.h"

namespace qm::office {

OfficeError::OfficeError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), m_number(number), m_description(description)
{
}

} // namespace qm::office
