#include "platform/ui/AltCommandKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace qm::ui {

AltCommandKeys::AltCommandKeys()
{
    QCoreApplication::instance()->installEventFilter(this);
}

AltCommandKeys::~AltCommandKeys()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool AltCommandKeys::isCommandKey(const QKeyEvent& key)
{
    // AltGr comes without Alt, or as Ctrl+Alt; either types.
    const Qt::KeyboardModifiers held = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const QString text = key.text();
    return held == Qt::AltModifier && text.size() == 1 && text.at(0).isLetterOrNumber();
}

bool AltCommandKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // An open menu picks its item by the letter, Alt held or not.
    if (!isCommandKey(key) || qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched))
        return false;
    // The key goes on without its text, as far as it would have gone: each filter and handler on
    // the way sees it, and a box that is left with it has nothing to type.
    QKeyEvent bare(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(), key.nativeModifiers(),
                   QString(), key.isAutoRepeat(), key.count(), key.device());
    bare.setTimestamp(key.timestamp());
    QCoreApplication::sendEvent(watched, &bare);
    return true;
}

} // namespace qm::ui
