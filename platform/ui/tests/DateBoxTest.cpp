// A date box refuses a typed date that does not exist, saying so, instead of making it into
// another date: "2026-02-30" became 2026-02-03 without a word. It judges the date the user
// finished typing, not the texts on the way: typing 2026-02-15 over 2026-12-29 passed through
// 2026-02-29 and was refused.

#include "platform/ui/DateBox.h"

#include "platform/testing/DateKeys.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/ui/KeyedToolBar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qm::ui {
namespace {

class DateBoxTest : public ::testing::Test {
protected:
    DateBoxTest()
    {
        auto* layout = new QVBoxLayout(&window);
        previous = new QLineEdit(&window);
        box = dateBox(&window, QStringLiteral("dtpDQRQ"));
        next = new QLineEdit(&window);
        layout->addWidget(previous);
        layout->addWidget(box);
        layout->addWidget(next);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The box holding `before`, its whole text selected and typed over.
    void typeOver(const QDate& before, const QString& typed)
    {
        messages.shown.clear();
        box->setDate(before);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, typed);
    }
    QString shownText() const { return box->findChild<QLineEdit*>()->text(); }

    testing::MessageRecorder messages;
    QWidget window;
    QLineEdit* previous = nullptr;
    QDateEdit* box = nullptr;
    QLineEdit* next = nullptr;
};

// In a row of boxes laid out at their hints (结转凭证生成, 应收单录入) a date showed cut at its first
// digit: the text's room never counted the drop-down arrow.
TEST_F(DateBoxTest, ABoxLaidOutAtItsHintShowsTheWholeDate)
{
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    QDateEdit* laid = dateBox(&row, QStringLiteral("CerDate"));
    layout->addWidget(laid);
    layout->addStretch(1);
    laid->setDate(QDate(2026, 12, 30));
    row.resize(600, 40);
    row.show();
    QApplication::processEvents();
    const QLineEdit* text = laid->findChild<QLineEdit*>();
    EXPECT_GT(text->width(), QFontMetrics(laid->font()).horizontalAdvance(text->text()) + 2) << text->width();
}

TEST_F(DateBoxTest, AWholeDateTypedOverAnyDayIsTakenWhenItExists)
{
    const QDate holding[] = {QDate(2026, 12, 28), QDate(2026, 12, 29), QDate(2026, 12, 30), QDate(2026, 12, 31),
                             QDate(2026, 1, 31),  QDate(2024, 2, 29),  QDate(2026, 4, 30)};
    const struct {
        const char* name;
        const char* typed;
        QDate taken;
    } cases[] = {
        {"the 15th of February", "2026-02-15", QDate(2026, 2, 15)},
        {"the last day of February", "2026-02-28", QDate(2026, 2, 28)},
        {"the 29th of February of a leap year", "2024-02-29", QDate(2024, 2, 29)},
        {"the 30th of April", "2026-04-30", QDate(2026, 4, 30)},
        {"the 31st of March", "2026-03-31", QDate(2026, 3, 31)},
        {"the 1st of March", "2026-03-01", QDate(2026, 3, 1)},
        {"the 15th of March", "2026-03-15", QDate(2026, 3, 15)},
    };
    for (const QDate& before : holding) {
        for (const auto& c : cases) {
            SCOPED_TRACE(before.toString(Qt::ISODate).toStdString() + ", " + c.name);
            typeOver(before, QString::fromLatin1(c.typed));
            QTest::keyClick(box, Qt::Key_Tab);
            QCoreApplication::processEvents();
            EXPECT_EQ(box->date(), c.taken);
            EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
            EXPECT_TRUE(next->hasFocus());
        }
    }
}

TEST_F(DateBoxTest, AFinishedDateThatDoesNotExistIsRefusedAndKeptAsTyped)
{
    const struct {
        const char* name;
        QDate before;
        const char* typed;
        Qt::Key finish;
    } cases[] = {
        {"30 February, left by Tab", QDate(2026, 12, 29), "2026-02-30", Qt::Key_Tab},
        {"29 February of a common year, on Enter", QDate(2026, 12, 28), "2026-02-29", Qt::Key_Return},
        {"31 April, left by Tab", QDate(2026, 3, 31), "2026-04-31", Qt::Key_Tab},
        {"31 June over the 30th, on Enter", QDate(2026, 4, 30), "2026-06-31", Qt::Key_Return},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        typeOver(c.before, QString::fromLatin1(c.typed));
        QTest::keyClick(box, c.finish);
        QCoreApplication::processEvents();
        EXPECT_EQ(messages.texts(), QStringList{DateBox::refusal(QString::fromLatin1(c.typed))});
        EXPECT_EQ(shownText(), QString::fromLatin1(c.typed));
        EXPECT_TRUE(box->hasFocus());
    }
}

// The day typed alone: two digits that no day of the month makes are not taken for another day,
// and a month typed after them that has the day makes the date.
TEST_F(DateBoxTest, ADayTypedIntoItsSectionIsJudgedWithTheWholeDate)
{
    const struct {
        const char* name;
        QDate before;
        const char* typed; // into the day
        QDate after;
        const char* says;
    } cases[] = {
        {"30 February", QDate(2026, 2, 1), "30", QDate(2026, 2, 1), "日期 2026-02-30 不存在，请重新输入。"},
        {"31 April", QDate(2026, 4, 1), "31", QDate(2026, 4, 1), "日期 2026-04-31 不存在，请重新输入。"},
        {"29 February of a leap year", QDate(2024, 2, 1), "29", QDate(2024, 2, 29), nullptr},
        {"28 February", QDate(2026, 2, 1), "28", QDate(2026, 2, 28), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        box->setDate(c.before);
        box->setFocus(Qt::TabFocusReason);
        box->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        QCoreApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(box->date(), c.after);
        EXPECT_EQ(messages.texts(), c.says ? QStringList{QString::fromUtf8(c.says)} : QStringList());
    }

    messages.shown.clear();
    box->setDate(QDate(2026, 2, 1));
    box->setFocus(Qt::TabFocusReason);
    box->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(box, QStringLiteral("31"));
    QTest::keyClick(box, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("03"));
    EXPECT_EQ(box->date(), QDate(2026, 3, 31));
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty());
}

// What a card window does with its purchase date (资产卡片's DTPgjrq_Change): it hears Enter in the
// box before the box does and moves on, and it reacts once to each date the clerk finishes, on
// Enter or on leaving the box.
class DateReaction : public QObject {
public:
    DateReaction(QDateEdit& box, QWidget& next) : m_box(box), m_next(next)
    {
        box.installEventFilter(this);
        QObject::connect(&box, &QDateEdit::editingFinished, this, [this] { finished(); });
    }
    void reset() { m_seen = m_box.date(), runs = 0; }
    int runs = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Return)
            return QObject::eventFilter(watched, event);
        finished();
        m_next.setFocus();
        return true;
    }

