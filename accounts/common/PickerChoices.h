#pragma once

// What the shared pickers hand back, to the accounts' own windows and to the voucher sheet alike.

#include <QString>

namespace qm::accounts {

// A detail account chosen in the account picker.
struct AccountChoice {
    QString code;
    QString name;        // for a partner sub-account, the partner's name
    QString text;        // the node's text: code, a blank and the name
    QString parentKey;   // "K" and the parent's code, or "K" and the class for a first-level account

    // The node's own key in the account tree.
    QString key() const { return u'K' + code; }
};

// An entry chosen in the generic item picker: columns 0, 1 and 2 of its row.
struct ItemChoice {
    QString number;
    QString name;
    QString third;       // the account code of a bank account, the mnemonic of a partner...
};

// The quantity and unit price boxes of the quantity dialog as the user left them; the caller
// reads them as a quantity and an amount.
struct QuantityEntry {
    QString quantity;
    QString unitPrice;
};

} // namespace qm::accounts
