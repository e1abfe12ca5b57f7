// Alt with a letter typed the letter into whatever box held the keyboard where the window had no
// command for it (Alt+S put an s into an amount). Every kind of box is tried with the keys that
// must type nothing and with those that must still type, and the commands bound to Alt keys
// (a button's letter, a window's own key handler, a menu's letters) must still run.

#include "platform/ui/AltCommandKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace qm::ui {
namespace {

// Notes the Alt keys that reach a box, as a window's own key handler sees them.
class KeyHandler : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_Alt && (key->modifiers() & Qt::AltModifier))
                seen << QKeySequence(key->keyCombination()).toString();
        }
        return false;
    }
    QStringList seen;
};

class AltCommandKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        auto* menus = new QMenuBar(&window);
        layout->setMenuBar(menus);
        file = menus->addMenu(QStringLiteral("文件(&F)"));
        QObject::connect(file->addAction(QStringLiteral("打开(&O)")), &QAction::triggered,
                         [this] { commands << QStringLiteral("打开"); });
        auto* save = new QPushButton(QStringLiteral("保存(&S)"));
        QObject::connect(save, &QPushButton::clicked, [this] { commands << QStringLiteral("保存"); });
        combo->setEditable(true);
        table->setItem(0, 0, new QTableWidgetItem);
        for (QWidget* w : std::initializer_list<QWidget*>{line, notes, rich, combo, table, save})
            layout->addWidget(w);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The kinds of box, each with the widget that takes the keys and the text it holds.
    struct Box {
        const char* name;
        std::function<QWidget*()> open;
        std::function<QString()> text;
    };
    std::vector<Box> boxes()
    {
        return {
            {"line", [this] { return line->clear(), line; }, [this] { return line->text(); }},
            {"plain text", [this] { return notes->clear(), notes; }, [this] { return notes->toPlainText(); }},
            {"rich text", [this] { return rich->clear(), rich; }, [this] { return rich->toPlainText(); }},
            {"editable list", [this] { return combo->clearEditText(), combo; }, [this] { return combo->currentText(); }},
            {"cell editor", [this] { return cellEditor(); }, [this] { return editorText(); }},
        };
    }
    QWidget* cellEditor()
    {
        if (!editor) {
            table->openPersistentEditor(table->item(0, 0));
            editor = table->findChild<QLineEdit*>();
        }
        if (editor)
            editor->clear();
        return editor;
    }
    QString editorText() const { return editor ? editor->text() : QStringLiteral("<no editor>"); }

    const AltCommandKeys rule;
    QWidget window;
    QMenu* file = nullptr;
    QLineEdit* line = new QLineEdit;
    QPlainTextEdit* notes = new QPlainTextEdit;
    QTextEdit* rich = new QTextEdit;
    QComboBox* combo = new QComboBox;
    QTableWidget* table = new QTableWidget(1, 1);
    QLineEdit* editor = nullptr; // the cell's, open
    QStringList commands;
};

TEST_F(AltCommandKeysTest, AltAloneWithALetterOrDigitTypesNothingInAnyBox)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char16_t* text;
        const char16_t* typed;
    } keys[] = {
        {"Alt+K", Qt::Key_K, Qt::AltModifier, u"k", u""},
        {"Alt+Shift+K", Qt::Key_K, Qt::AltModifier | Qt::ShiftModifier, u"K", u""},
        {"Alt+7", Qt::Key_7, Qt::AltModifier, u"7", u""},
        {"Alt+7 on the keypad", Qt::Key_7, Qt::AltModifier | Qt::KeypadModifier, u"7", u""},
        {"K alone", Qt::Key_K, Qt::NoModifier, u"k", u"k"},
        {"Ctrl+Alt, the AltGr of some keyboards", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, u"€", u"€"},
        {"AltGr", Qt::Key_L, Qt::GroupSwitchModifier, u"ł", u"ł"},
    };
    for (const Box& box : boxes()) {
        SCOPED_TRACE(box.name);
        for (const auto& k : keys) {
            SCOPED_TRACE(k.name);
            QWidget* target = box.open();
            ASSERT_NE(target, nullptr);
            target->setFocus();
            QTest::sendKeyEvent(QTest::Click, target, k.key, QString::fromUtf16(k.text), k.modifiers);
            EXPECT_EQ(box.text(), QString::fromUtf16(k.typed));
        }
        QWidget* target = box.open();
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("账"));
        QApplication::sendEvent(target, &composed);
        EXPECT_EQ(box.text(), QStringLiteral("账")) << "an input method's text";
    }
    EXPECT_TRUE(commands.isEmpty()) << commands.join(u',').toStdString();
}

TEST_F(AltCommandKeysTest, CommandsOfAltKeysStillRun)
{
    KeyHandler handler;
    line->installEventFilter(&handler);
    line->setFocus();
    QTest::keyClick(line, Qt::Key_S, Qt::AltModifier);
    QTest::qWait(150); // a button pressed by its key shows itself pressed before it clicks
    EXPECT_EQ(commands, QStringList{QStringLiteral("保存")}) << "a button's letter";
    EXPECT_TRUE(handler.seen.isEmpty()) << "the button took it";

    QTest::keyClick(line, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(handler.seen, QStringList{QStringLiteral("Alt+E")}) << "a key handler hears the key";

    QTest::keyClick(line, Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activePopupWidget() == file; })) << "a menu's letter";
    QTest::keyClick(file, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(commands, (QStringList{QStringLiteral("保存"), QStringLiteral("打开")})) << "a letter in an open menu";
    EXPECT_EQ(line->text(), QString());
}

} // namespace
} // namespace qm::ui
