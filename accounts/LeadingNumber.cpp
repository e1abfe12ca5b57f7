/*
 * Finds the end of the numeric prefix in one pass and converts just that piece, so text after the
 * number cannot make the conversion fail.
 */
#include "accounts/LeadingNumber.h"

namespace qm::accounts {

double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= u'0' && c <= u'9') {
            digits = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // " -12.5kg" converts "-12.5"; a lone sign or point has no digit and gives 0.
    return digits ? text.mid(start, i - start).toDouble() : 0.0;
}

} // namespace qm::accounts
