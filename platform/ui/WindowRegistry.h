#pragma once

#include <QList>
#include <QMdiArea>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <set>
#include <type_traits>
#include <typeindex>
#include <vector>

class QMdiSubWindow;

namespace qm::ui {

// One default instance per window class, as the system's windows expect of each other: a window
// is created (loaded) the first time it is asked for and stays, with its public values, until it
// is unloaded, whether it is shown or hidden in between; the next request after an unload creates
// a fresh one. Working windows are shown as sub-windows of the main window's MDI area, dialogs and
// pickers as modal windows over the main window.
//
// Loading is the window's constructor followed, when the class has one, by its public Form_Load(),
// which runs once the window is registered (so Form_Load may already show, hide or unload it).
// Closing a window from the window system (its title bar) unloads it; closing it from
// code (close(), accept(), hide()) only hides it. An unloaded window is deleted later, once control
// returns to the event loop: a caller keeps using form<W>() rather than an old reference after a
// call that may have unloaded it.
class WindowRegistry : public QObject {
public:
    static WindowRegistry& instance();

    // The main window and its MDI area. The main window survives every unloadAll.
    void setMainWindow(QWidget* mainWindow, QMdiArea* area);
    QWidget* mainWindow() const { return m_main; }
    QMdiArea* mdiArea() const { return m_area; }

    template <class W>
    W& form();
    template <class W>
    W* loaded() const
    {
        return static_cast<W*>(find(typeid(W)));
    }

    void show(QWidget& window);
    // Shows the window modally and returns when it is hidden or unloaded: a dialog's result, else 0.
    int showModal(QWidget& window);
    void hide(QWidget& window);
    // Closes the window (its close handler may refuse, and so may the user when it holds unsaved
    // work: false) and unloads it. A dialog is hidden first: unloading it is not pressing Esc.
    bool unload(QWidget& window);
    template <class W>
    bool unload();
    // Unloads every window but the main window and the survivors, the latest loaded first; false
    // when one refused to close.
    bool unloadAll(const QList<const QWidget*>& survivors = {});
    template <class... Survivors>
    bool unloadAllBut();

    QList<QWidget*> loadedWindows() const;
    bool isLoaded(const QWidget& window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        std::type_index type;
        QPointer<QWidget> window;
    };

    WindowRegistry() = default;
    QWidget* find(std::type_index type) const;
    void add(std::type_index type, QWidget* window);
    void forget(const QWidget& window);
    void prune();
    bool isWorkingWindow(const QWidget& window) const;
    QMdiSubWindow* frameOf(const QWidget& window) const;
    void adoptDialog(QWidget& window);
    static void giveFocus(QWidget& window, QWidget* target);
    void keepBackgroundBehind(QMdiSubWindow* frame);

    std::vector<Entry> m_entries;
    QPointer<QWidget> m_main;
    QPointer<QMdiArea> m_area;
};

// A window of its own (a dialog, a picker, a window shown over the main window) opens at the size
// it gave itself, else at its layout's, and keeps it: the window system then offers it no resizing
// and draws no grip band under its bottom edge, as befits the fixed dialogs they are. show() and
// showModal() hold it; a dialog run by its own exec() calls it first. A window fixed by its own
// design is left as it is.
void holdOpeningSize(QWidget& window);

// Working windows that should rather be top-level windows (splash, tips) say so once, before they
// are shown: setMdiChild(*this, false).
void setMdiChild(QWidget& window, bool mdiChild);

// A window says while it holds typed work that is not saved (a record being added or edited);
// unloading it then asks the user before the work is thrown away, and a No keeps it loaded.
void setUnsavedWork(QWidget& window, bool unsaved);
bool hasUnsavedWork(const QWidget& window);

// A working window that stays behind the others (the navigation panel) says so once: new working
// windows are placed as if it were not there, and it never comes in front of them: when a window
// closes, the one in front of the others takes the activation.
void setBackgroundWindow(QWidget& window);
bool isBackgroundWindow(const QWidget& window);

template <class W>
W& WindowRegistry::form()
{
    static_assert(std::is_base_of_v<QWidget, W>, "a window is a QWidget");
    if (QWidget* existing = find(typeid(W)))
        return static_cast<W&>(*existing);
    auto* window = new W();
    add(typeid(W), window);
    if constexpr (requires(W & w) { w.Form_Load(); })
        window->Form_Load();
    return *window;
}

template <class W>
bool WindowRegistry::unload()
{
    W* window = loaded<W>();
    return window ? unload(*window) : true;
}

template <class... Survivors>
bool WindowRegistry::unloadAllBut()
{
    QList<const QWidget*> survivors;
    (
        [&] {
            if (const QWidget* w = loaded<Survivors>())
                survivors.append(w);
        }(),
        ...);
    return unloadAll(survivors);
}

// The registry's services by their everyday names: form<FrmCategory>(), show(w), unload<FrmX>().
template <class W>
W& form()
{
    return WindowRegistry::instance().form<W>();
}
template <class W>
bool isLoaded()
{
    return WindowRegistry::instance().loaded<W>() != nullptr;
}
template <class W>
bool unload()
{
    return WindowRegistry::instance().unload<W>();
}
inline void show(QWidget& window)
{
    WindowRegistry::instance().show(window);
}
inline int showModal(QWidget& window)
{
    return WindowRegistry::instance().showModal(window);
}
inline void hide(QWidget& window)
{
    WindowRegistry::instance().hide(window);
}
inline bool unload(QWidget& window)
{
    return WindowRegistry::instance().unload(window);
}

} // namespace qm::ui
