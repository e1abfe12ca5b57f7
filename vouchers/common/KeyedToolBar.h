#pragma once

#include "accounts/common/KeyedToolBar.h"

#include <QToolBar>

#include <initializer_list>

class QAction;

namespace qm::vouchers {

// One button of a keyed toolbar, in toolbar order.
using KeyedButton = accounts::ToolButton;

// The toolbar of the voucher windows: buttons found and dispatched by key (a button's key is its
// objectName, which a window may change while it runs).
class KeyedToolBar : public QToolBar {
    Q_OBJECT
public:
    KeyedToolBar(QWidget* parent, std::initializer_list<KeyedButton> buttons);

    // The button that carries `key` now; nullptr when none does.
    QAction* button(const QString& key) const;

signals:
    void buttonClick(QAction* button);
};

} // namespace qm::vouchers
