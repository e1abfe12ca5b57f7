/*
 * An event filter on the application hooks each line edit when it is polished; from then on the
 * user's edits are rewritten with blanks for tabs and line breaks. Text set by code passes
 * untouched, because textEdited reports user edits only.
 */
#include "platform/ui/OneLineTexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace qm::ui {

namespace {

const char* const kWatched = "qmOneLine";

void keepOnOneLine(QLineEdit& box, const QString& text)
{
    const QString line = OneLineTexts::oneLine(text);
    if (line == text)
        return;
    // The part before the cursor is converted by itself, since CR LF shrinks to one blank: in
    // "a\r\nb" a cursor at 3 moves to 2.
    const int cursor = int(OneLineTexts::oneLine(text.left(box.cursorPosition())).size());
    box.setText(line);
    box.setCursorPosition(cursor);
}

} // namespace

OneLineTexts::OneLineTexts()
{
    QCoreApplication::instance()->installEventFilter(this);
}

OneLineTexts::~OneLineTexts()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

QString OneLineTexts::oneLine(const QString& text)
{
    // CR LF stands first in the pattern, so that the pair gives one blank, not two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\t\r\n]"));
    return QString(text).replace(breaks, QStringLiteral(" "));
}

bool OneLineTexts::eventFilter(QObject* watched, QEvent* event)
{
    // Every box is polished once before it is first shown.
    if (event->type() == QEvent::Polish) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && !box->property(kWatched).toBool()) {
            box->setProperty(kWatched, true);
            connect(box, &QLineEdit::textEdited, this, [box](const QString& text) { keepOnOneLine(*box, text); });
        }
    }
    return false;
}

} // namespace qm::ui
