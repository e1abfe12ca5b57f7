#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QFocusEvent;
class QMdiSubWindow;
class QWidget;

namespace qm::ui {

// Runs a window's activation handler (its Form_Activate) each time the window becomes the active
// window of the program: as a window of its own, or as the active sub-window of the main window's
// MDI area. One activation runs the handler once, though both the window and its frame report it.
// Only another window of the program ends an activation, a modal one shown over the window among
// them, and the program hiding the window. Coming back from the window's own boxes (the handler's
// message, the boxes and dialogs its commands open) is none, nor from another program's window
// (the office's), nor a minimised program restored or a desktop switched back to: a handler that
// shows a message would otherwise show it again at every dismissal, and one that fills the window
// would replace what the user typed before the box.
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
    void inputGiven(const QObject& receiver);
    // Whether `modal` is one of the window's own boxes; a box met for the first time is when the
    // handler or the user's last input in the window, or in a box of its own, brought it up.
    bool ownBox(const QWidget& modal);
    // Whether `object` lies inside the window or one of its own boxes.
    bool inside(const QObject* object) const;
    // A modal window other than the window itself holds the program: the window is not active.
    bool blocked() const;

    QWidget& m_window;
    std::function<void()> m_handler;
    QMdiSubWindow* m_frame = nullptr;
    // From an activation until another window of the program becomes the active one; the window's
    // own boxes, and other programs' windows, leave it active.
    bool m_active = false;
    bool m_inHandler = false;
    // The user's last click, key or shortcut went into the window or into one of its own boxes.
    bool m_inputInside = false;
    // Hidden by the window system while active (the program minimised): the window it activates
    // on the way back, the main window or another sub-window, is no choice of the user's, until
    // the user works in another window.
    bool m_away = false;
    QList<QPointer<const QWidget>> m_ownBoxes;
};

// Whether a box lost or took the focus because the user moved it (a click, Tab, a shortcut), not
// because another window, a message box or a popup came up: a focus handler that shows a message
// reacts only to these, or the message's own coming and going would call it again.
bool isUserFocusChange(const QFocusEvent& event);

} // namespace qm::ui
