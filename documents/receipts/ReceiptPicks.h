#pragma once

// The picks the receipt and refund windows share beside their boxes: an account of the chart, the
// cash-flow item an account asks for, and a summary text.

#include <QString>

#include <optional>

namespace qm::documents {

struct CashFlowItem {
    int id = 0;
    QString name;
};

namespace receipt_picks {

// The code of the account chosen in the chart; none when the picker closes without a choice.
std::optional<QString> account();
// Whether the account `code` asks for a cash-flow item; none when the chart has no such account.
std::optional<bool> asksCashFlow(const QString& code);
// The cash-flow item chosen; none when the list closes without a choice.
std::optional<CashFlowItem> cashFlowItem();
// The summary text chosen; the list stays loaded from one pick to the next, with its rows and
// current row.
std::optional<QString> summary();

} // namespace receipt_picks

} // namespace qm::documents
