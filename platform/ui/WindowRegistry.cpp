#include "platform/ui/WindowRegistry.h"

#include "platform/ui/CloseCommand.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>
#include <optional>

namespace qm::ui {

namespace {

constexpr const char* kMdiChild = "mdiChild";
constexpr const char* kUnsavedWork = "unsavedWork";
constexpr const char* kBackground = "backgroundWindow";

bool userDiscards(QWidget& window)
{
    const QString question = window.windowTitle() + QStringLiteral(" 中有尚未保存的内容，确实要放弃吗？");
    return message(question, Icon::Question, Buttons::YesNo, Answer::No, {}, &window) == Answer::Yes;
}

// Runs a local event loop until a window that is not a QDialog is hidden or destroyed.
class ModalLoop : public QObject {
public:
    explicit ModalLoop(QWidget& window)
    {
        window.installEventFilter(this);
        connect(&window, &QObject::destroyed, &m_loop, &QEventLoop::quit);
    }
    void exec() { m_loop.exec(QEventLoop::DialogExec); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            m_loop.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop m_loop;
};

// The size a window gave itself, else its layout's; never less than its contents need.
QSize ownSize(const QWidget& window)
{
    const QSize own = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint();
    return own.expandedTo(window.sizeHint()).expandedTo(window.minimumSizeHint());
}

// Where the work area put a new frame, moved so that it lies wholly inside the area.
void keepInsideArea(const QMdiArea* area, QMdiSubWindow& frame)
{
    if (!area || !area->isVisible())
        return;
    const QSize room = area->viewport()->size();
    const QPoint place(std::clamp(frame.x(), 0, std::max(0, room.width() - frame.width())),
                       std::clamp(frame.y(), 0, std::max(0, room.height() - frame.height())));
    if (place != frame.pos())
        frame.move(place);
}

// A frame takes its window at the window's own size; Qt would size it by the layout's hint alone.
// In a work area that is up, the frame is cut to the area when larger.
void fitIntoArea(QMdiArea& area, QMdiSubWindow& frame, const QSize& own)
{
    const QWidget& window = *frame.widget();
    QSize decoration = frame.sizeHint() - window.sizeHint();
    if (!window.sizeHint().isValid() || decoration.width() < 0 || decoration.height() < 0) {
        const int border = frame.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &frame);
        decoration = QSize(2 * border, frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame) + border);
    }
    QSize size = own + decoration;
    if (area.isVisible())
        size = size.boundedTo(area.viewport()->size());
    frame.resize(size);
}

// Qt's own placement looks for the least covered room, so that a new window beside the background
// panel went to the far corner. New windows cascade from the top-left instead, one title bar down
// and across from each other, taking the first step that no other shown window holds.
QPoint cascadePlace(const QMdiArea& area, const QMdiSubWindow& frame)
{
    QList<QPoint> taken;
    for (const QMdiSubWindow* other : area.subWindowList())
        if (other != &frame && other->isVisible() && !(other->widget() && isBackgroundWindow(*other->widget())))
            taken.append(other->pos());
    const int step = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame);
    const QSize room = area.viewport()->size();
    const QPoint last(std::max(0, room.width() - frame.width()), std::max(0, room.height() - frame.height()));
    QPoint place(0, 0);
    for (int k = 1; taken.contains(place); ++k) {
        const QPoint next(std::min(k * step, last.x()), std::min(k * step, last.y()));
        if (next == place)
            break; // no room left to step into
        place = next;
    }
    return place;
}

// A window that set its own place keeps it; the others cascade. Either way the frame lies wholly
// inside the area. An area not yet up places its frames itself when it shows.
void placeInArea(const QMdiArea* area, QMdiSubWindow& frame, const std::optional<QPoint>& own)
{
    if (!area || !area->isVisible()) {
        if (own)
            frame.move(*own);
        return;
    }
    frame.move(own ? *own : cascadePlace(*area, frame));
    keepInsideArea(area, frame);
}

// Where the keyboard goes when a window opens or comes back: the control that had it last in the
// window, else the one that hears the window's command keys (its focus proxy: the sheet of an
// entry window). None when the window names neither: Qt's own choice, its first control, stands.
QWidget* focusTarget(QWidget& window)
{
    QWidget* last = window.focusWidget();
    if (last && last != &window && last->isEnabled() && last->isVisibleTo(&window))
        return last;
    return window.focusProxy() ? &window : nullptr;
}

bool holdsFocus(const QWidget& window)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == &window || window.isAncestorOf(focus));
}

