#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace qm::sumcraft {

// What one message to a ClsFun object may carry, checked before any of it runs: the server
// answers its clients one message after the other, so that no message may keep it from the
// others for long. A report's texts are codes, names and filter lists of a few pairs, its batches
// some thousand calls; the bounds stand far above that. A message beyond them gets an error reply.
class CallBounds {
public:
    // A comma list's positions are 16-bit.
    static constexpr qsizetype kMostTextLength = 32'767;
    // Items of a comma list (commas plus 1) in one text.
    static constexpr qsizetype kMostListItems = 100;
    // Calls in one batch (Answers), and arguments a call (the most any member takes).
    static constexpr qsizetype kMostCalls = 100'000;
    static constexpr qsizetype kMostArguments = 8;

    // Throw DbError for a text beyond the bounds; other arguments pass.
    template <class... Args>
    static void checkArguments(const Args&... args)
    {
        (checkArgument(args), ...);
    }
    static void checkText(const QString& text);
    // A batch's calls, their arguments (`kinds`, one each) and each of its texts.
    static void checkBatch(const QList<int>& members, const QByteArray& kinds, const QStringList& texts);

private:
    static void checkArgument(const QString& text) { checkText(text); }
    template <class T>
    static void checkArgument(const T&)
    {
    }
};

} // namespace qm::sumcraft
