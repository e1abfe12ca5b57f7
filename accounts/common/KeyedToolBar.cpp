/*
 * Builds text toolbars whose actions carry their key as object name, which is how toolButton finds
 * them again. keyedToolBar adds the error guard around the click handler; addKeyedButtons alone
 * leaves that to its caller.
 */
#include "accounts/common/KeyedToolBar.h"

#include "accounts/common/HandlerGuard.h"

#include <QAction>
#include <QToolBar>

namespace qm::accounts {

void addKeyedButtons(QToolBar& bar, std::initializer_list<ToolButton> buttons,
                     const std::function<void(QAction* action, const QString& key)>& triggered)
{
    for (const ToolButton& b : buttons) {
        const QString key = QString::fromLatin1(b.key);
        QAction* action = bar.addAction(QString::fromUtf16(b.caption));
        action->setObjectName(key);
        if (b.tip)
            action->setToolTip(QString::fromUtf16(b.tip));
        // Captures copies of the handler and the key, because the click comes long after the
        // button list and the caller's function object may be gone.
        QObject::connect(action, &QAction::triggered, &bar, [triggered, action, key] { triggered(action, key); });
        if (b.separatorAfter)
            bar.addSeparator();
    }
}

QToolBar* keyedToolBar(QWidget* parent, const QString& name, std::initializer_list<ToolButton> buttons,
                       const std::function<void(const QString& key)>& click)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addKeyedButtons(*bar, buttons, [click](QAction*, const QString& key) { runHandler([&] { click(key); }); });
    return bar;
}

QAction* toolButton(const QToolBar& bar, const QString& key)
{
    // Finds the action because addAction made it a child of the bar; an unknown key gives nullptr.
    return bar.findChild<QAction*>(key);
}

} // namespace qm::accounts
