#include "platform/ui/DateBox.h"

#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace qm::ui {

QDateEdit* dateBox(QWidget* parent, const QString& name)
{
    auto* box = named(new DateBox(parent), name);
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return box;
}

DateBox::DateBox(QWidget* parent) : QDateEdit(parent) {}

QString DateBox::refusal(const QString& typed)
{
    return QStringLiteral("日期 %1 不存在，请重新输入。").arg(typed.trimmed());
}

bool DateBox::namesNoDay(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    const int month = m.captured(2).toInt();
    const int day = m.captured(3).toInt();
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && !QDate(m.captured(1).toInt(), month, day).isValid();
}

QValidator::State DateBox::validate(QString& input, int& pos) const
{
    // Before the box's own validation, which would make the text into another date.
    if (m_typing && namesNoDay(input)) {
        m_refused = input;
        return QValidator::Invalid;
    }
    return QDateEdit::validate(input, pos);
}

// Days are typed a digit at a time, and the box takes a first digit that no day of the month
// can follow ("3" in February) as the whole day: the two digits typed are checked here.
bool DateBox::typedNoDay(const QKeyEvent& event)
{
    const QString text = event.text();
    const bool digit = text.size() == 1 && text.at(0).isDigit();
    if (!digit || currentSection() != DaySection) {
        m_dayDigits.clear();
        return false;
    }
    if (m_dayDigits.isEmpty()) {
        m_dayDigits = text;
        m_dateBefore = date();
        return false;
    }
    const QString typed = std::exchange(m_dayDigits, QString()) + text;
    const int day = typed.toInt();
    if (day < 1 || day > 31 || QDate(m_dateBefore.year(), m_dateBefore.month(), day).isValid())
        return false;
    m_refused = m_dateBefore.toString(QStringLiteral("yyyy-MM-")) + typed;
    setDate(m_dateBefore);
    setSelectedSection(DaySection);
    return true;
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    m_refused.clear();
    if (!typedNoDay(*event)) {
        m_typing = true;
        QDateEdit::keyPressEvent(event);
        m_typing = false;
    }
    if (m_refused.isEmpty())
        return;
    const QString refused = std::exchange(m_refused, QString());
    // After the key is done with: the box keeps the date it held.
    QTimer::singleShot(0, this, [self = QPointer<DateBox>(this), refused] {
        if (!self)
            return;
        message(refusal(refused), Icon::Exclamation, Buttons::Ok, Answer::Ok, {}, self->window());
        self->setFocus();
    });
}

} // namespace qm::ui
