/*
 * Exercises message, text, file and printer requests from two sides. With a ScriptedDialogs on the
 * stack, requests are answered from a queue of steps and recorded, and a missing, unfit or unused
 * step becomes a test failure, which some tests expect on purpose. The DefaultDialogs tests set a
 * null handler to get the real Qt dialogs and work them from timers, because a request blocks
 * until its dialog closes. The application title and the current printer outlive a single request,
 * so the order of calls matters.
 */
#include "platform/ui/Messages.h"

#include "platform/testing/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QInputDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace qm::ui {
namespace {

using testing::ScriptedDialogs;

TEST(Messages, CaptionIsTheApplicationTitleUnlessNamed)
{
    ScriptedDialogs dialogs;
    message(QStringLiteral("连接未成功！"), Icon::Exclamation);
    message("x", Icon::None, Buttons::Ok, Answer::Ok, QStringLiteral("强制！"));
    // The title is taken when a message is shown: the first one keeps Tessaloon, and the third
    // keeps Orvamesh although the title is changed again before the checks.
    setApplicationTitle("Orvamesh");
    message("y");
    // Other tests here expect Tessaloon as the caption, so the title is left at that.
    setApplicationTitle("Tessaloon");
    ASSERT_EQ(dialogs.messages().size(), 3u);
    EXPECT_EQ(dialogs.messages()[0].caption, QStringLiteral("Tessaloon"));
    EXPECT_EQ(dialogs.messages()[0].icon, Icon::Exclamation);
    EXPECT_EQ(dialogs.messages()[1].caption, QStringLiteral("强制！"));
    EXPECT_EQ(dialogs.messages()[2].caption, QStringLiteral("Orvamesh"));
    EXPECT_EQ(dialogs.texts(), (QStringList{QStringLiteral("连接未成功！"), "x", "y"}));
}

TEST(Messages, ErrorTextsKeepTheirForm)
{
    // HandlerGuardTest.cpp expects this same form for failures shown by a guarded handler, so a
    // change of spacing or punctuation has to be made there as well.
    EXPECT_EQ(errorText(91, QStringLiteral("对象变量未设置")), QStringLiteral("错误: 91 - 对象变量未设置"));
    EXPECT_EQ(connectionErrorText(-2147467259, "Login failed"), QStringLiteral("数据连接错误:[-2147467259] Login failed"));
}

TEST(ScriptedDialogs, AnswersQuestionsInScriptOrder)
{
    ScriptedDialogs dialogs;
    // The second argument is a part of the question expected, not the whole of it; a step without
    // one takes the question as it comes.
    dialogs.answer(Answer::Yes, QStringLiteral("您真的要删除")).answer(Answer::No);
    EXPECT_EQ(message(QStringLiteral("您真的要删除该科目吗？"), Icon::Question, Buttons::YesNo, Answer::No), Answer::Yes);
    EXPECT_EQ(message("information only"), Answer::Ok); // takes no step
    EXPECT_EQ(message("again?", Icon::Question, Buttons::YesNo, Answer::Yes), Answer::No);
    EXPECT_EQ(dialogs.pendingSteps(), 0u);
    EXPECT_EQ(dialogs.messages().size(), 3u);
    // The record keeps the default the caller asked for, No, apart from the scripted answer, Yes.
    EXPECT_EQ(dialogs.messages()[0].defaultAnswer, Answer::No);
}

// A scripted answer comes after what the shown box would run, for questions and notices alike.
TEST(ScriptedDialogs, RunWhatTheRequestRunsOnceShownBeforeAnswering)
{
    ScriptedDialogs dialogs;
    QStringList order;
    dialogs.answer(Answer::Yes);
    // The returned function refers to order, which must outlive the requests, and copies the
    // pointer what, which is enough for a string literal.
    const auto shown = [&](const char* what) { return [&order, what] { order << QString::fromLatin1(what); }; };
    MessageRequest question{"fill?", {}, Icon::Question, Buttons::YesNo, Answer::No, shown("question")};
    MessageRequest notice{"filled", {}, Icon::None, Buttons::Ok, Answer::Ok, shown("notice")};
    EXPECT_EQ(message(question), Answer::Yes);
    // The single scripted answer went to the question; a notice with just an Ok button runs its
    // function too but uses no step.
    EXPECT_EQ(message(notice), Answer::Ok);
    EXPECT_EQ(order, (QStringList{"question", "notice"}));
    // The request left its caption empty, and the record already has the application title in its
    // place.
    EXPECT_EQ(dialogs.messages().at(0).caption, QStringLiteral("Tessaloon"));
}

TEST(ScriptedDialogs, UnansweredQuestionFailsAndGetsTheDefault)
{
    ScriptedDialogs dialogs;
    // Starts as Ok, which is neither button of the question, so the check below can tell that the
    // default was really returned.
    Answer got = Answer::Ok;
    // The macro wants a failure whose text contains its last argument, here the question itself.
    // Unlike the fatal variant it may use local variables, so got can be set inside it.
    EXPECT_NONFATAL_FAILURE(got = message("delete?", Icon::Question, Buttons::YesNo, Answer::No), "delete?");
    EXPECT_EQ(got, Answer::No);
}

TEST(ScriptedDialogs, StepOfAnotherKindFails)
{
    ScriptedDialogs dialogs;
    dialogs.chooseFile("/tmp/a.xls");
    QStringList files{"unchanged"};
    // The failure names the kind of the waiting step. That step stays in the queue, which is why
    // chooseFiles below still receives the file.
    EXPECT_NONFATAL_FAILURE(message("q?", Icon::Question, Buttons::YesNo), "file choice");
    files = chooseFiles({});
    EXPECT_EQ(files, QStringList{"/tmp/a.xls"});
}

TEST(ScriptedDialogs, QuestionOtherThanExpectedFails)
{
    ScriptedDialogs dialogs;
    dialogs.answer(Answer::Yes, QStringLiteral("保存"));
    // The failure quotes the expected part, 保存. The unfit question also uses up its step; if it
    // stayed, dialogs would report it as unused at the end of the test.
    EXPECT_NONFATAL_FAILURE(message(QStringLiteral("删除？"), Icon::Question, Buttons::YesNo), "保存");
}

TEST(ScriptedDialogs, UnusedStepsFailWhenItGoes)
{
    // Leftover steps are reported by the destructor, so the object has to live and die inside the
    // statement the macro watches.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.answer(Answer::Yes, "never asked");
        },
        "never asked");
}

