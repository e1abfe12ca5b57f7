#pragma once

// What a book asks of the ledger engine, as typed values: the account and its scope, the period,
// which vouchers count, up to three dimension conditions and the documented variants of the
// books. Nothing in it is SQL text; the engine alone turns it into bound statements.

#include "core/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace qm::books {

// Amounts and quantities as the ledgers carry them: stored values may hold more places than the
// fen (old data, quantities), and the balances are rounded from them step by step. Four places
// hold every amount a voucher can hold, and its sums (core's working places).
using Figure = core::Fixed<4>;

enum class AccountScopeKind {
    WithSubAccounts, // the account and every account below it
    OwnCode,         // the account's own lines only (journals, printed books)
};

// The period: months of the book year (the business date's year), or dates.
struct LedgerPeriod {
    enum class Kind { Months, Dates };
    Kind kind = Kind::Months;
    int firstMonth = 1;
    int lastMonth = 12;
    QDate from;
    QDate to; // inclusive

    static LedgerPeriod months(int first, int last) { return {Kind::Months, first, last, {}, {}}; }
    static LedgerPeriod dates(const QDate& from, const QDate& to) { return {Kind::Dates, 1, 12, from, to}; }
};

// The half-open date windows of a period: the months before it (yearStart to from) and the period
// itself (from to end; end is not before from, so an empty period reads nothing).
struct LedgerWindow {
    QDate yearStart;
    QDate from;
    QDate end;
};

// Months are of the business date's year; dates of their own year.
LedgerWindow windowOf(const LedgerPeriod& period, const QDate& businessDate);

enum class ConditionJoin { And, Or };

// One dimension condition: the lines (and opening combinations) whose item of `field` is one of
// `itemIds`. `join` joins it to the conditions before it; the first condition's is not read.
// And binds before Or, as in SQL.
struct DimensionCondition {
    QString field; // "cashrun_ID", "xmhs_ID", "DBck_ID" or a registered dimension's field
    QVector<int> itemIds;
    ConditionJoin join = ConditionJoin::And;
};

// A dimension a book offers to choose: "项目核算" / "XMHS_ID", "仓库核算" / "DBCK_ID", or a
// registered dimension's name and field.
struct ChosenDimension {
    QString name;
    QString field;
};

// The documented variants of the books; the defaults are the detail ledger's.
struct LedgerOptions {
    enum class MonthTotals { NumberedLines, AllLines };
    // HalfEvenEachStep: the opening and every balance after a step; OpeningOnly: the opening and
    // the months before the period, the lines' balances unrounded.
    enum class Rounding { HalfEvenEachStep, OpeningOnly, None };
    // Total rows after every month with rows, or only after a month whose totals are not both 0.
    enum class TotalRows { MonthsWithRows, MonthsNotZero };
    enum class MonthEndYear { Business, Lines };
    enum class OpeningRow { WhenNotZero, Always };
    enum class EmptyPeriod { ZeroTotalsAtBusinessDate, None };
    // Which lines the year-to-date totals take: those the month totals count, or (the journal, the
    // previous-year ledger) every line before the period and the numbered lines within it.
    enum class YearTotals { AsMonthTotals, AllBeforeNumberedWithin };
    // The opening rows each rounded before the months before the period move them, or (the
    // journal) their sum moved and then rounded once.
    enum class OpeningRounding { EachRow, Once };

    MonthTotals monthTotals = MonthTotals::NumberedLines;
    Rounding rounding = Rounding::HalfEvenEachStep;
    MonthEndYear monthEndYear = MonthEndYear::Business;
    OpeningRow openingRow = OpeningRow::WhenNotZero;
    EmptyPeriod emptyPeriod = EmptyPeriod::ZeroTotalsAtBusinessDate;
    YearTotals yearTotals = YearTotals::AsMonthTotals;
    OpeningRounding openingRounding = OpeningRounding::EachRow;
    TotalRows totalRows = TotalRows::MonthsWithRows;

    // The cash and bank journal: month totals of every line, the opening always shown.
    static LedgerOptions journal()
    {
        return {MonthTotals::AllLines, Rounding::HalfEvenEachStep,          MonthEndYear::Business, OpeningRow::Always,
                EmptyPeriod::None,     YearTotals::AllBeforeNumberedWithin, OpeningRounding::Once};
    }
};

// Where a ledger's movements come from: the voucher lines, or the general-ledger postings of a
// first-level account (the general ledger: its opening from ZhongZClass, then ZhongZhang by
// months of the book year; dimension conditions, quantities and voucher flags do not apply).
enum class LedgerSource { VoucherLines, GeneralLedger };

struct LedgerQuery {
    LedgerSource source = LedgerSource::VoucherLines;
    QString accountCode; // trimmed
    AccountScopeKind scope = AccountScopeKind::WithSubAccounts;
    LedgerPeriod period;
    bool postedOnly = true;
    QVector<DimensionCondition> conditions; // at most three
    LedgerOptions options;
    QDate businessDate;   // names the book year and dates the rows of an empty period
    int openingMonth = 1; // the month whose CateQCSurplus rows are the opening (JianZhangM)
};

} // namespace qm::books
