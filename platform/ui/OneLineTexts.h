#pragma once

#include <QObject>
#include <QString>

namespace qm::ui {

// Every one-line text box of the program keeps its text on one line: a tab or a line break that
// reaches a box as the user's text (pasted, dropped or typed) becomes one blank, so that what is
// stored is what the box shows. The program holds one for its whole run; it is undone when it goes.
class OneLineTexts : public QObject {
public:
    OneLineTexts();
    ~OneLineTexts() override;
    OneLineTexts(const OneLineTexts&) = delete;
    OneLineTexts& operator=(const OneLineTexts&) = delete;

    // The text with each tab, CR LF, CR and LF as one blank.
    static QString oneLine(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qm::ui
