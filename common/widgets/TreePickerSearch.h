#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace qm::common {

// A node of the picker's tree as the search sees it: its key and its tag (level "@" mnemonic).
struct SearchEntry {
    QString key;
    QString tag;
};

// The keyboard search of the account picker: digits (code mode) or letters and digits (mnemonic
// mode) typed on the tree look among the children of the current node; F3 looks among the
// siblings after the selected node.
class TreePickerSearch {
public:
    enum class Mode { Code, Mnemonic };

    // Index 0: the level before "@" ("0" without "@"); 1: the mnemonic after it; else "".
    static QString TagRead(int index, const QString& sourceStr);
    // The code up to the next "-" after `previous`, the whole code when none follows, "" once
    // `previous` is the whole code.
    static QString NextCodePrefix(const QString& code, const QString& previous);
    // Whether the mnemonic begins with the typed text, letter case ignored.
    static bool MatchPrefix(const QString& typed, const QString& mnemonic);

    // The node keys a preselection of `code` opens in turn: its class, then each level prefix.
    static QStringList preselectionKeys(const QString& code);

    // Appends the character of a key (a virtual-key code) to the typed text when the mode takes
    // it; false for every other key.
    static bool append(Mode mode, int keyCode, QString& typed);
    // Code mode: "K" or the current account's key and "-", then the typed text.
    static QString codeSearchKey(const QString& codePrefix, const QString& typed);
    // The child that the typed text selects; -1 when none matches (an empty text matches the first).
    static int matchChild(Mode mode, const QVector<SearchEntry>& children, const QString& typed, const QString& codePrefix);
    // F3: the first sibling after `selected` that matches; -1 when none does (also for an empty
    // text in mnemonic mode).
    static int findNext(Mode mode, const QVector<SearchEntry>& siblings, int selected, const QString& typed,
                        const QString& codePrefix);
};

} // namespace qm::common
