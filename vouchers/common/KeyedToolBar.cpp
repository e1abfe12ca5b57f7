/*
 * Builds a text-only toolbar from a list of keyed buttons and passes each press on as buttonClick.
 */
#include "vouchers/common/KeyedToolBar.h"

#include <QAction>

namespace qm::vouchers {

KeyedToolBar::KeyedToolBar(QWidget* parent, std::initializer_list<KeyedButton> buttons)
    : QToolBar(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    accounts::addKeyedButtons(*this, buttons, [this](QAction* action, const QString&) { emit buttonClick(action); });
}

QAction* KeyedToolBar::button(const QString& key) const
{
    // Separators are actions too and are skipped; if two buttons share a key, the first wins.
    for (QAction* a : actions())
        if (!a->isSeparator() && a->objectName() == key)
            return a;
    return nullptr;
}

} // namespace qm::vouchers