private:
    void finished()
    {
        if (m_box.date() == m_seen)
            return;
        m_seen = m_box.date();
        ++runs;
    }
    QDateEdit& m_box;
    QWidget& m_next;
    QDate m_seen;
};

// How the box is reached: as a window's Enter moves on to it, by Tab from the box before it, by a
// click on its year, its month or its day.
enum class Reach { Enter, Tab, ClickYear, ClickMonth, ClickDay };

struct Typing {
    std::string name;
    QDate start;
    Reach reach;
    const char16_t* keys; // as typeDateKeys reads them
    QDate result;
    QStringList refusals; // met on the way, in this order
    int reactions;        // the window's reaction to the finished date: once, if the date changed
};

std::vector<Typing> typings()
{
    std::vector<Typing> rows;
    const auto refused = [](const char* typed) { return QStringList{DateBox::refusal(QString::fromLatin1(typed))}; };
    // A whole date over every day a shorter month lacks, over the 29th of February of a leap year
    // and over a 31st, from the year on.
    const struct {
        const char* name;
        const char16_t* keys;
        QDate result;
    } wholeDates[] = {
        {"the last day of February", u"20260228⏎", QDate(2026, 2, 28)},
        {"with separators", u"2026-02-28⇥", QDate(2026, 2, 28)},
        {"a month of one digit", u"2026-2-28⏎", QDate(2026, 2, 28)},
        {"the 29th of February of a leap year", u"20240229⇥", QDate(2024, 2, 29)},
        {"April's last day, with slashes", u"2026/4/30⏎", QDate(2026, 4, 30)},
        {"a day of one digit", u"2026-02-3⏎", QDate(2026, 2, 3)},
    };
    const struct {
        const char* name;
        Reach reach;
    } reaches[] = {{"by Enter", Reach::Enter}, {"by Tab", Reach::Tab}, {"by a click", Reach::ClickYear}};
    for (const QDate start :
         {QDate(2026, 12, 29), QDate(2026, 12, 30), QDate(2026, 12, 31), QDate(2024, 2, 29), QDate(2026, 1, 31)})
        for (const auto& reach : reaches)
            for (const auto& typed : wholeDates)
                rows.push_back(
                    {std::string(typed.name) + " over " + start.toString(Qt::ISODate).toStdString() + ", reached " + reach.name,
                     start,
                     reach.reach,
                     typed.keys,
                     typed.result,
                     {},
                     // the same date typed again is no change to react to
                     typed.result == start ? 0 : 1});
    const QStringList none;
    // clang-format off
    // The sections in another order.
    const std::vector<Typing> orders = {
        {"the month and then the day",                      QDate(2026, 12, 31), Reach::ClickMonth, u"0228⏎",    QDate(2026, 2, 28), none, 1},
        {"a month of one digit, then the day",              QDate(2026, 12, 30), Reach::ClickMonth, u"2-28⇥",    QDate(2026, 2, 28), none, 1},
        {"the day and then the month",                      QDate(2026, 12, 31), Reach::ClickDay,   u"28«02⏎",   QDate(2026, 2, 28), none, 1},
        {"a day its month lacks, then a month that has it", QDate(2026, 2, 1),   Reach::ClickDay,   u"31«03⇥",   QDate(2026, 3, 31), none, 1},
        {"the year alone over 28 February",                 QDate(2024, 2, 28),  Reach::Enter,      u"2025⏎",    QDate(2025, 2, 28), none, 1},
        {"a year without 29 February, then the day",        QDate(2024, 2, 29),  Reach::Tab,        u"2025»28⏎", QDate(2025, 2, 28), none, 1},
    };
    // A date that names no day, refused, and the keys that mend it.
    const std::vector<Typing> mended = {
        {"retyped whole",                  QDate(2026, 12, 31), Reach::Enter,     u"202602⇥20260228⇥",    QDate(2026, 2, 28), refused("2026-02-31"), 1},
        {"its day stepped down",           QDate(2026, 12, 31), Reach::Enter,     u"20260231⏎↓↓↓⏎",       QDate(2026, 2, 28), refused("2026-02-31"), 1},
        {"its month stepped up",           QDate(2026, 12, 31), Reach::Tab,       u"20260231⏎»↑⇥",        QDate(2026, 3, 31), refused("2026-02-31"), 1},
        {"emptied and typed again",        QDate(2026, 12, 31), Reach::ClickYear, u"20260230⇥⌫20260228⏎", QDate(2026, 2, 28), refused("2026-02-30"), 1},
        {"its day erased and typed again", QDate(2026, 12, 31), Reach::Tab,       u"20260230⏎»»⌫28⏎",     QDate(2026, 2, 28), refused("2026-02-30"), 1},
    };
    // clang-format on
    rows.insert(rows.end(), orders.begin(), orders.end());
    for (Typing row : mended) {
        row.name = "a date that names no day " + row.name;
        rows.push_back(row);
    }
    return rows;
}

