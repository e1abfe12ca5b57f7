#pragma once

// Keys typed into a date box as a clerk types them, written as one text: digits and separators as
// they stand, "⏎" Enter, "⇥" Tab, "↑" and "↓" the arrows, "«" and "»" Ctrl with the left and right
// arrow, "⌫" Backspace. Whatever a key leads to (a refusal shown once the key is done with) happens
// before the next key.

#include <QApplication>
#include <QString>
#include <QWidget>
#include <QtTest/QTest>

namespace qm::testing {

inline void typeDateKeys(QWidget& box, const QString& keys)
{
    for (const QChar key : keys) {
        // The key goes where the focus is: Enter and Tab may have moved it on.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &box;
        switch (key.unicode()) {
        case u'⏎': QTest::keyClick(target, Qt::Key_Return); break;
        case u'⇥': QTest::keyClick(target, Qt::Key_Tab); break;
        case u'↑': QTest::keyClick(target, Qt::Key_Up); break;
        case u'↓': QTest::keyClick(target, Qt::Key_Down); break;
        case u'«': QTest::keyClick(target, Qt::Key_Left, Qt::ControlModifier); break;
        case u'»': QTest::keyClick(target, Qt::Key_Right, Qt::ControlModifier); break;
        case u'⌫': QTest::keyClick(target, Qt::Key_Backspace); break;
        default: QTest::keyClicks(target, QString(key)); break;
        }
        QCoreApplication::processEvents();
    }
}

} // namespace qm::testing
