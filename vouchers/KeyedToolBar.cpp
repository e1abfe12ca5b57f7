/*
 * Builds a text-only toolbar from a table of keyed buttons and reports each click through one
 * signal, buttonClick, which carries the action; its object name is the key.
 */
#include "vouchers/KeyedToolBar.h"

#include <QAction>

namespace qm::vouchers {

KeyedToolBar::KeyedToolBar(QWidget* parent, std::initializer_list<KeyedButton> buttons)
    : QToolBar(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const KeyedButton& b : buttons) {
        QAction* action = addAction(QString::fromUtf16(b.caption));
        action->setObjectName(QString::fromLatin1(b.key));
        if (b.toolTip)
            action->setToolTip(QString::fromUtf16(b.toolTip));
        connect(action, &QAction::triggered, this, [this, action] { emit buttonClick(action); });
        if (b.separatorAfter)
            addSeparator();
    }
}

QAction* KeyedToolBar::button(const QString& key) const
{
    // Separators are actions too, so they are skipped; an unknown key gives null.
    for (QAction* a : actions())
        if (!a->isSeparator() && a->objectName() == key)
            return a;
    return nullptr;
}

} // namespace qm::vouchers
