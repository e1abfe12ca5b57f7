#include "platform/ui/KeyedToolBar.h"

#include "platform/ui/HandlerGuard.h"

#include <QAction>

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
    setToolButtonStyle(pictures ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextOnly);
}

void KeyedToolBar::add(const ToolButton& b)
{
    if (!b.key) {
        addSeparator();
        return;
    }
    QAction* action = b.picture ? addAction(style()->standardIcon(*b.picture), QString::fromUtf16(b.caption))
                                : addAction(QString::fromUtf16(b.caption));
    action->setObjectName(QString::fromLatin1(b.key));
    if (b.tip)
        action->setToolTip(QString::fromUtf16(b.tip));
    connect(action, &QAction::triggered, this, [this, action] {
        runGuarded(window(), [&] { m_click(action->objectName()); });
    });
}

QAction* KeyedToolBar::button(const QString& key) const
{
    for (QAction* a : actions())
        if (!a->isSeparator() && a->objectName() == key)
            return a;
    return nullptr;
}

} // namespace qm::ui
