#include "platform/ui/WindowRegistry.h"

#include "platform/ui/CloseCommand.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace qm::ui {

namespace {

constexpr const char* kMdiChild = "mdiChild";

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

} // namespace

void setMdiChild(QWidget& window, bool mdiChild)
{
    window.setProperty(kMdiChild, mdiChild);
}

WindowRegistry& WindowRegistry::instance()
{
    static WindowRegistry* registry = new WindowRegistry();  // lives as long as the program
    return *registry;
}

void WindowRegistry::setMainWindow(QWidget* mainWindow, QMdiArea* area)
{
    m_main = mainWindow;
    m_area = area;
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
    return m_area && &window != m_main && !qobject_cast<const QDialog*>(&window) &&
           (!mdiChild.isValid() || mdiChild.toBool());
}

QMdiSubWindow* WindowRegistry::frameOf(const QWidget& window) const
{
    return qobject_cast<QMdiSubWindow*>(window.parentWidget());
}

void WindowRegistry::adoptDialog(QWidget& window)
{
    if (m_main && &window != m_main && !window.parentWidget())
        window.setParent(m_main, window.windowFlags() | (qobject_cast<QDialog*>(&window) ? Qt::Dialog : Qt::Window));
}

void WindowRegistry::show(QWidget& window)
{
    if (!isLoaded(window))
        return;
    if (isWorkingWindow(window)) {
        QMdiSubWindow* frame = frameOf(window);
        if (!frame) {
            frame = m_area->addSubWindow(&window);
            if (closeCommandRemoved(window))
                removeCloseCommand(*frame);
        }
        window.show();
        frame->show();
        m_area->setActiveSubWindow(frame);
        return;
    }
    adoptDialog(window);
    window.show();
    window.raise();
    window.activateWindow();
}

int WindowRegistry::showModal(QWidget& window)
{
    if (!isLoaded(window))
        return 0;
    adoptDialog(window);
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        return dialog->exec();
    window.setWindowModality(Qt::ApplicationModal);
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
                this, [this, target] { if (target) unload(*target); }, Qt::QueuedConnection);
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qm::ui
