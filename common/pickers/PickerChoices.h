#pragma once

// What the shared pickers hand back, to the accounts' own windows and to the voucher sheet alike
// (the account picker's choice is the accounts' AccountChoice).

#include <QString>

namespace qm::common {

// An entry chosen in the generic item picker: columns 0, 1 and 2 of its row.
struct ItemChoice {
    QString number;
    QString name;
    QString third; // the account code of a bank account, the mnemonic of a partner...
};

// The quantity and unit price boxes of the quantity dialog as the user left them; the caller
// reads them as a quantity and an amount.
struct QuantityEntry {
    QString quantity;
    QString unitPrice;
};

} // namespace qm::common
