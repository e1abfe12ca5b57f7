#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace qm::ui {

// Every message box, file dialog and printer dialog of the system goes through here, so that a
// test can read each text shown and script each answer (see MessageHandler).
enum class Icon { None, Question, Exclamation, Information, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    QString caption; // the application title unless the caller names another
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Ok;
    // Runs once the box is on the screen, for a question the user answers after working in
    // another program's window: that window is brought back over the box and the windows the
    // window manager raised with it. A handler that answers without showing a box runs it first.
    std::function<void()> whenShown;
};

// A file to open or to save, asked the way the windows' common dialog asked it.
struct FileRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString caption;          // the dialog's title; empty for the dialog's own
    QString filter;           // pairs of description and patterns: "Excel (*.xls)|*.xls|All (*.*)|*.*"
    int filterIndex = 1;      // the pair offered first, counted from 1
    QString defaultExtension; // given to a typed name without one, without the dot: "xls"
    QString initialFolder;
    QString fileName;             // the name proposed
    bool multiSelect = false;     // open: several files at once
    bool overwritePrompt = false; // save: ask before an existing file is replaced
};

// The printer to print on. With `makeDefault` the chosen printer becomes the program's current
// printer (currentPrinter), as choosing with the printer-default option made it the default.
struct PrinterRequest {
    QString caption;
    bool makeDefault = true;
};

// What a printer dialog chose: a printer by name, or printing into a PDF file ("Print to File
// (PDF)") with the file named in the dialog.
struct PrinterChoice {
    QString printer;
    QString pdfFile;

    bool toFile() const { return printer.isEmpty(); }
};

// A line of text asked for in an input box.
struct TextRequest {
    QString prompt;
    QString caption;     // the application title unless the caller names another
    QString defaultText; // the text the box starts with
};

// Shows requests and returns the answers. The default handler shows modal Qt dialogs; the base
// class's file, printer and text members show them too, so a handler that scripts only messages still
// works outside tests.
class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    virtual Answer show(const MessageRequest& request, QWidget* parent) = 0;
    // The chosen files; empty when the user cancelled.
    virtual QStringList chooseFiles(const FileRequest& request, QWidget* parent);
    // The chosen printer or file; nothing when the user cancelled.
    virtual std::optional<PrinterChoice> choosePrinter(const PrinterRequest& request, QWidget* parent);
    // The text typed; nothing when the user cancelled.
    virtual std::optional<QString> askText(const TextRequest& request, QWidget* parent);
};

// Installs a handler (not owned) and returns the previous one; nullptr restores the default.
MessageHandler* setMessageHandler(MessageHandler* handler);

// The caption of message boxes that name none: "Tessaloon" in Quillmark, "Orvamesh" in Brenvio.
QString applicationTitle();
void setApplicationTitle(const QString& title);

Answer message(const QString& text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok, Answer defaultAnswer = Answer::Ok,
               const QString& caption = {}, QWidget* parent = nullptr);
// The same for a request made whole; an empty caption is the application title.
Answer message(MessageRequest request, QWidget* parent = nullptr);

// The request's initialFolder, when empty or gone, becomes the folder of the last file chosen, else
// the user's documents folder.
QStringList chooseFiles(const FileRequest& request, QWidget* parent = nullptr);
// The folder a file dialog opens in for `request` (see chooseFiles).
QString fileDialogFolder(const FileRequest& request);
// Remembers the folder of the first of `files` for the next dialog.
void rememberFileDialogFolder(const QStringList& files);
// The text typed into an input box; nothing when the user cancelled.
std::optional<QString> inputText(const QString& prompt, const QString& caption = {}, const QString& defaultText = {},
                                 QWidget* parent = nullptr);
// The one file a save goes into, asked with the question before an existing file is replaced;
// none when the user cancels. `filter` and `extension` as in FileRequest.
std::optional<QString> fileToSave(const QString& filter, const QString& extension, const QString& proposedName,
                                  QWidget* parent = nullptr, const QString& caption = {});
std::optional<PrinterChoice> choosePrinter(const PrinterRequest& request = {}, QWidget* parent = nullptr);
// The printer the program prints on: the last one chosen with makeDefault, else the system's
// default printer; empty when there is none or printing to a file was chosen.
QString currentPrinter();
// The PDF file the program prints into when printing to a file was last chosen with makeDefault
// (the file named in the dialog); empty otherwise.
QString currentPdfFile();
// The choice the two above follow; nothing while the system's default printer is used.
std::optional<PrinterChoice> programPrinter();
void setProgramPrinter(const std::optional<PrinterChoice>& choice);

// The filter text of a FileRequest as Qt's file dialog takes it: one "description (patterns)"
// entry per pair, patterns separated by blanks, each non-ASCII character of a pattern a "?".
QStringList fileDialogFilters(const QString& filter);

// The texts of unexpected and connection failures, built in one place.
QString errorText(int number, const QString& description);           // "错误: n - d"
QString connectionErrorText(int number, const QString& description); // "数据连接错误:[n] d"

} // namespace qm::ui
