#pragma once

// The book-opening wizard's first step: the opening balances rolled up once more (kept even when
// the checks fail) and checked: debit balances equal credit balances over the first-level
// accounts, assets equal liabilities plus owners' equity, no cost or profit-and-loss balance;
// after January the last two once more on the balances at the start of the year.

#include "core/Money.h"

#include <QString>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::closing {

struct OpeningCheckOutcome {
    core::Money assets; // at the opening month
    core::Money liabilities;
    core::Money equity;
    // At the start of the year; none when the books open in January.
    std::optional<core::Money> yearAssets;
    std::optional<core::Money> yearLiabilities;
    std::optional<core::Money> yearEquity;
    bool equal = true; // the relation shown: that of the last comparison made
    QString findings;  // one line (ending in a line feed) per failed check, in order
    bool passed() const { return equal && findings.isEmpty(); }
};

class OpeningChecks {
public:
    explicit OpeningChecks(db::Connection& connection) : m_connection(connection) {}

    // `month` is the opening month, 0 when the period-control row does not exist.
    OpeningCheckOutcome run(int month);

    // "##0.00"
    static QString amountText(core::Money value) { return value.fixedText(); }

private:
    db::Connection& m_connection;
};

} // namespace qm::closing