TEST(ScriptedDialogs, RestoresThePreviousHandler)
{
    ScriptedDialogs outer;
    {
        // Handlers nest like scopes: inner puts outer back when it goes, so they must be destroyed
        // in the reverse order of their making.
        ScriptedDialogs inner;
        message("inner");
        EXPECT_EQ(inner.texts(), QStringList{"inner"});
    }
    message("outer");
    EXPECT_EQ(outer.texts(), QStringList{"outer"});
}

TEST(ScriptedDialogs, FileAndPrinterChoices)
{
    ScriptedDialogs dialogs;
    // The script for the whole test, seven steps with the next line: two for files and five for
    // printers, matching the request counts checked at the end.
    dialogs.chooseFile("/data/out.xls").cancelFile().choosePrinter("Office").cancelPrinter().choosePrinter("Desk");
    dialogs.choosePdfFile("/data/凭证.pdf").choosePrinter("Office");
    FileRequest save;
    save.mode = FileRequest::Mode::Save;
    save.filter = "Excel (*.xls)|*.xls";
    save.defaultExtension = "xls";
    EXPECT_EQ(chooseFiles(save), QStringList{"/data/out.xls"});
    EXPECT_TRUE(chooseFiles(save).isEmpty());
    EXPECT_EQ(choosePrinter()->printer, QStringLiteral("Office"));
    EXPECT_EQ(currentPrinter(), QStringLiteral("Office"));
    EXPECT_FALSE(choosePrinter().has_value());
    EXPECT_EQ(currentPrinter(), QStringLiteral("Office")); // a cancelled choice changes nothing
    PrinterRequest once;
    once.makeDefault = false;
    // With makeDefault off, the choice is handed to the caller but not remembered: Desk is
    // returned while Office stays current.
    EXPECT_EQ(choosePrinter(once)->printer, QStringLiteral("Desk"));
    EXPECT_EQ(currentPrinter(), QStringLiteral("Office"));
    // "Print to File (PDF)": no printer, the file named in the dialog.
    EXPECT_TRUE(choosePrinter()->toFile());
    // Printer and PDF file replace each other: choosing the file empties the printer name, and
    // choosing Office next empties the file name.
    EXPECT_EQ(currentPrinter(), QString());
    EXPECT_EQ(currentPdfFile(), QStringLiteral("/data/凭证.pdf"));
    choosePrinter();
    EXPECT_EQ(currentPdfFile(), QString());
    ASSERT_EQ(dialogs.fileRequests().size(), 2u);
    EXPECT_EQ(dialogs.fileRequests()[0].defaultExtension, QStringLiteral("xls"));
    EXPECT_EQ(dialogs.printerRequests().size(), 5u);
}

