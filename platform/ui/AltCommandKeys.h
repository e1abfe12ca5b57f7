#pragma once

#include <QObject>

class QKeyEvent;

namespace qm::ui {

// Alt alone with a letter or digit is a command key: where no command takes it, it types nothing
// in any box, line or cell editor of any window. A box took Alt+S for an s, and the letter landed
// silently in the record. Such a key still reaches every shortcut and key handler, without its
// text; menus keep their letters, and Ctrl+Alt, AltGr and an input method type as before. The
// program holds one for its whole run; it is undone when it goes.
class AltCommandKeys : public QObject {
public:
    AltCommandKeys();
    ~AltCommandKeys() override;
    AltCommandKeys(const AltCommandKeys&) = delete;
    AltCommandKeys& operator=(const AltCommandKeys&) = delete;

    // Alt, with or without Shift, and a letter or digit as its text.
    static bool isCommandKey(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qm::ui