// The clerk typed 2026-02-28 over the business date 2026-12-31 and the box showed 2026-02-31: the
// month, typed over a day it lacks, never handed over to the day, the day's digits were lost,
// and the box then took no key that would mend it. A date typed over a date ends as the date typed,
// in every order of its sections and however the box was reached, and the window reacts once.
TEST_F(DateBoxTest, ADateTypedOverADateEndsAsTheDateTyped)
{
    DateReaction reaction(*box, *next);
    QLineEdit* text = box->findChild<QLineEdit*>();
    const auto click = [text](int position) {
        int x = 0;
        while (x < text->width() && text->cursorPositionAt(QPoint(x, text->height() / 2)) < position)
            ++x;
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(x, text->height() / 2));
    };
    for (const Typing& row : typings()) {
        const QString keys = QString::fromUtf16(row.keys);
        SCOPED_TRACE(row.name + ": " + keys.toStdString());
        messages.shown.clear();
        previous->setFocus();
        box->setDate(row.start);
        reaction.reset();
        switch (row.reach) {
        case Reach::Enter: box->setFocus(); break;
        case Reach::Tab: QTest::keyClick(previous, Qt::Key_Tab); break;
        case Reach::ClickYear: click(1); break;
        case Reach::ClickMonth: click(6); break;
        case Reach::ClickDay: click(9); break;
        }
        ASSERT_TRUE(box->hasFocus());
        testing::typeDateKeys(*box, keys);
        EXPECT_EQ(box->date(), row.result);
        EXPECT_EQ(shownText(), row.result.toString(QStringLiteral("yyyy-MM-dd")));
        EXPECT_EQ(messages.texts(), row.refusals);
        EXPECT_EQ(reaction.runs, row.reactions);
        EXPECT_FALSE(box->hasFocus()) << "left as the finishing key leaves it";
    }
}

