#include "platform/ui/DigitKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace qm::ui {

namespace {

class DigitFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            const bool typesSomething = !text.isEmpty() && text.at(0).isPrint();
            if (typesSomething && !(text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9'))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void acceptDigitsOnly(QLineEdit& box)
{
    box.installEventFilter(new DigitFilter(&box));
}

} // namespace qm::ui