// The first control of the window that takes the keyboard, in its tab order.
QWidget* firstFocusable(QWidget& window)
{
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        if (window.isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(&window) && (w->focusPolicy() & Qt::TabFocus))
            return w;
    return nullptr;
}

// Where a window of its own, shown over the main window, opens: over the work area, wholly inside
// it where it fits and from its top-left where it does not. The window system put it wherever it
// liked, over the list bar and past the screen's foot. A window that set its own place keeps it.
void placeOverWorkArea(QWidget& window, const QMdiArea* area)
{
    if (window.testAttribute(Qt::WA_Moved) || !area || !area->isVisible())
        return;
    const QRect room(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
    const QSize size = window.frameGeometry().size();
    window.move(room.x() + std::max(0, (room.width() - size.width()) / 2),
                room.y() + std::max(0, (room.height() - size.height()) / 2));
}

} // namespace

void holdOpeningSize(QWidget& window)
{
    if (window.minimumSize() == window.maximumSize())
        return;
    // The size Qt would open it with: its own, else the one adjustSize() gives a window.
    window.ensurePolished();
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    const QSize opening = window.size().expandedTo(window.minimumSizeHint());
    if (opening.isValid())
        window.setFixedSize(opening);
}

void setMdiChild(QWidget& window, bool mdiChild)
{
    window.setProperty(kMdiChild, mdiChild);
}

void setUnsavedWork(QWidget& window, bool unsaved)
{
    window.setProperty(kUnsavedWork, unsaved);
}

bool hasUnsavedWork(const QWidget& window)
{
    return window.property(kUnsavedWork).toBool();
}

void setBackgroundWindow(QWidget& window)
{
    window.setProperty(kBackground, true);
}

bool isBackgroundWindow(const QWidget& window)
{
    return window.property(kBackground).toBool();
}

WindowRegistry& WindowRegistry::instance()
{
    static WindowRegistry* registry = new WindowRegistry(); // lives as long as the program
    return *registry;
}

void WindowRegistry::setMainWindow(QWidget* mainWindow, QMdiArea* area)
{
    if (m_area)
        disconnect(m_area, nullptr, this, nullptr);
    m_main = mainWindow;
    m_area = area;
    if (area)
        connect(area, &QMdiArea::subWindowActivated, this, &WindowRegistry::keepBackgroundBehind);
}

// When a window closes, the area hands the activation on in the order the windows were made, so
// that the background panel, made first, came in front of the windows still open and took the
// user's next click. It goes back behind them at once, and the window in front of the others
// takes the activation.
void WindowRegistry::keepBackgroundBehind(QMdiSubWindow* frame)
{
    if (!frame || !frame->widget() || !isBackgroundWindow(*frame->widget()))
        return;
    frame->lower();
    QMetaObject::invokeMethod(
        this,
        [area = QPointer<QMdiArea>(m_area), frame = QPointer<QMdiSubWindow>(frame)] {
            if (!area || !frame || area->activeSubWindow() != frame)
                return;
            const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
            for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
                QMdiSubWindow* other = *it;
                if (other != frame && other->isVisible() && !other->isMinimized() && other->widget()
                    && !isBackgroundWindow(*other->widget())) {
                    area->setActiveSubWindow(other);
                    return;
                }
            }
        },
        Qt::QueuedConnection);
}

QWidget* WindowRegistry::find(std::type_index type) const
{
    for (const Entry& e : m_entries)
        if (e.type == type && e.window)
            return e.window;
    return nullptr;
}

void WindowRegistry::add(std::type_index type, QWidget* window)
{
    prune();
    m_entries.push_back({type, window});
    window->installEventFilter(this);
}

void WindowRegistry::forget(const QWidget& window)
{
    std::erase_if(m_entries, [&window](const Entry& e) { return e.window == &window; });
}

void WindowRegistry::prune()
{
    std::erase_if(m_entries, [](const Entry& e) { return e.window.isNull(); });
}

bool WindowRegistry::isLoaded(const QWidget& window) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&window](const Entry& e) { return e.window == &window; });
}

QList<QWidget*> WindowRegistry::loadedWindows() const
{
    QList<QWidget*> windows;
    for (const Entry& e : m_entries)
        if (e.window)
            windows.append(e.window);
    return windows;
}

bool WindowRegistry::isWorkingWindow(const QWidget& window) const
{
    const QVariant mdiChild = window.property(kMdiChild);
    return m_area && &window != m_main && !qobject_cast<const QDialog*>(&window) && (!mdiChild.isValid() || mdiChild.toBool());
}

