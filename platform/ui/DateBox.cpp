#include "platform/ui/DateBox.h"

#include "platform/ui/CloseCommand.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace qm::ui {

namespace {

const QRegularExpression& dateForm()
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2})\\s*$"));
    return form;
}

// Counts the user's edits in progress.
class UserEdit {
public:
    explicit UserEdit(int& depth) : m_depth(depth) { ++m_depth; }
    ~UserEdit() { --m_depth; }
    UserEdit(const UserEdit&) = delete;
    UserEdit& operator=(const UserEdit&) = delete;

private:
    int& m_depth;
};

// The widget an event goes to: itself, or the one that holds an action or a shortcut.
const QWidget* widgetOf(const QObject* watched)
{
    for (const QObject* o = watched; o; o = o->parent())
        if (o->isWidgetType())
            return static_cast<const QWidget*>(o);
    return QApplication::focusWidget();
}

// Enter, and Alt with a letter or digit that no shortcut took (a window's own command keys).
bool isCommandKey(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return true;
    const bool letterOrDigit = (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
    return letterOrDigit && event.modifiers().testFlag(Qt::AltModifier);
}

const char* const kLetThrough = "qmLetThroughDateBox";

// A command that only discards or closes: one marked so, or the window's own close command.
bool leavesOnly(const QObject* command, const QObject* closeCommand)
{
    return command && (command == closeCommand || command->property(kLetThrough).toBool());
}

// The command a click on `widget` starts: the button itself, or a toolbar button's action.
const QObject* commandOf(const QWidget* widget)
{
    const auto* tool = qobject_cast<const QToolButton*>(widget);
    if (tool && tool->defaultAction())
        return tool->defaultAction();
    return widget;
}

} // namespace

void DateBox::letThrough(QObject& command)
{
    command.setProperty(kLetThrough, true);
}

QDateEdit* dateBox(QWidget* parent, const QString& name)
{
    auto* box = named(new DateBox(parent), name);
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return box;
}

DateBox::DateBox(QWidget* parent) : QDateEdit(parent)
{
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) { watchCommands(namesNoDay(text)); });
}

void DateBox::watchCommands(bool on)
{
    if (on == m_watching)
        return;
    m_watching = on;
    if (on)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool DateBox::startsCommand(const QObject* watched, const QEvent& event) const
{
    const QWidget* target = widgetOf(watched);
    bool command = false;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The box's own clicks (its sections, its calendar's arrow) edit it; any other may start a
        // command (labels and pictures too are clicked for commands).
        command = target != this && !isAncestorOf(target);
        break;
    case QEvent::Shortcut: command = true; break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: command = isCommandKey(static_cast<const QKeyEvent&>(event)); break;
    default: return false;
    }
    return command && target && isVisible() && isEnabled() && namesNoDay(text())
           && ui::commandWindow(target) == ui::commandWindow(this);
}

QAction* DateBox::actionOfKey(const QKeyEvent& event) const
{
    if (event.modifiers() != Qt::AltModifier)
        return nullptr;
    const QWidget& window = *ui::commandWindow(this);
    const QObject* closing = ownCloseCommand(window);
    const QKeySequence key(event.keyCombination());
    for (QAction* action : window.findChildren<QAction*>())
        if (leavesOnly(action, closing) && action->isVisible() && pressable(*action)
            && QKeySequence::mnemonic(action->text()) == key)
            return action;
    return nullptr;
}

bool DateBox::letsThrough(const QObject* watched, const QEvent& event) const
{
    const QObject* closing = ownCloseCommand(*ui::commandWindow(this));
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return leavesOnly(commandOf(widgetOf(watched)), closing);
    // A button's own key, or an action's shortcut.
    case QEvent::Shortcut: return leavesOnly(watched, closing);
    default: return false;
    }
}

// A command that started would read the date the box held before, the typed one silently given up:
// the refusal comes first, after the click or the key is done with, and the command never starts.
// One that only discards or closes starts: it reads nothing typed.
bool DateBox::eventFilter(QObject* watched, QEvent* event)
{
    if (!startsCommand(watched, *event))
        return QDateEdit::eventFilter(watched, event);
    if (letsThrough(watched, *event)) {
        // The press took the focus from the box, which would refuse that once the press is done.
        m_refusalDue = false;
        return QDateEdit::eventFilter(watched, event);
    }
    event->accept();
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        if (QAction* action = actionOfKey(static_cast<const QKeyEvent&>(*event))) {
            // Started once the key is done with, as a click on its button would start it.
            if (event->type() == QEvent::KeyPress)
                QTimer::singleShot(0, action, [action] {
                    if (action->isVisible() && pressable(*action))
                        action->trigger();
                });
            return true;
        }
    }
    // Some windows answer Enter when it is released (收据登记 moves on to its picker); a release
    // is no command of its own, and the one of the key that closed the refusal asks nothing again.
    if (event->type() == QEvent::KeyRelease)
        return true;
    m_dayDigits.clear();
    refuseLater();
    return true;
}

QSize DateBox::sizeHint() const
{
    // Qt's own hint measured the text without the room the calendar's drop-down arrow takes, and a
    // date ("2026-12-30") was cut at its first digit.
    ensurePolished();
    const QFontMetrics metrics(font());
    const int text = metrics.horizontalAdvance(QStringLiteral("8888-88-88")) + metrics.horizontalAdvance(u' ');
    const int arrow = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int frame = 2 * (style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth, nullptr, this) + 2);
    const QSize own = QDateEdit::sizeHint();
    return QSize(std::max(own.width(), text + arrow + frame), own.height());
}

QSize DateBox::minimumSizeHint() const
{
    return QSize(sizeHint().width(), QDateEdit::minimumSizeHint().height());
}

