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

// The box's text with each section as far as it is typed.
const QRegularExpression& typedForm()
{
    static const QRegularExpression form(QStringLiteral("^(\\d{0,4})-(\\d{0,2})-(\\d{0,2})$"));
    return form;
}

enum TypedSection { Year, Month, Day };
constexpr int kSections = 3;
constexpr int kWidth[kSections] = {4, 2, 2};
constexpr int kMost[kSections] = {9999, 12, 31};

// Whether `digits` can begin or be a number of the section: a month of 13 or a day of 00 is never
// typed, a day its month lacks is (the month may be typed after it).
bool possible(int section, const QString& digits)
{
    if (digits.size() > kWidth[section])
        return false;
    if (section == Year || digits.size() < kWidth[section])
        return true;
    const int n = digits.toInt();
    return n >= 1 && n <= kMost[section];
}

// Whether no further digit can follow: a whole year, two digits, or a first digit above the
// tens of the section's highest number (a month of 2 to 9, a day of 4 to 9).
bool complete(int section, const QString& digits)
{
    if (digits.size() == kWidth[section])
        return true;
    return section != Year && digits.size() == 1 && digits.at(0).digitValue() > kMost[section] / 10;
}

// A separator between sections, whichever the user types.
bool isSeparator(QChar c)
{
    return c == u'-' || c == u'/' || c == u'.' || c == u' ';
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
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) { watchCommands(heldAsTyped(text)); });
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
    return command && target && isVisible() && isEnabled() && ui::commandWindow(target) == ui::commandWindow(this);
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
    // A month or a day typed with one digit is typed: the command reads the date.
    settleTyped();
    if (!heldAsTyped(text()))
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
    m_typing = {};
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

std::optional<DateBox::Sections> DateBox::Sections::of(const QString& text)
{
    const QRegularExpressionMatch m = typedForm().match(text);
    if (!m.hasMatch())
        return std::nullopt;
    Sections sections;
    for (int i = 0; i < kSections; ++i) {
        sections.digits[i] = m.captured(i + 1);
        sections.start[i] = int(m.capturedStart(i + 1));
    }
    return sections;
}

int DateBox::Sections::at(int position) const
{
    // A position at a section's end is in it; the one after a separator begins the next.
    int section = Year;
    while (section < Day && position > start[section] + digits[section].size())
        ++section;
    return section;
}

QString DateBox::Sections::text() const
{
    return digits[Year] + u'-' + digits[Month] + u'-' + digits[Day];
}

bool DateBox::isDate(const QString& text) const
{
    const std::optional<Sections> sections = Sections::of(text);
    if (!sections)
        return false;
    for (int i = 0; i < kSections; ++i)
        if (sections->digits[i].size() != kWidth[i])
            return false;
    const QDate date(sections->digits[Year].toInt(), sections->digits[Month].toInt(), sections->digits[Day].toInt());
    return date.isValid() && date >= minimumDate() && date <= maximumDate();
}

bool DateBox::heldAsTyped(const QString& text) const
{
    return Sections::of(text) && !isDate(text);
}

QValidator::State DateBox::validate(QString& input, int& pos) const
{
    // Not yet a date, and not to be made into another one (the box's own validation would take
    // 02-29 for 02-28): what is typed stands until it is finished.
    if (heldAsTyped(input)) {
        if (m_typed.isEmpty())
            m_typedOver = dateTime();
        m_typed = input;
        return QValidator::Intermediate;
    }
    m_typed.clear();
    return QDateEdit::validate(input, pos);
}

QString DateBox::textFromDateTime(const QDateTime& dateTime) const
{
    if (m_userEdit > 0 && !m_typed.isEmpty() && dateTime == m_typedOver && lineEdit()->text() == m_typed)
        return m_typed;
    return QDateEdit::textFromDateTime(dateTime);
}

void DateBox::fixup(QString& input) const
{
    if (!heldAsTyped(input))
        QDateEdit::fixup(input);
}

bool DateBox::continues(const Typing& typing) const
{
    const QLineEdit& edit = *lineEdit();
    return typing.section >= 0 && !edit.hasSelectedText() && edit.text() == typing.text && edit.cursorPosition() == typing.cursor;
}

int DateBox::sectionOfKey(const Sections& sections, int whole) const
{
    const QLineEdit& edit = *lineEdit();
    if (continues(m_typing))
        return m_typing.section;
    if (edit.hasSelectedText())
        return edit.selectedText() == edit.text() ? whole : sections.at(edit.selectionStart());
    return sections.at(edit.cursorPosition());
}

void DateBox::showSections(const Sections& sections, int section, bool select)
{
    QLineEdit& edit = *lineEdit();
    // The text goes through the box's own reading: a whole date becomes its date.
    if (sections.text() != edit.text())
        edit.setText(sections.text());
    const std::optional<Sections> shown = Sections::of(edit.text());
    if (!shown)
        return;
    const int start = shown->start[section];
    const int length = int(shown->digits[section].size());
    // Selected as the box selects a section, the cursor at its start.
    if (select && length > 0)
        edit.setSelection(start + length, -length);
    else
        edit.setCursorPosition(start + length);
}

// Digits go into a section as a whole: the first replaces what the section held, the next follow
// it until the section is complete, and the section after it is then selected (the day stays
// selected, to be typed over again).
void DateBox::typeDigit(const Sections& sections, QChar digit)
{
    const int section = sectionOfKey(sections, Year);
    const QString digits = (continues(m_typing) ? m_typing.digits : QString()) + digit;
    if (!possible(section, digits))
        return;
    Sections typed = sections;
    m_typing = {};
    if (complete(section, digits)) {
        typed.digits[section] = digits.rightJustified(kWidth[section], u'0');
        showSections(typed, std::min(section + 1, int(Day)), true);
        m_movedOn = section != Day;
        return;
    }
    typed.digits[section] = digits;
    showSections(typed, section, false);
    m_typing = {section, digits, lineEdit()->text(), lineEdit()->cursorPosition()};
}

