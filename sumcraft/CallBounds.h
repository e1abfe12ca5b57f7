#pragma once

#include "platform/db/DbError.h"
#include "sumcraft/client/FunCall.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace qm::sumcraft {

// What one message to a ClsFun object may carry, checked before any of it runs, so that no
// message asks the server for more work than it may do for one client. A report's texts are
// codes, names and filter lists of a few pairs, its batches some thousand calls with a filter
// pair or two each, an automatic-voucher run names the few vouchers of one definition; the bounds
// stand far above that. A message beyond them gets an error reply.
class CallBounds {
public:
    // A comma list's positions are 16-bit.
    static constexpr qsizetype kMostTextLength = 32'767;
    // Items of a comma list (commas plus 1) in one text.
    static constexpr qsizetype kMostListItems = 100;
    // Calls in one batch (Answers), and arguments a call (the most any member takes).
    static constexpr qsizetype kMostCalls = 100'000;
    static constexpr qsizetype kMostArguments = 8;
    // Calls of the period members (GF, XF, GDB, ZYB) in one batch: each reads its documents or
    // sheets afresh, as no two of them are added up from one read.
    static constexpr qsizetype kMostPeriodCalls = 2'000;
    // Filter pairs (the items of the name lists) of all the calls of one batch together: each
    // costs its call work of its own, whether its texts repeat or not.
    static constexpr qsizetype kMostFilterItems = 100'000;
    // Voucher numbers of one ReadVouchers.
    static constexpr qsizetype kMostVouchers = 100'000;
    // Leaves below the groups that the filters of one message name, each group once (what a
    // name resolved to before costs nothing again): a dimension of some ten thousand items has as
    // many at each of its levels, while one group named a thousand times over a shared subtree
    // would have a message walk and keep tens of millions. Known once the groups' trees are read,
    // or from the first leaves below many groups over a shared subtree, so that it fails the
    // message as it resolves: a call fails as its member fails, a
    // batch (Answers) gets an error reply.
    static constexpr qint64 kMostLeaves = 1'000'000;
    class TooManyLeaves : public db::DbError {
    public:
        TooManyLeaves();
    };
    // The error reply of a batch beyond kMostLeaves.
    static db::DbError batchOfTooManyLeaves();

    // Throw DbError for a text beyond the bounds; other arguments pass.
    template <class... Args>
    static void checkArguments(const Args&... args)
    {
        (checkArgument(args), ...);
    }
    static void checkText(const QString& text);
    // A batch's calls, their arguments (`kinds`, one each) and each of its texts.
    static void checkBatch(const QList<int>& members, const QByteArray& kinds, const QStringList& texts);
    // The filter pairs and the period calls of a batch.
    static void checkCalls(const QVector<FunCall>& calls);
    static void checkVouchers(const QList<int>& autoNums);

private:
    static void checkArgument(const QString& text) { checkText(text); }
    template <class T>
    static void checkArgument(const T&)
    {
    }
};

} // namespace qm::sumcraft
