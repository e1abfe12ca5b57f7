/*
 * Limits typing in a line edit through an event filter that swallows printable key presses outside
 * the permitted characters.
 */
#include "platform/ui/DigitKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>

#include <utility>

namespace qm::ui {

namespace {

class DigitFilter : public QObject {
public:
    DigitFilter(QObject* parent, QString others) : QObject(parent), m_others(std::move(others)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Backspace and Enter carry a control character and the arrows no text, so they still
            // reach the box.
            const bool typesSomething = !text.isEmpty() && text.at(0).isPrint();
            // A plain range, since isDigit() would also admit the digits of other scripts.
            const bool allowed =
                text.size() == 1 && ((text.at(0) >= u'0' && text.at(0) <= u'9') || m_others.contains(text.at(0)));
            if (typesSomething && !allowed)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_others;
};

} // namespace

void acceptDigitsOnly(QLineEdit& box)
{
    box.installEventFilter(new DigitFilter(&box, QString()));
}

void acceptDigitsAnd(QLineEdit& box, const QString& others)
{
    // The box owns the filter; a second call adds another, and a key must then pass both.
    box.installEventFilter(new DigitFilter(&box, others));
}

} // namespace qm::ui