TEST(ScriptedDialogs, TypedTextsInScriptOrder)
{
    ScriptedDialogs dialogs;
    dialogs.typeText(QStringLiteral("0012"), QStringLiteral("号码")).cancelText();
    EXPECT_EQ(inputText(QStringLiteral("请输入号码:")), QStringLiteral("0012"));
    // A cancelled box gives an empty optional, which a caller can tell from an empty text.
    EXPECT_FALSE(inputText(QStringLiteral("请输入号码:")).has_value());
    ASSERT_EQ(dialogs.textRequests().size(), 2u);
    EXPECT_EQ(dialogs.textRequests()[0].caption, QStringLiteral("Tessaloon"));
    // Steps may be added after earlier ones were used, so a script can grow during a test.
    dialogs.typeText(QStringLiteral("x"), QStringLiteral("日期"));
    EXPECT_NONFATAL_FAILURE(inputText(QStringLiteral("请输入号码:")), "日期");
    // The complaint is now about having no step at all, so the unfit prompt above did use up its
    // own.
    EXPECT_NONFATAL_FAILURE(message("q?", Icon::Question, Buttons::YesNo), "no step");
}

TEST(Messages, FileFiltersForQt)
{
    struct Case {
        const char* name;
        const char* filter;
        QStringList expected;
    };
    // The request alternates descriptions and patterns, parted by bars. Semicolons between
    // patterns become spaces inside the parentheses: Excel|*.xls;*.xlsx gives Excel (*.xls
    // *.xlsx). In the last case 年 and 月 become ? in the pattern, which matches any one character,
    // while the description keeps them.
    const Case cases[] = {
        {"one pair", "Excel (*.xls)|*.xls", {"Excel (*.xls) (*.xls)"}},
        {"two pairs", "Text (*.txt)|*.txt|All|*.*", {"Text (*.txt) (*.txt)", "All (*.*)"}},
        {"several patterns", "Excel|*.xls;*.xlsx", {"Excel (*.xls *.xlsx)"}},
        {"empty", "", {}},
        {"description without patterns is dropped", "Lonely", {}},
        {"a period's files", "Excel (*2008年2月.xls)|*2008年2月.xls", {"Excel (*2008年2月.xls) (*2008?2?.xls)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fileDialogFilters(QString::fromUtf8(c.filter)), c.expected);
    }
}

// The real dialogs behind the default handler, driven by a timer while they run modally.
class DefaultDialogs : public ::testing::Test {
protected:
    // A null handler selects the real dialogs. The one it replaces is kept and put back in
    // TearDown, so that later tests find the handler as it was.
    void SetUp() override { m_previous = setMessageHandler(nullptr); }
    void TearDown() override { setMessageHandler(m_previous); }

private:
    MessageHandler* m_previous = nullptr;
};

TEST_F(DefaultDialogs, MessageBoxCarriesIconButtonsDefaultAndCaption)
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Has to be set before message is called, as that call does not return until the box is
    // closed. The box's own event loop fires the timer, and by then the box is the active modal
    // widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        defaultButton = box->standardButton(box->defaultButton());
        // Yes is clicked because the default is No, so the returned answer must come from the
        // click.
        box->button(QMessageBox::Yes)->click();
    });
    const Answer a = message(QStringLiteral("您真的要删除吗？"), Icon::Question, Buttons::YesNo, Answer::No);
    EXPECT_EQ(a, Answer::Yes);
    EXPECT_EQ(title, QStringLiteral("Tessaloon"));
    EXPECT_EQ(text, QStringLiteral("您真的要删除吗？"));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(defaultButton, QMessageBox::No);
}

