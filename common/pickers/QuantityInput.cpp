/*
 * Decides which typed characters the quantity dialog takes and turns a box's text into a quantity.
 */
#include "common/pickers/QuantityInput.h"

#include "core/NumberText.h"

namespace qm::common {

const QString QuantityInput::kInitial = QStringLiteral("0");

namespace {
constexpr char16_t kBackspace = 8;
} // namespace

bool QuantityInput::acceptsPriceChar(QChar c)
{
    // Backspace counts as accepted because a key press delivers it as character 8.
    return (c >= u'0' && c <= u'9') || c == u'.' || c == kBackspace;
}

bool QuantityInput::acceptsQuantityChar(QChar c)
{
    return acceptsPriceChar(c) || c == u'-';
}

bool QuantityInput::showsEmptyOnFocus(const QString& text)
{
    return core::leadingDecimal(text).digits.isEmpty();
}

core::Quantity QuantityInput::read(const QString& text)
{
    return core::Quantity::fromText(text);
}

} // namespace qm::common
