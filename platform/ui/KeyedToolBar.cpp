/*
 * Builds a toolbar from a table of entries and later finds its buttons, separators and drop-down
 * items by object name, which serves as the key. Clicks run through runGuarded into the window's
 * handler, or into the item handler for drop-down items. Lookups walk the current actions instead
 * of a stored map, so a renamed action is found under its new key at once.
 */
#include "platform/ui/KeyedToolBar.h"

#include "platform/ui/HandlerGuard.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace qm::ui {

KeyedToolBar::KeyedToolBar(QWidget* parent, const QString& name, std::span<const ToolButton> buttons, Handler click)
    : QToolBar(parent), m_click(std::move(click))
{
    setObjectName(name);
    bool pictures = false;
    for (const ToolButton& b : buttons) {
        add(b);
        pictures = pictures || b.picture.has_value();
    }
    // One entry with a picture is enough to choose the icon style for the whole bar.
    setToolButtonStyle(pictures ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextOnly);
}

void KeyedToolBar::add(const ToolButton& b)
{
    if (!b.key || !b.caption) {
        QAction* line = addSeparator();
        if (b.key)
            line->setObjectName(QString::fromLatin1(b.key));
        return;
    }
    QAction* action = b.picture ? addAction(style()->standardIcon(*b.picture), QString::fromUtf16(b.caption))
                                : addAction(QString::fromUtf16(b.caption));
    action->setObjectName(QString::fromLatin1(b.key));
    if (b.tip)
        action->setToolTip(QString::fromUtf16(b.tip));
    // The lambda holds the action, not the key from the table, so the name is read at the click.
    connect(action, &QAction::triggered, this, [this, action] { runGuarded(window(), [&] { m_click(action->objectName()); }); });
    if (!b.items.empty())
        addItems(action, b.items);
}

void KeyedToolBar::addItems(QAction* action, std::span<const ToolItem> items)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(action->objectName() + QStringLiteral("Menu"));
    for (const ToolItem& i : items) {
        QAction* entry = menu->addAction(QString::fromUtf16(i.caption));
        entry->setObjectName(QString::fromLatin1(i.key));
        connect(entry, &QAction::triggered, this, [this, action, entry] {
            runGuarded(window(), [&] {
                // Tested at the click, so setItemHandler may be called after construction; until
                // then item clicks do nothing.
                if (m_itemClick)
                    m_itemClick(action->objectName(), entry->objectName());
            });
        });
    }
    action->setMenu(menu);
    // The popup mode belongs to the tool button the bar made for the action, so the action must
    // already be in the bar.
    if (auto* tool = qobject_cast<QToolButton*>(widgetForAction(action)))
        tool->setPopupMode(QToolButton::MenuButtonPopup);
}

QAction* KeyedToolBar::button(const QString& key) const
{
    // Separators are passed over here, since one may carry a key too.
    for (QAction* a : actions())
        if (!a->isSeparator() && a->objectName() == key)
            return a;
    return nullptr;
}

QAction* KeyedToolBar::separatorAction(const QString& key) const
{
    for (QAction* a : actions())
        if (a->isSeparator() && a->objectName() == key)
            return a;
    return nullptr;
}

QAction* KeyedToolBar::item(const QString& buttonKey, const QString& itemKey) const
{
    const QAction* owner = button(buttonKey);
    if (!owner || !owner->menu())
        return nullptr;
    for (QAction* a : owner->menu()->actions())
        if (a->objectName() == itemKey)
            return a;
    return nullptr;
}

} // namespace qm::ui
