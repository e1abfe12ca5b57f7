#pragma once

#include <QDateEdit>
#include <QString>

class QAction;
class QKeyEvent;
class QWidget;

namespace qm::ui {

// The date box of the windows: named, showing "yyyy-MM-dd", with a calendar that drops down.
// A date typed or pasted that does not exist ("2026-02-30") is refused with a message that names
// it, instead of being silently made into another date by the box.
QDateEdit* dateBox(QWidget* parent, const QString& name);

// What is typed is judged when it is finished: on leaving the box and on Enter. On the way a text
// may name a day its month lacks (the old day 29 stands while the month is typed over with 02):
// the box keeps such a text as typed, its date unchanged, and neither refuses nor shifts it. A
// finished text that names no day is refused then; the box keeps the focus and what was typed.
// While it holds such a text, no command of its window starts: a click elsewhere in the window
// (a button, the toolbar), a shortcut (Alt and a letter) and Enter meet the refusal instead, before
// a command reads the box's date. A command that only discards or closes (the window's own close
// command, or one marked by letThrough) still starts, by its click and by its Alt key, and so do
// the frame's ×, Alt+F4 and Esc: the window can always be left.
class DateBox : public QDateEdit {
public:
    explicit DateBox(QWidget* parent = nullptr);

    // Marks `command` (a button, or a toolbar's action) as one that only gives up what its window
    // holds or closes the window, reading none of it: a box that holds a text naming no day lets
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

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    QString textFromDateTime(const QDateTime& dateTime) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether `text` is a whole date in the box's form whose day does not exist in its month.
    static bool namesNoDay(const QString& text);
    bool typedNoDay(const QKeyEvent& event);
    // Moves on to the next or previous section without the box putting its date back over a
    // text that names no day; false at the last (first) section.
    bool stepSection(bool next);
    void refuseLater();
    void keepTyped();
    // The program's events are watched while the text names no day.
    void watchCommands(bool on);
    // Whether `event` to `watched` starts a command of the box's window.
    bool startsCommand(const QObject* watched, const QEvent& event) const;
    // Whether the command `event` starts only discards or closes (letThrough).
    bool letsThrough(const QObject* watched, const QEvent& event) const;
    // The let-through action of the box's window that Alt key `event` names, if any.
    QAction* actionOfKey(const QKeyEvent& event) const;

    QString m_dayDigits;
    QString m_textBefore;
    QDate m_dateBefore;
    bool m_refusalDue = false;
    // A text naming no day, shown for the date the box held when it was typed: the box puts
    // its date back into the text whenever the cursor changes sections.
    mutable QString m_typedNoDay;
    mutable QDateTime m_typedOver;
    // Within the user's keys, clicks and focus changes: a date set by the program is shown.
    int m_userEdit = 0;
    // The last digit filled its section and the box moved on to the next.
    bool m_movedOn = false;
    bool m_watching = false;
};

} // namespace qm::ui
