#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

class QAction;
class QToolBar;
class QWidget;

namespace qm::accounts {

// A button of a toolbar: its key (the action's object name), caption and tooltip.
struct ToolButton {
    const char* key;
    const char16_t* caption;
    const char16_t* tip = nullptr;
    bool separatorAfter = false;
};

// Adds captioned buttons to `bar` in order, each action named by its key; `triggered` hears each
// click with the action and the key it was made with.
void addKeyedButtons(QToolBar& bar, std::initializer_list<ToolButton> buttons,
                     const std::function<void(QAction* action, const QString& key)>& triggered);

// A toolbar of captioned buttons whose clicks reach one handler with the button's key, as the
// windows' toolbars report them.
QToolBar* keyedToolBar(QWidget* parent, const QString& name, std::initializer_list<ToolButton> buttons,
                       const std::function<void(const QString& key)>& click);
QAction* toolButton(const QToolBar& bar, const QString& key);

} // namespace qm::accounts
