/*
 * Stateless matching behind the keyboard search of a tree picker. append grows the typed text,
 * matchChild scans a node's children from the first, and findNext resumes after the selected
 * sibling. The caller passes in the text and code prefix each time and gets back a list index.
 */
#include "common/widgets/TreePickerSearch.h"

namespace qm::common {

QString TreePickerSearch::TagRead(int index, const QString& sourceStr)
{
    const qsizetype at = sourceStr.indexOf(u'@');
    if (index == 0)
        return at < 0 ? QStringLiteral("0") : sourceStr.left(at);
    if (index == 1)
        return at < 0 ? QString() : sourceStr.mid(at + 1);
    return {};
}

QString TreePickerSearch::NextCodePrefix(const QString& code, const QString& previous)
{
    if (previous == code)
        return {};
    // The extra 1 steps over the dash that ended `previous`; without it the same prefix would be
    // found again and the loop in preselectionKeys would not end. "1002-01-03" gives "1002",
    // "1002-01", the whole code, then "".
    const qsizetype dash = code.indexOf(u'-', previous.size() + (previous.isEmpty() ? 0 : 1));
    return dash < 0 ? code : code.left(dash);
}

bool TreePickerSearch::MatchPrefix(const QString& typed, const QString& mnemonic)
{
    return mnemonic.startsWith(typed, Qt::CaseInsensitive);
}

QStringList TreePickerSearch::preselectionKeys(const QString& code)
{
    if (code.isEmpty())
        return {};
    // "1002-01" yields K1, K1002, K1002-01; a one-character code yields its key twice.
    QStringList keys = {u'K' + code.left(1)};
    for (QString prefix = NextCodePrefix(code, {}); !prefix.isEmpty(); prefix = NextCodePrefix(code, prefix))
        keys << u'K' + prefix;
    return keys;
}

bool TreePickerSearch::append(Mode mode, int keyCode, QString& typed)
{
    const bool digit = keyCode >= '0' && keyCode <= '9';
    const bool letter = keyCode >= 'A' && keyCode <= 'Z';
    if (digit || (mode == Mode::Mnemonic && letter)) {
        // The codes of digits and capitals equal their characters, so letters are stored in upper
        // case.
        typed += QChar(keyCode);
        return true;
    }
    return false;
}

QString TreePickerSearch::codeSearchKey(const QString& codePrefix, const QString& typed)
{
    return (codePrefix.isEmpty() ? QStringLiteral("K") : codePrefix + u'-') + typed;
}

int TreePickerSearch::matchChild(Mode mode, const QVector<SearchEntry>& children, const QString& typed, const QString& codePrefix)
{
    const QString key = codeSearchKey(codePrefix, typed);
    for (int i = 0; i < children.size(); ++i) {
        const bool match = mode == Mode::Code ? children[i].key.contains(key) : MatchPrefix(typed, TagRead(1, children[i].tag));
        if (match)
            return i;
    }
    return -1;
}

int TreePickerSearch::findNext(Mode mode, const QVector<SearchEntry>& siblings, int selected, const QString& typed,
                               const QString& codePrefix)
{
    // Here the text may stand anywhere in the mnemonic, whereas matchChild wants it at the start.
    const QString text = mode == Mode::Code ? codeSearchKey(codePrefix, typed) : typed.toUpper();
    if (mode == Mode::Mnemonic && text.isEmpty())
        return -1;
    // With -1 as `selected` the scan starts at the first sibling.
    for (int i = selected + 1; i < siblings.size(); ++i) {
        const QString& haystack = mode == Mode::Code ? siblings[i].key : TagRead(1, siblings[i].tag);
        if (haystack.contains(text))
            return i;
    }
    return -1;
}

} // namespace qm::common