// A box of a short text cut its own title ("Tes…on"): it is as wide as the title needs beside
// the title bar's buttons.
TEST_F(DefaultDialogs, ASmallBoxHasRoomForItsTitle)
{
    int width = 0;
    QTimer::singleShot(0, [&width] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Read while the box is up and before the click that ends it.
        width = box->width();
        box->button(QMessageBox::Ok)->click();
    });
    message(QStringLiteral("删除成功!"), Icon::Information);
    // Measured in bold as the wider case for a title; the 100 pixels added below leave room for
    // the title bar's buttons. The message is short so that its own text does not make the box
    // wide enough.
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_GT(width, QFontMetrics(bold).horizontalAdvance(QStringLiteral("Tessaloon")) + 100);
}

// A question answered after work in another window: what the request runs once its box is up
// runs once, while the box is shown, and the box still waits for the answer.
TEST_F(DefaultDialogs, MessageBoxRunsWhatTheRequestRunsOnceItIsShown)
{
    int runs = 0;
    bool boxShown = false;
    QWidget elsewhere;
    MessageRequest request{QStringLiteral("您要保存最新填表数据吗？"), {}, Icon::Question, Buttons::YesNo, Answer::No, [&] {
                               ++runs;
                               // The function must run when the box is already up; if it ran
                               // earlier, there would be no visible modal box to find here.
                               auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                               boxShown = box != nullptr && box->isVisible();
                               // The user works elsewhere and comes back to the box: nothing runs twice.
                               QTimer::singleShot(0, [box, &elsewhere] {
                                   // Each step waits on its own timer so that the event loop can
                                   // deal with the last change of window first. The pointer box is
                                   // copied because the function that found it has returned by
                                   // then; elsewhere is a local of the test and outlives the
                                   // message call.
                                   elsewhere.show();
                                   elsewhere.activateWindow();
                                   QTimer::singleShot(0, [box] {
                                       box->activateWindow();
                                       QTimer::singleShot(0, [box] { box->button(QMessageBox::Yes)->click(); });
                                   });
                               });
                           }};
    EXPECT_EQ(message(request), Answer::Yes);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(boxShown);
}

TEST_F(DefaultDialogs, InputBoxTakesThePromptAndReturnsTheText)
{
    QString title, label;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        label = box->labelText();
        // Adding to the text already there checks two things at once: the box starts with the 00
        // passed in, and the edited 007 is what comes back.
        box->setTextValue(box->textValue() + QStringLiteral("7"));
        box->accept();
    });
    EXPECT_EQ(inputText(QStringLiteral("请输入号码:"), QStringLiteral("查找"), QStringLiteral("00")), QStringLiteral("007"));
    EXPECT_EQ(title, QStringLiteral("查找"));
    EXPECT_EQ(label, QStringLiteral("请输入号码:"));
    // Closing the window counts as cancelling and gives no text.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(inputText(QStringLiteral("请输入号码:")).has_value());
}

