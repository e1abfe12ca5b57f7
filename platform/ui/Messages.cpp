/*
 * Turns requests for messages, files, printers and text into calls on one installed handler, which
 * by default shows modal Qt dialogs. The free functions fill in what the request leaves open, such
 * as the title or the starting folder, pass it to g_handler, and keep what later calls need. That
 * shared state is the handler, the title, the last printer choice and the last folder, all held in
 * globals of this file without locking. The remaining functions convert between the program's
 * enums and filter texts and those of Qt.
 */
#include "platform/ui/Messages.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

namespace qm::ui {

namespace {

QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enum; the box then still has a button to close it with.
    return QMessageBox::Ok;
}

QMessageBox::StandardButton toButton(Answer a)
{
    switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

Answer fromButton(int b)
{
    switch (b) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return Answer::Ok;
    }
}

// Runs a request's whenShown once the window manager has put the box up: at the box's first
// activation, which comes after the box and the windows raised with it are stacked. Earlier, a
// window brought forward would end up under them again.
class ShownWatch final : public QObject {
public:
    ShownWatch(QMessageBox& box, std::function<void()> whenShown) : m_whenShown(std::move(whenShown))
    {
        // Without a callback no filter is installed and the watch does nothing.
        if (m_whenShown)
            box.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && m_whenShown) {
            // The filter is removed and the callback moved out, so a later activation of the same
            // box cannot run it again.
            watched->removeEventFilter(this);
            // A zero timer runs the callback from the event loop, after this activation has been
            // handled. The box is the timer's context, so a box destroyed first cancels the call.
            QTimer::singleShot(0, watched, std::exchange(m_whenShown, {}));
        }
        // The event is only observed; the box still has to handle it.
        return false;
    }

private:
    std::function<void()> m_whenShown;
};

// The room a box's title bar needs beside the window manager's icon and buttons. Qt sizes a box
// by its text, and a short text ("删除成功!") gave a box whose title was cut ("Tes…on").
void makeRoomForTitle(QMessageBox& box)
{
    constexpr int kTitleBarButtons = 128; // the window's icon, minimise, maximise and close
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int room = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
    // An empty row across all columns widens the box without changing its text or height: a title
    // 60 pixels wide asks for 60 + 128 = 188. The spacer goes into the grid that QMessageBox uses
    // as its layout; with another layout the box keeps its own width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

class DialogHandler : public MessageHandler {
public:
    Answer show(const MessageRequest& r, QWidget* parent) override
    {
        QMessageBox box(parent);
        box.setWindowTitle(r.caption);
        box.setText(r.text);
        box.setIcon(boxIcon(r.icon));
        box.setStandardButtons(boxButtons(r.buttons));
        // Must follow setStandardButtons, because Qt looks the default up among the buttons the
        // box already has.
        box.setDefaultButton(toButton(r.defaultAnswer));
        makeRoomForTitle(box); // the box lays itself out anew at every change above
        // Declared after the box and before exec, so the watch exists for the whole time the box
        // is shown and is destroyed before it.
        ShownWatch watch(box, r.whenShown);
        return fromButton(box.exec());
    }
};

DialogHandler g_dialogs;
// Never null: it starts at the default handler, and setMessageHandler puts that back when given
// nullptr.
MessageHandler* g_handler = &g_dialogs;
QString g_title = QStringLiteral("Tessaloon");
std::optional<PrinterChoice> g_choice; // the printer dialog's last default choice
QString g_lastFolder;                  // where the last file chosen lies

} // namespace

