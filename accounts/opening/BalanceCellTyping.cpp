/*
 * Applies one key press to a text the caller holds, together with the flag that tells a first key
 * from a later one; nothing is stored here.
 */
#include "accounts/opening/BalanceCellTyping.h"

#include "core/NumberText.h"

namespace qm::accounts {

double BalanceCellTyping::value(const QString& text)
{
    // Only digits, one sign and one point reach a cell, so no exponent can follow.
    return core::leadingNumber(text);
}

QString BalanceCellTyping::plain(double value)
{
    return core::plainNumberText(value);
}

BalanceCellTyping::Result BalanceCellTyping::press(int keyAscii, QString& text, bool& editFlag)
{
    if (keyAscii == kBackspace) {
        if (text.isEmpty())
            return Result::Ignored;
        text.chop(1);
        // A rest worth zero is dropped whole: "-5" and "0.05" both become empty after one
        // Backspace, not "-" or "0.0".
        if (value(text) == 0)
            text.clear();
        editFlag = true;
        return Result::Typed;
    }
    if (keyAscii == kEnter)
        return Result::Enter;
    const QChar c(keyAscii);
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if ((c == u'-' || c == u'.') && text.contains(c))
        return Result::Ignored;
    if (digit || c == u'-' || c == u'.') {
        // The first key replaces: 7 on "120.5" gives "7", then 3 gives "73".
        text = editFlag ? text + c : QString(c);
        editFlag = true;
        return Result::Typed;
    }
    text = plain(value(text));
    return Result::Typed;
}

} // namespace qm::accounts
