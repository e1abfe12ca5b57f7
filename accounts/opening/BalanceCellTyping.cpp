#include "accounts/opening/BalanceCellTyping.h"

#include "core/NumberText.h"

namespace qm::accounts {

// Only digits, one sign and one point reach a cell, so no exponent can follow.
bool BalanceCellTyping::isZero(const QString& text)
{
    return core::leadingDecimal(text).digits.isEmpty();
}

QString BalanceCellTyping::plain(const QString& text)
{
    return core::plainNumberText(core::leadingDecimal(text));
}

BalanceCellTyping::Result BalanceCellTyping::press(int keyAscii, QString& text, bool& editFlag)
{
    if (keyAscii == kBackspace) {
        if (text.isEmpty())
            return Result::Ignored;
        text.chop(1);
        if (isZero(text))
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
        text = editFlag ? text + c : QString(c);
        editFlag = true;
        return Result::Typed;
    }
    text = plain(text);
    return Result::Typed;
}

} // namespace qm::accounts