QString fileDialogFolder(const FileRequest& request)
{
    // Each candidate is used only if it is a directory now, so a folder deleted since the last
    // dialog falls through to the next. The home folder is the last resort and is not tested.
    if (!request.initialFolder.isEmpty() && QFileInfo(request.initialFolder).isDir())
        return QFileInfo(request.initialFolder).absoluteFilePath();
    if (!g_lastFolder.isEmpty() && QFileInfo(g_lastFolder).isDir())
        return g_lastFolder;
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void rememberFileDialogFolder(const QStringList& files)
{
    // A cancelled dialog gives an empty list and leaves the remembered folder as it was.
    if (!files.isEmpty() && !files.first().isEmpty())
        g_lastFolder = QFileInfo(files.first()).absolutePath();
}

QStringList MessageHandler::chooseFiles(const FileRequest& r, QWidget* parent)
{
    // Requests coming through the free chooseFiles already carry a resolved folder; the fallback
    // serves a direct call to this member with none.
    const QString folder = r.initialFolder.isEmpty() ? fileDialogFolder(r) : r.initialFolder;
    QFileDialog dialog(parent, r.caption, folder);
    const bool save = r.mode == FileRequest::Mode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save must accept a name that does not exist yet, while opening takes existing files only.
    // multiSelect has no effect on a save.
    dialog.setFileMode(save ? QFileDialog::AnyFile : (r.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.overwritePrompt);
    const QStringList filters = fileDialogFilters(r.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The index counts from 1, so 2 selects filters[1]; 0 or a number past the end falls back
        // to the first filter.
        dialog.selectNameFilter(filters.value(r.filterIndex - 1, filters.first()));
    }
    dialog.setDefaultSuffix(r.defaultExtension);
    if (!r.fileName.isEmpty())
        dialog.selectFile(QDir(folder).filePath(r.fileName));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

std::optional<PrinterChoice> MessageHandler::choosePrinter(const PrinterRequest& r, QWidget* parent)
{
    QPrinter printer;
    // The dialog opens on the program's current choice. currentPrinter is empty when printing to a
    // file was chosen, and then the PDF file is offered instead.
    if (!currentPrinter().isEmpty())
        printer.setPrinterName(currentPrinter());
    else if (!currentPdfFile().isEmpty())
        printer.setOutputFileName(currentPdfFile());
    QPrintDialog dialog(&printer, parent);
    if (!r.caption.isEmpty())
        dialog.setWindowTitle(r.caption);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The printer name is left empty for file output, because PrinterChoice::toFile tests exactly
    // that.
    if (printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty())
        return PrinterChoice{QString(), printer.outputFileName()};
    return PrinterChoice{printer.printerName(), QString()};
}

std::optional<QString> MessageHandler::askText(const TextRequest& r, QWidget* parent)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(r.caption);
    dialog.setLabelText(r.prompt);
    dialog.setTextValue(r.defaultText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

MessageHandler* setMessageHandler(MessageHandler* handler)
{
    // The previous handler is returned so that a caller can put it back later. An installed
    // handler must stay alive until it is replaced.
    MessageHandler* previous = g_handler;
    g_handler = handler ? handler : &g_dialogs;
    return previous;
}

QString applicationTitle()
{
    return g_title;
}

void setApplicationTitle(const QString& title)
{
    g_title = title;
}

Answer message(const QString& text, Icon icon, Buttons buttons, Answer defaultAnswer, const QString& caption, QWidget* parent)
{
    return message(MessageRequest{text, caption, icon, buttons, defaultAnswer, {}}, parent);
}

Answer message(MessageRequest request, QWidget* parent)
{
    // The title is filled in before the handler is called, so every handler, scripted ones
    // included, sees the caption the user would see.
    if (request.caption.isEmpty())
        request.caption = g_title;
    return g_handler->show(request, parent);
}

QStringList chooseFiles(const FileRequest& request, QWidget* parent)
{
    // Never the folder the program happened to be started in: the one asked for, else the last
    // one used, else the user's documents.
    FileRequest asked = request;
    // The folder is resolved in a copy, which leaves the caller's request unchanged and shows the
    // handler the folder actually used.
    asked.initialFolder = fileDialogFolder(request);
    QStringList files = g_handler->chooseFiles(asked, parent);
    rememberFileDialogFolder(files);
    return files;
}

std::optional<QString> inputText(const QString& prompt, const QString& caption, const QString& defaultText, QWidget* parent)
{
    return g_handler->askText({prompt, caption.isEmpty() ? g_title : caption, defaultText}, parent);
}

std::optional<QString> fileToSave(const QString& filter, const QString& extension, const QString& proposedName, QWidget* parent,
                                  const QString& caption)
{
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.caption = caption;
    request.filter = filter;
    request.defaultExtension = extension;
    request.fileName = proposedName;
    request.overwritePrompt = true;
    // Going through chooseFiles gives a save the same starting folder rule and makes its folder
    // the one offered next.
    const QStringList chosen = chooseFiles(request, parent);
    // A handler that returns one empty name counts as a cancel too.
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return std::nullopt;
    return chosen.first();
}

std::optional<PrinterChoice> choosePrinter(const PrinterRequest& request, QWidget* parent)
{
    std::optional<PrinterChoice> chosen = g_handler->choosePrinter(request, parent);
    // A cancelled dialog, or a choice made without makeDefault, leaves the earlier printer in
    // force.
    if (chosen && request.makeDefault)
        g_choice = chosen;
    return chosen;
}

QString currentPrinter()
{
    // Without a choice the system's default printer is named. A choice with an empty printer means
    // a file, and the empty result sends the caller to currentPdfFile.
    if (!g_choice || g_choice->printer.isEmpty())
        return g_choice && g_choice->toFile() ? QString() : QPrinterInfo::defaultPrinterName();
    return g_choice->printer;
}

QString currentPdfFile()
{
    return g_choice && g_choice->toFile() ? g_choice->pdfFile : QString();
}

std::optional<PrinterChoice> programPrinter()
{
    return g_choice;
}

void setProgramPrinter(const std::optional<PrinterChoice>& choice)
{
    // An empty optional returns the program to the system's default printer.
    g_choice = choice;
}

QStringList fileDialogFilters(const QString& filter)
{
    QStringList out;
    const QStringList parts = filter.split(u'|');
    // Parts are taken in twos and a last one without a partner is dropped. An empty filter splits
    // into a single empty part and so gives no entries.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        // "*.xls;*.xlsx" becomes "*.xls *.xlsx", as Qt separates patterns by blanks.
        patterns.replace(u';', u' ');
        // Qt's dialog reads patterns of ASCII characters only: any other character stands as "?".
        for (QChar& c : patterns)
            if (c.unicode() > 0x7f)
                c = u'?';
        // The description is kept whole, so "Excel (*.xls)|*.xls" gives "Excel (*.xls) (*.xls)",
        // with the patterns in the last parentheses.
        out.append(parts.at(i).trimmed() + QStringLiteral(" (") + patterns.simplified() + u')');
    }
    return out;
}

QString errorText(int number, const QString& description)
{
    return QStringLiteral("错误: ") + QString::number(number) + QStringLiteral(" - ") + description;
}

QString connectionErrorText(int number, const QString& description)
{
    return QStringLiteral("数据连接错误:[") + QString::number(number) + QStringLiteral("] ") + description;
}

} // namespace qm::ui