QMdiSubWindow* WindowRegistry::frameOf(const QWidget& window) const
{
    return qobject_cast<QMdiSubWindow*>(window.parentWidget());
}

void WindowRegistry::adoptDialog(QWidget& window)
{
    if (m_main && &window != m_main && !window.parentWidget())
        window.setParent(m_main, window.windowFlags() | (qobject_cast<QDialog*>(&window) ? Qt::Dialog : Qt::Window));
    holdOpeningSize(window);
}

void WindowRegistry::show(QWidget& window)
{
    if (!isLoaded(window))
        return;
    if (isWorkingWindow(window)) {
        QMdiSubWindow* frame = frameOf(window);
        if (!frame) {
            const QSize own = ownSize(window);
            const std::optional<QPoint> ownPlace =
                window.testAttribute(Qt::WA_Moved) ? std::optional(window.pos()) : std::nullopt;
            frame = m_area->addSubWindow(&window);
            if (closeCommandRemoved(window))
                removeCloseCommand(*frame);
            fitIntoArea(*m_area, *frame, own);
            placeInArea(m_area, *frame, ownPlace);
        }
        const bool placed = frame->isVisible();
        QWidget* target = holdsFocus(window) ? nullptr : focusTarget(window);
        window.show();
        frame->show();
        if (!placed)
            keepInsideArea(m_area, *frame);
        m_area->setActiveSubWindow(frame);
        giveFocus(window, target);
        return;
    }
    adoptDialog(window);
    QWidget* target = holdsFocus(window) ? nullptr : focusTarget(window);
    window.show();
    window.raise();
    window.activateWindow();
    giveFocus(window, target);
}

// Showing a window activates it, and its keys work at once, however it was opened: a list bar,
// a toolbar, a menu or another window kept the focus, and the window's command keys (Alt+A,
// Alt+X) went nowhere until the user clicked into it.
void WindowRegistry::giveFocus(QWidget& window, QWidget* target)
{
    if (!target && holdsFocus(window))
        return;
    if (!target)
        target = focusTarget(window);
    if (!target)
        target = firstFocusable(window);
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

int WindowRegistry::showModal(QWidget& window)
{
    if (!isLoaded(window))
        return 0;
    adoptDialog(window);
    // A window that names the control of its command keys opens with the focus there; the others
    // take the first control Qt gives them (a dialog's default button among them).
    if (QWidget* target = focusTarget(window))
        target->setFocus(Qt::OtherFocusReason);
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        return dialog->exec();
    window.setWindowModality(Qt::ApplicationModal);
    placeOverWorkArea(window, m_area);
    ModalLoop loop(window);
    window.show();
    loop.exec();
    return 0;
}

void WindowRegistry::hide(QWidget& window)
{
    if (QMdiSubWindow* frame = frameOf(window))
        frame->hide();
    window.hide();
}

bool WindowRegistry::unload(QWidget& window)
{
    if (hasUnsavedWork(window) && !userDiscards(window))
        return false;
    // An unload is no cancel: a shown dialog would take the close for one and run its reject(),
    // which the system's dialogs keep for Esc (many refuse it). Hidden, it closes without.
    if (auto* dialog = qobject_cast<QDialog*>(&window); dialog && dialog->isVisible())
        dialog->hide();
    if (!window.close())
        return false;
    forget(window);
    QWidget* doomed = frameOf(window) ? static_cast<QWidget*>(frameOf(window)) : &window;
    doomed->hide();
    doomed->deleteLater();
    return true;
}

bool WindowRegistry::unloadAll(const QList<const QWidget*>& survivors)
{
    prune();
    bool all = true;
    const QList<QWidget*> windows = loadedWindows();
    // Unsaved work is asked about before anything goes: a No leaves every window as it was.
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget* w = *it;
        if (w == m_main || survivors.contains(w) || !hasUnsavedWork(*w))
            continue;
        if (!userDiscards(*w))
            return false;
        setUnsavedWork(*w, false);
    }
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget* w = *it;
        if (w != m_main && !survivors.contains(w) && isLoaded(*w))
            all = unload(*w) && all;
    }
    return all;
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event)
{
    // A close from the window system is an unload; one from code (or a refused one) is not.
    if (event->type() == QEvent::Close && event->spontaneous()) {
        auto* window = qobject_cast<QWidget*>(watched);
        event->ignore();
        if (window && !closeCommandRemoved(*window)) {
            QPointer<QWidget> target(window);
            QMetaObject::invokeMethod(
                this,
                [this, target] {
                    if (target)
                        unload(*target);
                },
                Qt::QueuedConnection);
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qm::ui
