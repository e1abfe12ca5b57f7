#pragma once

// The general-ledger rows of one first-level account (the database procedure ZhongZClass): the
// opening row "期初余额" when the account's rolled-up opening of the book-opening month is not
// 0, dated the first day of that month, its balance in Debit for a debit account and in Credit
// otherwise (so Debit + Credit and Debit − Credit read the same balance); then the account's
// ZhongZhang postings by date and posting order. The procedure returns its rows as its result:
// nothing is shared between two callers.

#include "books/ledger/LedgerQuery.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
class RowSet;
} // namespace qm::db

namespace qm::books {

struct GeneralLedgerEntry {
    QDate date;
    QString summary;
    std::optional<Figure> debit; // a stored Null stays empty
    std::optional<Figure> credit;
};

struct GeneralLedgerRows {
    std::optional<GeneralLedgerEntry> opening;
    QVector<GeneralLedgerEntry> postings;
    std::optional<QString> direction; // the chart's SurDir of the code as given; none for no such account

    static GeneralLedgerRows of(db::Connection& connection, const QString& firstLevelCode);
    // The rows as the procedure returns them: JiZhangRQ, Summary, Debit, Credit.
    db::RowSet asRowSet() const;

    static const QString kProcedure; // "ZhongZClass"
    static void registerProcedure();
};

} // namespace qm::books
