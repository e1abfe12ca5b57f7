#pragma once

#include <QStyle>
#include <QToolBar>

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

class QAction;

namespace qm::ui {

// One entry of a keyed toolbar, in toolbar order: a button with its key, caption, tooltip and
// picture, or a separator (an entry without a key, `separator`).
struct ToolButton {
    const char* key = nullptr;
    const char16_t* caption = nullptr;
    const char16_t* tip = nullptr;
    std::optional<QStyle::StandardPixmap> picture = std::nullopt;
};
inline constexpr ToolButton separator{};

// The toolbar of every window: buttons known by key, never by position. A button's key is its
// action's object name, which a window may change while it runs (the entry window's "add" becomes
// "add_sav"); a click reaches the window's one handler with the key the button carries then, run
// guarded (HandlerGuard). With pictures the captions stand under them.
class KeyedToolBar : public QToolBar {
    Q_OBJECT
public:
    using Handler = std::function<void(const QString& key)>;

    KeyedToolBar(QWidget* parent, const QString& name, std::span<const ToolButton> buttons, Handler click);
    KeyedToolBar(QWidget* parent, const QString& name, std::initializer_list<ToolButton> buttons, Handler click)
        : KeyedToolBar(parent, name, std::span<const ToolButton>(buttons.begin(), buttons.size()), std::move(click))
    {
    }

    // The button that carries `key` now; nullptr when none does.
    QAction* button(const QString& key) const;

private:
    void add(const ToolButton& button);

    Handler m_click;
};

} // namespace qm::ui