// Tab walked the year, the month and the day before it left the box: Tab and Shift+Tab leave
// it from any section, and the arrow keys and the separators still reach every section.
TEST_F(DateBoxTest, TabLeavesTheBoxFromAnySection)
{
    const struct {
        const char* name;
        QDateTimeEdit::Section section;
        bool back;
    } cases[] = {
        {"Tab from the year", QDateTimeEdit::YearSection, false},
        {"Tab from the month", QDateTimeEdit::MonthSection, false},
        {"Tab from the day", QDateTimeEdit::DaySection, false},
        {"Shift+Tab from the year", QDateTimeEdit::YearSection, true},
        {"Shift+Tab from the day", QDateTimeEdit::DaySection, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box->setDate(QDate(2026, 3, 15));
        box->setFocus(Qt::TabFocusReason);
        box->setSelectedSection(c.section);
        QTest::keyClick(box, Qt::Key_Tab, c.back ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::processEvents();
        EXPECT_TRUE(c.back ? previous->hasFocus() : next->hasFocus());
        EXPECT_EQ(box->date(), QDate(2026, 3, 15));
    }

    // In the box Ctrl and an arrow step from section to section, an arrow alone moves the cursor
    // into the next one (where Up and Down step its value), and a separator typed moves on.
    box->setDate(QDate(2026, 3, 15));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(box->currentSection(), QDateTimeEdit::MonthSection);
    QTest::keyClicks(box, QStringLiteral("4"));
    QTest::keyClick(box, Qt::Key_Minus);
    EXPECT_EQ(box->currentSection(), QDateTimeEdit::DaySection);
    QTest::keyClicks(box, QStringLiteral("20"));
    QTest::keyClick(box, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Left, Qt::ControlModifier); // stays in the first section
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->currentSection(), QDateTimeEdit::YearSection);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(box->currentSection(), QDateTimeEdit::MonthSection);
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(box->date(), QDate(2026, 5, 20));
    EXPECT_TRUE(next->hasFocus());
    EXPECT_TRUE(messages.texts().isEmpty());
}

// A window that reads the date without the box being left asks the box first.
TEST_F(DateBoxTest, TakenJudgesWhatTheBoxHolds)
{
    typeOver(QDate(2026, 12, 29), QStringLiteral("2026-02-30"));
    next->setFocus(Qt::MouseFocusReason);
    messages.shown.clear();
    EXPECT_FALSE(DateBox::taken(*box));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("日期 2026-02-30 不存在，请重新输入。")});
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(shownText(), QStringLiteral("2026-02-30"));
    QCoreApplication::processEvents(); // the refusal of the focus change is not shown twice
    EXPECT_EQ(messages.texts().size(), 1);
    box->setDate(QDate(2026, 2, 28));
    EXPECT_TRUE(DateBox::taken(*box));
}

