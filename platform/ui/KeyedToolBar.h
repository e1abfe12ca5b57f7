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

// An item of a button's drop-down list, with its key and caption.
struct ToolItem {
    const char* key = nullptr;
    const char16_t* caption = nullptr;
};

// One entry of a keyed toolbar, in toolbar order: a button with its key, caption, tooltip and
// picture, or a separator (an entry without a key, `separator`, or with a key and no caption,
// which the window may hide by its key: `{"SepCE"}`). A button with items is a
// drop-down button: a click on it runs its own command, its arrow opens the items.
struct ToolButton {
    const char* key = nullptr;
    const char16_t* caption = nullptr;
    const char16_t* tip = nullptr;
    std::optional<QStyle::StandardPixmap> picture = std::nullopt;
    std::span<const ToolItem> items = {};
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
    // A drop-down item's click: the button's key and the item's key.
    using ItemHandler = std::function<void(const QString& buttonKey, const QString& itemKey)>;

    KeyedToolBar(QWidget* parent, const QString& name, std::span<const ToolButton> buttons, Handler click);
    KeyedToolBar(QWidget* parent, const QString& name, std::initializer_list<ToolButton> buttons, Handler click)
        : KeyedToolBar(parent, name, std::span<const ToolButton>(buttons.begin(), buttons.size()), std::move(click))
    {
    }

    // The button that carries `key` now; nullptr when none does.
    QAction* button(const QString& key) const;
    // The separator named `key`; nullptr when there is none.
    QAction* separatorAction(const QString& key) const;
    // The drop-down item `itemKey` of that button; nullptr when it has none such.
    QAction* item(const QString& buttonKey, const QString& itemKey) const;
    // Where the drop-down items' clicks go, run guarded like the buttons'.
    void setItemHandler(ItemHandler click) { m_itemClick = std::move(click); }

private:
    void add(const ToolButton& button);
    void addItems(QAction* action, std::span<const ToolItem> items);

    Handler m_click;
    ItemHandler m_itemClick;
};

} // namespace qm::ui
