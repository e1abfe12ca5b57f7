/*
 * Watches a line edit for the moment the user leaves it and refuses a text that does not parse as
 * an amount. The event filter only decides and schedules; the message, the refocusing and the
 * selection happen later in refuse(). m_refusing spans both steps, so focus changes in between
 * start no second refusal.
 */
#include "common/widgets/AmountBox.h"

#include "platform/ui/ActivationWatch.h"
#include "platform/ui/Messages.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace qm::common {

AmountBox::AmountBox(QLineEdit& box) : QObject(&box), m_box(&box)
{
    box.installEventFilter(this);
}

// Calling this again for the same box is harmless: the existing watcher is found among its direct
// children, so a box never gets two filters and two messages.
void AmountBox::watch(QLineEdit& box)
{
    if (!box.findChild<AmountBox*>(QString(), Qt::FindDirectChildrenOnly))
        new AmountBox(box);
}

std::optional<core::Money> AmountBox::amountOf(const QString& text, core::HalfRounding half)
{
    return core::Money::parse(QString(text).remove(u','), half);
}

QString AmountBox::refusal(const QString& text)
{
    return QStringLiteral("金额不是有效数值或超出范围：%1").arg(text.trimmed());
}

// Returns false on every path, so the box still handles its own focus loss.
bool AmountBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box.data() || event->type() != QEvent::FocusOut || m_refusing)
        return false;
    if (!ui::isUserFocusChange(*static_cast<QFocusEvent*>(event)))
        return false;
    const auto* box = static_cast<const QLineEdit*>(watched);
    const QString text = box->text().trimmed();
    if (box->isReadOnly() || text.isEmpty() || amountOf(text))
        return false;
    m_refusing = true;
    // The zero timer lets the current focus change finish before a message box opens its own event
    // loop.
    QTimer::singleShot(0, this, &AmountBox::refuse);
    return false;
}

void AmountBox::refuse()
{
    // The watcher is the box's child: while it runs the box is there, but the message's own event
    // loop may see both go.
    const QPointer<AmountBox> self(this);
    QLineEdit* box = m_box.data();
    if (box == nullptr || !box->isVisible()) {
        m_refusing = false;
        return;
    }
    ui::message(refusal(box->text()), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, box->window());
    if (self.isNull())
        return;
    if (box->isVisible()) {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    }
    // Cleared last, so focus events raised by the message or by setFocus are still ignored.
    m_refusing = false;
}

} // namespace qm::common
