/*
 * Reads one voucher-number box or a pair through core::numberOfBox, and gives nothing once a box
 * is refused.
 */
#include "vouchers/common/VoucherNumberBox.h"

#include <QLineEdit>
#include <QString>

#include <limits>

namespace qm::vouchers {

std::optional<int> voucherNumberOfBox(QLineEdit& box, core::BoxReading reading)
{
    const std::optional<qint64> number = core::numberOfBox(
        box, reading, QStringLiteral("凭证号"), std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    if (!number)
        return std::nullopt;
    // The bounds passed above are those of a 32-bit integer, so the narrowing keeps the value.
    return static_cast<int>(*number);
}

std::optional<std::pair<int, int>> voucherNumbersOfBoxes(QLineEdit& first, QLineEdit& last, core::BoxReading reading)
{
    const std::optional<int> from = voucherNumberOfBox(first, reading);
    // The second box is read only after the first was accepted, so one refusal shows at a time.
    const std::optional<int> to = from ? voucherNumberOfBox(last, reading) : std::nullopt;
    if (!to)
        return std::nullopt;
    return std::pair{*from, *to};
}

} // namespace qm::vouchers