// A window that hears Enter in its boxes before they do (汇票登记 moves on with it, or saves).
class EnterPreview : public QObject {
public:
    explicit EnterPreview(int& ran) : m_ran(ran) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Return)
            return QObject::eventFilter(watched, event);
        ++m_ran;
        return true;
    }

private:
    int& m_ran;
};

// A button pressed by its Alt key shows itself pressed for a moment before it clicks.
constexpr int kClickShown = 150;

// 资金日报 ran for the date the box held before when 确定 came by a click or Alt+E while the box
// held 2026-02-30: the command ran before the box was left. Every way a command starts meets the
// refusal first, and the command does not run.
TEST_F(DateBoxTest, NoCommandOfTheWindowStartsWhileTheBoxNamesNoDay)
{
    int ran = 0;
    auto* confirm = new QPushButton(QStringLiteral("确定(&E)"), &window);
    confirm->setDefault(true);
    QObject::connect(confirm, &QPushButton::clicked, [&ran] { ++ran; });
    static const ToolButton buttons[] = {{"save", u"保存"}};
    auto* bar = new KeyedToolBar(&window, QStringLiteral("TB"), buttons, [&ran](const QString&) { ++ran; });
    window.layout()->addWidget(confirm);
    window.layout()->addWidget(bar);
    QWidget* saveButton = bar->widgetForAction(bar->button(QStringLiteral("save")));
    EnterPreview preview(ran);
    box->installEventFilter(&preview);
    const struct {
        const char* name;
        std::function<void()> start;
    } ways[] = {
        {"a click on a button", [&] { QTest::mouseClick(confirm, Qt::LeftButton); }},
        {"its Alt key", [&] { QTest::keyClick(box, Qt::Key_E, Qt::AltModifier); }},
        {"Enter that the window hears first", [&] { QTest::keyClick(box, Qt::Key_Return); }},
        {"a click on the toolbar", [&] { QTest::mouseClick(saveButton, Qt::LeftButton); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        typeOver(QDate(2026, 12, 30), QStringLiteral("2026-02-30"));
        w.start();
        QTest::qWait(kClickShown);
        EXPECT_EQ(ran, 0);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("日期 2026-02-30 不存在，请重新输入。")});
        EXPECT_EQ(shownText(), QStringLiteral("2026-02-30"));
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->date(), QDate(2026, 12, 30));
    }
    // The refusal closed with Enter leaves the key's release to the box: it asks nothing again.
    QTest::keyRelease(box, Qt::Key_Return);
    QTest::qWait(kClickShown);
    EXPECT_EQ(messages.texts().size(), 1);
    // Once the date exists, the same ways run their commands; a window without such a box is not
    // held up.
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        ran = 0;
        typeOver(QDate(2026, 12, 30), QStringLiteral("2026-02-28"));
        w.start();
        QTest::qWait(kClickShown);
        EXPECT_GE(ran, 1);
        EXPECT_TRUE(messages.texts().isEmpty());
    }
    typeOver(QDate(2026, 12, 30), QStringLiteral("2026-02-30"));
    QWidget other;
    auto* elsewhere = new QPushButton(QStringLiteral("确定"), &other);
    bool otherRan = false;
    QObject::connect(elsewhere, &QPushButton::clicked, [&otherRan] { otherRan = true; });
    other.show();
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(otherRan);
}

} // namespace
} // namespace qm::ui
