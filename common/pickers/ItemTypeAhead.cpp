/*
 * Keeps the keys typed so far in a buffer and looks for a matching row after each letter or digit.
 * The buffer holds either a name fragment or a number, and press() judges which by its leading
 * number.
 */
#include "common/pickers/ItemTypeAhead.h"

#include "core/NumberText.h"

namespace qm::common {

namespace {

bool isLetterKey(int key)
{
    return key >= 'A' && key <= 'Z';
}
bool isDigitKey(int key)
{
    return key >= '0' && key <= '9';
}
bool isPadDigitKey(int key)
{
    return key >= 96 && key <= 105;
}

// Entry numbers are 32-bit; a longer run of digits can name none of them and starts over.
constexpr qsizetype kMaxDigits = 10;

} // namespace

int ItemTypeAhead::press(int keyCode, const QVector<QStringList>& rows)
{
    const double v = core::leadingNumber(m_buffer);
    int current = -1;
    // A letter after a non-zero number does not extend it but falls through to the clearing below.
    if (isLetterKey(keyCode) && v == 0) {
        m_buffer += QChar(keyCode);
        for (int r = 0; r < rows.size(); ++r)
            if (rows[r].value(1).contains(m_buffer, Qt::CaseInsensitive))
                current = r;
        return current;
    }
    if (isDigitKey(keyCode) || isPadDigitKey(keyCode)) {
        // Key pad codes start at 96, so 98 gives digit 2.
        const int digit = isDigitKey(keyCode) ? keyCode - '0' : keyCode - 96;
        const QString number = core::plainNumberText(v);
        // Rebuilding from the number drops letters typed before. After ten digits the new digit
        // stands alone.
        m_buffer = (number.size() < kMaxDigits ? number : QString()) + QString::number(digit);
        const double wanted = core::leadingNumber(m_buffer);
        for (int r = 0; r < rows.size(); ++r)
            if (core::leadingNumber(rows[r].value(0)) == wanted)
                current = r;
        return current;
    }
    m_buffer.clear();
    return -1;
}

} // namespace qm::common