// A separator ends the section being typed, as a digit that completes it does.
void DateBox::moveOn(const Sections& sections)
{
    const int section = sectionOfKey(sections, Year);
    Sections typed = sections;
    if (section != Year && typed.digits[section].size() == 1)
        typed.digits[section] = typed.digits[section].rightJustified(kWidth[section], u'0');
    m_typing = {};
    showSections(typed, std::min(section + 1, int(Day)), true);
}

// Backspace and Delete take out what is selected, or the digit before or after the cursor; the
// section is then typed on from there.
void DateBox::erase(const Sections& sections, bool backward)
{
    const QLineEdit& edit = *lineEdit();
    Sections typed = sections;
    int section = Year;
    int offset = 0;
    if (edit.hasSelectedText()) {
        const int from = edit.selectionStart();
        const int to = from + int(edit.selectedText().size());
        section = sections.at(from);
        for (int i = Year; i <= Day; ++i) {
            const int start = sections.start[i];
            const int end = start + int(sections.digits[i].size());
            if (start < to && end > from)
                typed.digits[i].remove(std::max(from, start) - start, std::min(to, end) - std::max(from, start));
        }
        offset = std::max(from - sections.start[section], 0);
    } else {
        const QString text = edit.text();
        int at = edit.cursorPosition() - (backward ? 1 : 0);
        while (at >= 0 && at < text.size() && !text.at(at).isDigit())
            at += backward ? -1 : 1;
        if (at < 0 || at >= text.size())
            return;
        section = sections.at(at);
        offset = at - sections.start[section];
        typed.digits[section].remove(offset, 1);
    }
    m_typing = {};
    showSections(typed, section, false);
    const std::optional<Sections> shown = Sections::of(lineEdit()->text());
    if (!shown)
        return;
    lineEdit()->setCursorPosition(shown->start[section] + offset);
    if (offset == shown->digits[section].size())
        m_typing = {section, shown->digits[section], lineEdit()->text(), lineEdit()->cursorPosition()};
}

void DateBox::settleTyped()
{
    const std::optional<Sections> sections = Sections::of(text());
    if (!sections || !heldAsTyped(text()))
        return;
    Sections typed = *sections;
    for (int i : {Month, Day})
        if (typed.digits[i].size() == 1)
            typed.digits[i] = typed.digits[i].rightJustified(kWidth[i], u'0');
    m_typing = {};
    if (typed.text() != text()) {
        const UserEdit editing(m_userEdit);
        const int cursor = lineEdit()->cursorPosition();
        lineEdit()->setText(typed.text());
        lineEdit()->setCursorPosition(std::min(cursor, int(lineEdit()->text().size())));
    }
}

// A text that is no date steps the section's number as typed, without making it another date:
// the 31st of February steps down to the 28th, its month up to March. The text selected whole
// steps its day. A date steps as the box's own.
void DateBox::stepBy(int steps)
{
    const UserEdit editing(m_userEdit);
    const std::optional<Sections> sections = Sections::of(text());
    if (!sections || !heldAsTyped(text())) {
        QDateEdit::stepBy(steps);
        return;
    }
    const int section = sectionOfKey(*sections, Day);
    if (sections->digits[section].isEmpty())
        return;
    Sections typed = *sections;
    const int n = std::clamp(typed.digits[section].toInt() + steps, 1, kMost[section]);
    typed.digits[section] = QString::number(n).rightJustified(kWidth[section], u'0');
    m_typing = {};
    showSections(typed, section, true);
}

QAbstractSpinBox::StepEnabled DateBox::stepEnabled() const
{
    if (heldAsTyped(text()))
        return StepUpEnabled | StepDownEnabled;
    return QDateEdit::stepEnabled();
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
    const bool movedOn = std::exchange(m_movedOn, false);
    const std::optional<Sections> sections = Sections::of(text());
    if (!sections) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const QChar c = typed.size() == 1 ? typed.at(0) : QChar();
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && modifiers == Qt::ControlModifier) {
        // Ctrl and an arrow step to the next section, as Tab did; they stay in the box.
        event->accept();
        m_typing = {};
        const int section = sectionOfKey(*sections, Year) + (key == Qt::Key_Right ? 1 : -1);
        showSections(*sections, std::clamp(section, int(Year), int(Day)), true);
        return;
    }
    if (modifiers != Qt::NoModifier) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (c >= u'0' && c <= u'9') {
        event->accept();
        typeDigit(*sections, c);
        return;
    }
    if (isSeparator(c)) {
        // After a digit that moved on already, it is the separator of the section just left.
        event->accept();
        if (!movedOn)
            moveOn(*sections);
        return;
    }
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        event->accept();
        erase(*sections, key == Qt::Key_Backspace);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        settleTyped();
    QDateEdit::keyPressEvent(event);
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
    // Another window or the calendar takes the focus for a while: the typing goes on after it.
    const bool passing = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (!passing)
        settleTyped();
    if (!heldAsTyped(text())) {
        QDateEdit::focusOutEvent(event);
        return;
    }
    // The box's own handling would put its old date back: what was typed stays, to be put right.
    m_typing = {};
    if (!passing)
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
    settleTyped();
    if (!heldAsTyped(text()))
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
