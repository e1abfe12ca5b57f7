#pragma once

#include <QDateEdit>
#include <QString>

#include <optional>

class QAction;
class QKeyEvent;
class QWidget;

namespace qm::ui {

// The date box of the windows: named, showing "yyyy-MM-dd", with a calendar that drops down.
// A date typed or pasted that does not exist ("2026-02-30") is refused with a message that names
// it, instead of being silently made into another date by the box.
QDateEdit* dateBox(QWidget* parent, const QString& name);

// The box takes a date a section at a time, year, month and day, each typed over as a whole: a
// section moves on to the next when its digits are complete (four of a year; two, or one that no
// second digit can follow, of a month or a day) or on a separator, in whatever order the sections
// are reached (Tab or Enter select the year, a click puts the cursor in a section). On the way a
// text may name a day its month lacks (the old day 31 stands while the month is typed over with
// 02), or hold a section not yet typed: the box keeps such a text as typed, its date unchanged,
// and its keys go on mending it (digits, the arrows that step a section, Backspace and Delete).
// What is typed is judged when it is finished: on leaving the box and on Enter. A finished text
// that is no date is refused then; the box keeps the focus and what was typed.
// While it holds such a text, no command of its window starts: a click elsewhere in the window
// (a button, the toolbar), a shortcut (Alt and a letter) and Enter meet the refusal instead, before
// a command reads the box's date. A command that only discards or closes (the window's own close
// command, or one marked by letThrough) still starts, by its click and by its Alt key, and so do
// the frame's ×, Alt+F4 and Esc: the window can always be left.
class DateBox : public QDateEdit {
public:
    explicit DateBox(QWidget* parent = nullptr);

    // Marks `command` (a button, or a toolbar's action) as one that only gives up what its window
    // holds or closes the window, reading none of it: a box that holds a text that is no date lets
    // it start. Its Alt key is the letter its caption underlines; on an action, which has no key
    // of its own, the box hears that key and starts it.
    static void letThrough(QObject& command);

    // The message for a typed date that does not exist.
    static QString refusal(const QString& typed);

    // Judges what the box holds as leaving it would, for a window that reads the date without the
    // box being left (a toolbar click): true when its text is its date; otherwise the refusal,
    // the focus kept in the box, false.
    bool taken();
    // taken() of a box that is a DateBox; true for any other.
    static bool taken(QDateEdit& box);

    // Room for the widest date the box shows beside its drop-down arrow, in its own font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // A text that is no date steps the section's number as typed; a date steps as the box's own.
    void stepBy(int steps) override;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    QString textFromDateTime(const QDateTime& dateTime) const override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The box's text as its three sections stand, each as typed ("2026-2-" is the year 2026, the
    // month 2 and no day yet); nothing for a text of another form.
    struct Sections {
        QString digits[3];
        int start[3] = {};
        static std::optional<Sections> of(const QString& text);
        // The section the cursor (or a selection beginning) at `position` is in.
        int at(int position) const;
        QString text() const;
    };
    // Whether `text` is a whole date in the box's form whose day exists, within the box's range.
    bool isDate(const QString& text) const;
    // Whether `text` is in the box's form but no date: a section not yet typed, or a day that its
    // month lacks.
    bool heldAsTyped(const QString& text) const;
    // The keys that type: a digit over its section, a separator, Backspace (`backward`) and Delete.
    void typeDigit(const Sections& sections, QChar digit);
    void moveOn(const Sections& sections);
    void erase(const Sections& sections, bool backward);
    // The section the next key acts on; `whole` for a text selected whole.
    int sectionOfKey(const Sections& sections, int whole) const;
    // Shows `sections`, with section `section` selected, or the cursor at its end.
    void showSections(const Sections& sections, int section, bool select);
    // A month or a day of one digit, left when the box is finished with, counts as typed whole.
    void settleTyped();
    void refuseLater();
    void keepTyped();
    // The program's events are watched while the box holds a text that is no date.
    void watchCommands(bool on);
    // Whether `event` to `watched` starts a command of the box's window.
    bool startsCommand(const QObject* watched, const QEvent& event) const;
    // Whether the command `event` starts only discards or closes (letThrough).
    bool letsThrough(const QObject* watched, const QEvent& event) const;
    // The let-through action of the box's window that Alt key `event` names, if any.
    QAction* actionOfKey(const QKeyEvent& event) const;

    // The digits typed so far into a section that waits for more, and where that left the text.
    struct Typing {
        int section = -1;
        QString digits;
        QString text;
        int cursor = -1;
    };
    bool continues(const Typing& typing) const;
    Typing m_typing;
    bool m_refusalDue = false;
    // A text held as typed, shown for the date the box held when it was typed: the box puts its
    // date back into the text whenever the cursor changes sections.
    mutable QString m_typed;
    mutable QDateTime m_typedOver;
    // Within the user's keys, clicks and focus changes: a date set by the program is shown.
    int m_userEdit = 0;
    // The last digit filled its section and the box moved on to the next.
    bool m_movedOn = false;
    bool m_watching = false;
};

} // namespace qm::ui
