#pragma once

#include <QPointer>
#include <QWidget>

#include <concepts>
#include <exception>
#include <functional>
#include <utility>

namespace qm::ui {

// Shows a failure as the system shows unexpected errors: "错误: number - description" with the
// critical icon. Database, office and control failures bring their number; a number beyond what
// can be held is 6 "溢出"; anything else the unspecified-failure number and its own text.
void showFailure(const std::exception& failure, QWidget* parent = nullptr);

// Runs what the user's click or key asked for; a failure on the way is shown (showFailure) and
// the program goes on. False when the handler failed.
bool runGuarded(QWidget* parent, const std::function<void()>& handler);

// A handler to connect to a signal: it takes the signal's arguments (or fewer, as Qt allows) and
// runs guarded, so that no exception crosses Qt's signal-slot code, which Qt leaves undefined.
template <typename Handler>
auto guarded(QWidget* parent, Handler handler)
{
    return [ parent = QPointer<QWidget>(parent), handler = std::move(handler) ]<typename... Args>(
        Args && ... args) mutable requires std::invocable<Handler&, Args&&...>
    {
        runGuarded(parent, [&] { std::invoke(handler, std::forward<Args>(args)...); });
    };
}

// The same for a handler that is a member function of the window: ui::guarded(this, &Frm::cmdOK_Click).
template <typename Window, typename Owner, typename... Params>
requires std::derived_from<Window, Owner> && std::derived_from<Window, QWidget>
auto guarded(Window* window, void (Owner::*handler)(Params...))
{
    return guarded(window, [window, handler](Params... args) { (window->*handler)(std::forward<Params>(args)...); });
}

} // namespace qm::ui
