#pragma once

// The ledger engine of every book: one account's opening, its lines in date and voucher order
// with running balances of amount and quantity, and its month and year totals, under the
// documented variants of the books (LedgerOptions). Reads only; three statements a ledger: the
// opening combinations, one aggregate over the months before the period and the lines of the
// period in book order. The lines are read by joining the scope's Category rows to CerDetail on
// ClassCate, so that the ClassCate index serves every engine and collation.
//
// Its second shape gives grouped figures (opening, movements and closing per account and item
// combination) in one grouped pass, for the balance table and the daily report.

#include "books/ledger/Ledger.h"
#include "books/ledger/LedgerQuery.h"

#include <QStringList>
#include <QVariantList>

#include <optional>
#include <utility>

namespace qm::db {
class Connection;
class GroupedUnitSums;
} // namespace qm::db

namespace qm::books {

// The grouped shape: every account whose code lies in the scope of `accountCode` (all accounts
// when empty), grouped by account code and by the items of `groupFields` (none: per account).
struct GroupedQuery {
    QString accountCode;
    // When not empty, only the lines and opening rows of these accounts and their sub-accounts
    // (within accountCode's) count.
    QStringList onlyAccounts;
    LedgerPeriod period;
    bool postedOnly = true;
    QVector<QString> groupFields; // built-in or registered dimension fields
    LedgerOptions::Rounding rounding = LedgerOptions::Rounding::HalfEvenEachStep;
    QDate businessDate;
    int openingMonth = 1;
    // Which opening rows of the month count: those that name every group field (the "Default"
    // rows when there is none), or every row by the items it names of the group fields (0 for a
    // field it does not name), its "Default" rows with every item -1 (the year-end, which
    // folds each account onto its own dimensions).
    enum class Openings { OfGroupFields, AsStored };
    Openings openings = Openings::OfGroupFields;
};

// The items of an account's own ("Default") opening row in the AsStored openings.
inline constexpr int kDefaultOpeningItem = -1;

struct GroupedFigures {
    QString accountCode;
    QVector<int> items; // one per group field; 0 where a line or opening carries none
    bool debitAccount = false;
    Figure opening; // before the period, earlier months included
    Figure openingQuantity;
    Totals movement; // of the period
    // What the period's lines move the closing by: their values at two places, a half to the even
    // neighbour, where the balances are rounded at every step (as the detail ledger walks them);
    // else the movement.
    Totals moved;
    Figure closing;
    Figure closingQuantity;
    // The parts, for rolling an account's figures up from those of the accounts below it: the
    // opening rows alone, the lines before the period, and the period's numbered lines (those the
    // month totals of the detail ledger count).
    Figure openingRows;
    Figure openingRowsQuantity;
    Totals earlier;
    Totals numbered;
};

class LedgerEngine {
public:
    explicit LedgerEngine(db::Connection& connection) : m_connection(connection) {}

    // The book-opening month (JZOption.JianZhangM); none while the books are not opened: no
    // JZOption row, or a row without the month.
    static std::optional<int> openingMonth(db::Connection& connection);

    Ledger ledger(const LedgerQuery& query);
    // The engine's plan of the ledger's line statement, a line per step (for the benchmark).
    QString planOfLines(const LedgerQuery& query);
    // In account code order, then item order.
    QVector<GroupedFigures> grouped(const GroupedQuery& query);
    // The plan of the grouped pass over the lines (for the benchmark).
    QString planOfGrouped(const GroupedQuery& query);

private:
    // The general ledger of a first-level account (LedgerSource::GeneralLedger).
    Ledger generalLedger(const LedgerQuery& query);
    // The period's lines in book order, as a bound statement.
    std::pair<QString, QVariantList> linesStatement(const LedgerQuery& query);
    // The grouped pass over the book year's lines up to the period's end.
    db::GroupedUnitSums groupedStatement(const GroupedQuery& query);
    // The engine's plan of a statement, a line per step.
    QString explain(const QString& sql, const QVariantList& params);

    db::Connection& m_connection;
};

} // namespace qm::books
