#pragma once

#include <QObject>

#include <functional>

class QFocusEvent;
class QMdiSubWindow;
class QWidget;

namespace qm::ui {

// Runs a window's activation handler (its Form_Activate) each time the window becomes the active
// window of the program: as a window of its own, or as the active sub-window of the main window's
// MDI area. One activation runs the handler once, though both the window and its frame report it.
// Only another window of the program ends an activation: coming back from a message box or dialog
// shown over the window, or from another program's window (the office's), is none. A handler
// that shows a message would otherwise show it again at every dismissal, and at every return from
// the office, though the message was shown over another window of the program.
class ActivationWatch : public QObject {
    Q_OBJECT
public:
    // The watch is the window's child and goes with it.
    static ActivationWatch* install(QWidget& window, std::function<void()> handler);
    ~ActivationWatch() override;
    ActivationWatch(const ActivationWatch&) = delete;
    ActivationWatch& operator=(const ActivationWatch&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ActivationWatch(QWidget& window, std::function<void()> handler);
    void activated();
    void watchFrame();
    void otherWindowActivated(const QWidget& other);

    QWidget& m_window;
    std::function<void()> m_handler;
    QMdiSubWindow* m_frame = nullptr;
    // From an activation until another window of the program becomes the active one; boxes and
    // dialogs shown over it, and other programs' windows, leave it active.
    bool m_active = false;
};

// Whether a box lost or took the focus because the user moved it (a click, Tab, a shortcut), not
// because another window, a message box or a popup came up: a focus handler that shows a message
// reacts only to these, or the message's own coming and going would call it again.
bool isUserFocusChange(const QFocusEvent& event);

} // namespace qm::ui
