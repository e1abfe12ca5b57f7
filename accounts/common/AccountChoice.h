#pragma once

#include <QString>

namespace qm::accounts {

// A detail account chosen in the account picker.
struct AccountChoice {
    QString code;
    QString name;      // for a partner sub-account, the partner's name
    QString text;      // the node's text: code, a blank and the name
    QString parentKey; // "K" and the parent's code, or "K" and the class for a first-level account

    // The node's own key in the account tree.
    QString key() const { return u'K' + code; }
};

} // namespace qm::accounts
