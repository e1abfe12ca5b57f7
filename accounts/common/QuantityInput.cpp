/*
 * Filters typed characters and reads the text of the quantity and price boxes, leaving the number
 * parsing to core::leadingNumber.
 */
#include "accounts/common/QuantityInput.h"

#include "core/NumberText.h"

namespace qm::accounts {

const QString QuantityInput::kInitial = QStringLiteral("0");

namespace {
// Backspace arrives as a character too and must pass, or the user could not delete.
constexpr char16_t kBackspace = 8;
}

bool QuantityInput::acceptsPriceChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.' || c == kBackspace;
}

bool QuantityInput::acceptsQuantityChar(QChar c)
{
    // Quantities may be negative, prices may not be typed so.
    return acceptsPriceChar(c) || c == u'-';
}

bool QuantityInput::showsEmptyOnFocus(const QString& text)
{
    return core::leadingNumber(text) == 0.0;
}

double QuantityInput::read(const QString& text)
{
    return core::leadingNumber(text);
}

} // namespace qm::accounts
