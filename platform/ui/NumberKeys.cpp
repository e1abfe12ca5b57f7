/*
 * Judges a key press by its modifiers and the first character of its text, and words the hint
 * shown under a box.
 */
#include "platform/ui/NumberKeys.h"

#include <QKeyEvent>
#include <QString>
#include <QToolTip>
#include <QWidget>

namespace qm::ui {

bool numberBoxTakes(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return true;
    const QString text = event.text();
    // Backspace carries a control character as its text, so the test for empty text alone would
    // not let it through.
    if (text.isEmpty() || !text.at(0).isPrint())
        return true;
    const QChar c = text.at(0);
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
}

void sayNumbersOnly(QWidget& box, const QString& field)
{
    QString name = field;
    name.remove(u' ').remove(u':').remove(u'：');
    QToolTip::showText(box.mapToGlobal(QPoint(0, box.height())), name + QStringLiteral("只能输入数字、小数点和负号。"), &box);
}

} // namespace qm::ui