QString DateBox::refusal(const QString& typed)
{
    return QStringLiteral("日期 %1 不存在，请重新输入。").arg(typed.trimmed());
}

bool DateBox::namesNoDay(const QString& text)
{
    const QRegularExpressionMatch m = dateForm().match(text);
    if (!m.hasMatch())
        return false;
    const int month = m.captured(2).toInt();
    const int day = m.captured(3).toInt();
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && !QDate(m.captured(1).toInt(), month, day).isValid();
}

QValidator::State DateBox::validate(QString& input, int& pos) const
{
    // Not yet a date, and not to be made into another one (the box's own validation would take
    // 02-29 for 02-28): what is typed stands until it is finished.
    if (namesNoDay(input)) {
        if (m_typedNoDay.isEmpty())
            m_typedOver = dateTime();
        m_typedNoDay = input;
        return QValidator::Intermediate;
    }
    m_typedNoDay.clear();
    return QDateEdit::validate(input, pos);
}

QString DateBox::textFromDateTime(const QDateTime& dateTime) const
{
    if (m_userEdit > 0 && !m_typedNoDay.isEmpty() && dateTime == m_typedOver && lineEdit()->text() == m_typedNoDay)
        return m_typedNoDay;
    return QDateEdit::textFromDateTime(dateTime);
}

void DateBox::fixup(QString& input) const
{
    if (!namesNoDay(input))
        QDateEdit::fixup(input);
}

// Days are typed a digit at a time, and the box takes a first digit that no day of the month
// can follow ("3" in February) as the whole day: the two digits typed are put in the text here.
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
        m_textBefore = lineEdit()->text();
        m_dateBefore = date();
        return false;
    }
    const QString typed = std::exchange(m_dayDigits, QString()) + text;
    const QRegularExpressionMatch before = dateForm().match(m_textBefore);
    const QString whole = before.captured(1) + u'-' + before.captured(2) + u'-' + typed;
    if (!before.hasMatch() || !namesNoDay(whole))
        return false;
    // The first digit was taken for a whole day: the box goes back to its date, showing what
    // was typed.
    setDate(m_dateBefore);
    lineEdit()->setText(whole);
    lineEdit()->setCursorPosition(int(whole.size()));
    return true;
}

bool DateBox::stepSection(bool next)
{
    const int to = currentSectionIndex() + (next ? 1 : -1);
    if (to < 0 || to >= sectionCount())
        return false;
    // Selecting the section moves the cursor with a selection, which the box does not take for
    // a finished edit.
    setSelectedSection(sectionAt(to));
    return true;
}

// Tab and Shift+Tab leave the box at once, as they leave every other box (the date box of the
// toolkit walks its sections first); the sections are reached with the arrow keys and the
// separators.
bool DateBox::focusNextPrevChild(bool next)
{
    const UserEdit editing(m_userEdit);
    return QAbstractSpinBox::focusNextPrevChild(next);
}

void DateBox::mousePressEvent(QMouseEvent* event)
{
    const UserEdit editing(m_userEdit);
    QDateEdit::mousePressEvent(event);
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    const UserEdit editing(m_userEdit);
    const QString typed = event->text();
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    if (arrow && event->modifiers().testFlag(Qt::ControlModifier)) {
        // Ctrl and an arrow step to the next section, as Tab did; they stay in the box.
        event->accept();
        m_dayDigits.clear();
        stepSection(event->key() == Qt::Key_Right);
        return;
    }
    const bool printable = typed.size() == 1 && typed.at(0).isPrint();
    const bool digit = printable && typed.at(0).isDigit();
    if (printable && !digit && (std::exchange(m_movedOn, false) || (namesNoDay(text()) && stepSection(true)))) {
        // A separator moves on to the next section, as it does over a date; after a digit that
        // moved on already, it is the separator of the section just left.
        event->accept();
        return;
    }
    // A date typed over the whole text goes in section by section from the first: the box
    // would refuse the first digit as a whole text.
    if (digit && !text().isEmpty() && lineEdit()->selectedText() == text())
        setSelectedSection(sectionAt(0));
    const int section = currentSectionIndex();
    if (!typedNoDay(*event))
        QDateEdit::keyPressEvent(event);
    m_movedOn = digit && currentSectionIndex() != section;
}

// A press elsewhere gives its widget the focus before anyone hears of the press, and the window
// may hand the focus straight back (a frame of the work area does): the box coming back shows
// what was typed, not its date.
void DateBox::focusInEvent(QFocusEvent* event)
{
    const UserEdit editing(m_userEdit);
    QDateEdit::focusInEvent(event);
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    const UserEdit editing(m_userEdit);
    if (!namesNoDay(text())) {
        QDateEdit::focusOutEvent(event);
        return;
    }
    // The box's own handling would put its old date back: what was typed stays, to be put right.
    m_dayDigits.clear();
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        refuseLater();
}

void DateBox::keepTyped()
{
    // A focus that comes as from the mouse: any other makes the box show its date again.
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    lineEdit()->selectAll();
}

bool DateBox::taken()
{
    m_refusalDue = false;
    if (!namesNoDay(text()))
        return true;
    message(refusal(text()), Icon::Exclamation, Buttons::Ok, Answer::Ok, {}, window());
    keepTyped();
    return false;
}

bool DateBox::taken(QDateEdit& box)
{
    auto* own = dynamic_cast<DateBox*>(&box);
    return !own || own->taken();
}

void DateBox::refuseLater()
{
    // After the key or the focus change is done with, unless the window asked first, or the box
    // is no longer one to type in (a command that discards hid or disabled it).
    m_refusalDue = true;
    QTimer::singleShot(0, this, [this] {
        if (std::exchange(m_refusalDue, false) && isVisible() && isEnabled())
            taken();
    });
}

} // namespace qm::ui