TEST_F(DefaultDialogs, FileDialogTakesTheRequest)
{
    QStringList filters;
    QString selectedFilter;
    // Starts as the opposite of what is expected, so the check fails if the timer never read the
    // dialog.
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QString suffix;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The values are copied out here, since they are checked after chooseFiles has returned
        // and its dialog is closed.
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        mode = dialog->acceptMode();
        suffix = dialog->defaultSuffix();
        dialog->reject();
    });
    FileRequest r;
    r.mode = FileRequest::Mode::Save;
    r.filter = "Text|*.txt|Excel|*.xls";
    // Filters count from one: 2 selects the second pair, Excel.
    r.filterIndex = 2;
    r.defaultExtension = "xls";
    EXPECT_TRUE(chooseFiles(r).isEmpty());
    EXPECT_EQ(filters, (QStringList{"Text (*.txt)", "Excel (*.xls)"}));
    EXPECT_EQ(selectedFilter, QStringLiteral("Excel (*.xls)"));
    EXPECT_EQ(mode, QFileDialog::AcceptSave);
    EXPECT_EQ(suffix, QStringLiteral("xls"));
}

// File dialogs opened in the folder the program was started in (its source folder under run.sh).
TEST_F(DefaultDialogs, FileDialogOpensInTheLastFolderUsedNeverTheWorkingFolder)
{
    QTemporaryDir started, used, asked;
    ASSERT_TRUE(started.isValid() && used.isValid() && asked.isValid());
    // The working folder belongs to the whole process, so it is noted here and set back at the
    // end.
    const QString before = QDir::currentPath();
    QDir::setCurrent(started.path());
    QString opened;
    // Prepares the reply to the next dialog and so must be called before chooseFiles. An empty
    // name cancels, any other is selected and accepted. The name is copied into the timer's
    // function because the argument may be gone when it fires.
    auto answer = [&](const QString& file) {
        QTimer::singleShot(0, [&, file] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // Canonical paths are compared, as a temporary folder may be reached through a
            // symbolic link.
            opened = QFileInfo(dialog->directory().absolutePath()).canonicalFilePath();
            if (file.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(file);
                static_cast<QDialog*>(dialog)->accept(); // public as a QDialog
            }
        });
    };
    FileRequest r;
    r.mode = FileRequest::Mode::Save;
    r.fileName = QStringLiteral("凭证.txt");
    answer(used.filePath(QStringLiteral("a.txt")));
    // Accepting a file makes its folder the last one used, which the next dialog starts from.
    EXPECT_EQ(chooseFiles(r).value(0), used.filePath(QStringLiteral("a.txt")));
    EXPECT_NE(opened, QFileInfo(started.path()).canonicalFilePath()) << "the working folder";

    answer({});
    chooseFiles(r);
    EXPECT_EQ(opened, QFileInfo(used.path()).canonicalFilePath()) << "the last folder used";

    r.initialFolder = asked.path();
    answer({});
    chooseFiles(r);
    EXPECT_EQ(opened, QFileInfo(asked.path()).canonicalFilePath()) << "the folder asked for";

    // A folder that does not exist falls back on the last one used. That is still used, not asked:
    // the dialog opened in asked was cancelled, and a cancelled dialog does not change what is
    // remembered.
    r.initialFolder = asked.filePath(QStringLiteral("gone"));
    answer({});
    chooseFiles(r);
    EXPECT_EQ(opened, QFileInfo(used.path()).canonicalFilePath()) << "a folder that is gone";
    // Goes back before the temporary folders are removed at the end of the test, started among
    // them.
    QDir::setCurrent(before);
}

} // namespace
} // namespace qm::ui
