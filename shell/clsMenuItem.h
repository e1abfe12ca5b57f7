#pragma once

#include <QString>

namespace qm::shell {

// One list-bar item as the menu-rights class reports it.
struct clsMenuItem {
    QString MenuItemID = QStringLiteral("0");
    QString MenuItem;     // the caption, also the right that permits the item
    bool MenuOpt = false; // the signed-in user may use the item
};

} // namespace qm::shell
