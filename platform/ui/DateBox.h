#pragma once

#include <QDateEdit>
#include <QString>

class QWidget;

namespace qm::ui {

// The date box of the windows: named, showing "yyyy-MM-dd", with a calendar that drops down.
// A date typed or pasted that does not exist ("2026-02-30") is refused with a message that names
// it, instead of being silently made into another date by the box.
QDateEdit* dateBox(QWidget* parent, const QString& name);

class DateBox : public QDateEdit {
public:
    explicit DateBox(QWidget* parent = nullptr);

    // The message for a typed date that does not exist.
    static QString refusal(const QString& typed);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Whether `text` is a whole date in the box's form whose day does not exist in its month.
    static bool namesNoDay(const QString& text);
    bool typedNoDay(const QKeyEvent& event);

    bool m_typing = false;
    QString m_dayDigits;
    QDate m_dateBefore;
    mutable QString m_refused;
};

} // namespace qm::ui
