#pragma once

#include "core/Money.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// An account's figures for a range of months, in its own direction: the recorded opening balance
// of the book-opening month, the opening before the first month, the movements of the months and
// the closing after the last.
struct PeriodTotals {
    core::Money recorded;
    core::Money opening;
    core::Money debit;
    core::Money credit;
    core::Money closing;
};

// The figures of one combination of dimension items: the item IDs in the order of the fields
// asked for.
using ItemCombination = QVector<int>;

// The figures of partner sub-accounts, computed from the opening balances and the voucher lines.
// Voucher lines are taken by the month of their voucher's date alone (one book year per set),
// whatever their audit and posting state unless only posted vouchers are asked for. The opening
// balance is the row of the book-opening month and of the combination asked for.
class PartnerTotals {
public:
    explicit PartnerTotals(db::Connection& connection);

    void setPostedOnly(bool postedOnly) { m_postedOnly = postedOnly; }

    // The account itself: the opening row of the combination "Default".
    PeriodTotals account(const QString& code, const QString& direction, int firstMonth, int lastMonth);
    // Per combination of items of `fields` (registered dimension fields): opening rows whose
    // combination holds every field, voucher lines that carry an item of every field. Ordered by
    // the item IDs.
    QMap<ItemCombination, PeriodTotals> byItems(const QString& code, const QString& direction, const QStringList& fields,
                                                int firstMonth, int lastMonth);

    // In the account's own direction: "借" adds debits, any other direction adds credits.
    static core::Money balance(const QString& direction, core::Money opening, core::Money debit, core::Money credit);

private:
    struct Line {
        int month = 0;
        core::Money debit;
        core::Money credit;
        ItemCombination items;
    };
    QVector<Line> lines(const QString& code, const QStringList& fields);
    static void addLine(PeriodTotals& t, const QString& direction, const Line& line, int firstMonth, int lastMonth);
    static void close(PeriodTotals& t, const QString& direction);

    db::Connection& m_connection;
    int m_openingMonth = 1;
    bool m_postedOnly = false;
};

} // namespace qm::accounts
