#include "platform/office/Application.h"

#include "platform/office/OfficeConnection.h"
#include "platform/office/OfficeHandles.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/PageStyles.h"

#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/frame/FrameAction.hpp>
#include <com/sun/star/frame/FrameActionEvent.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XFrameActionListener.hpp>
#include <com/sun/star/frame/XFrames.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/io/IOException.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include <cppuhelper/implbase1.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <vector>

namespace qm::office {

using namespace uno;

namespace {

SheetSize sizeOf(const Reference<css::sheet::XSpreadsheetDocument>& document)
{
    const Reference<css::container::XIndexAccess> sheets(document->getSheets(), UNO_QUERY_THROW);
    const Reference<css::table::XColumnRowRange> first(sheets->getByIndex(0), UNO_QUERY_THROW);
    return SheetSize{first->getRows()->getCount(), first->getColumns()->getCount()};
}

// Every document this layer loads comes hidden, and never runs a macro of its own.
Reference<css::lang::XComponent> load(OfficeSession& session, const rtl::OUString& url, bool asTemplate)
{
    return session.connection().desktop()->loadComponentFromURL(
        url, rtl::OUString("_blank"), 0,
        properties({{"Hidden", Any(true)},
                    {"AsTemplate", Any(asTemplate)},
                    {"MacroExecutionMode", Any(css::document::MacroExecMode::NEVER_EXECUTE)}}));
}

// An office window that shows no document: its Start Center, which takes the place of a book
// the user closed in the office (the last one shown).
bool showsNoDocument(const Reference<css::frame::XFrame>& frame)
{
    const Reference<css::frame::XController> controller = frame.is() ? frame->getController() : nullptr;
    return frame.is() && (!controller.is() || !controller->getModel().is());
}

void closeFrame(const Reference<css::frame::XFrame>& frame)
{
    Reference<css::util::XCloseable>(frame, UNO_QUERY_THROW)->close(true);
}

// The office's windows that show no document, which would stay on the screen when the program is
// done with the office.
void closeStartCenter(OfficeSession& session)
{
    const Reference<css::frame::XFrames> frames = session.connection().desktop()->getFrames();
    std::vector<Reference<css::frame::XFrame>> empty;
    for (sal_Int32 i = 0; i < frames->getCount(); ++i) {
        Reference<css::frame::XFrame> frame(frames->getByIndex(i), UNO_QUERY);
        if (showsNoDocument(frame))
            empty.push_back(frame);
    }
    for (const Reference<css::frame::XFrame>& frame : empty)
        closeFrame(frame);
}

// Watches a shown book's window: when the user closes the book in the office (a book the report
// viewer opened, say), the office puts its Start Center into that window, full-screen over the
// program, and leaves it there. It is closed as soon as it comes.
class StartCenterWatch : public cppu::WeakImplHelper1<css::frame::XFrameActionListener> {
public:
    void SAL_CALL frameAction(const css::frame::FrameActionEvent& event) override
    {
        if (event.Action != css::frame::FrameAction_COMPONENT_ATTACHED
            && event.Action != css::frame::FrameAction_COMPONENT_REATTACHED)
            return;
        // The office waits for this call to return: the window is looked at afterwards, on the
        // program's own thread, once the office is done putting the Start Center in.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [frame = event.Frame] {
                try {
                    if (showsNoDocument(frame))
                        closeFrame(frame);
                } catch (const css::uno::Exception&) {
                    // the window or the office has gone meanwhile: nothing left to close
                }
            },
            Qt::QueuedConnection);
    }
    void SAL_CALL disposing(const css::lang::EventObject&) override {}
};

// The book's window; none once the user closed the book in the office.
Reference<css::frame::XFrame> frameOf(const detail::WorkbookData& book)
{
    const Reference<css::frame::XController> controller =
        Reference<css::frame::XModel>(book.open(), UNO_QUERY_THROW)->getCurrentController();
    return controller.is() ? controller->getFrame() : nullptr;
}

void show(detail::WorkbookData& book, bool visible)
{
    book.shown = visible;
    if (const Reference<css::frame::XFrame> frame = frameOf(book); frame.is())
        frame->getContainerWindow()->setVisible(visible);
}

// A book of an application that shows its books is one the user may close in the office. A book
// the user closed already needs no watch.
void watchStartCenter(detail::WorkbookData& book)
{
    if (book.watched)
        return;
    try {
        if (const Reference<css::frame::XFrame> frame = frameOf(book); frame.is()) {
            frame->addFrameActionListener(new StartCenterWatch);
            book.watched = true;
        }
    } catch (const css::uno::Exception&) {
        // the office dropped the book: its window has gone with it
    }
}

} // namespace

// A book the user closed in the office: the office has disposed of its document.
bool closedInTheOffice(const detail::WorkbookData& book)
{
    try {
        Reference<css::frame::XModel>(book.document, UNO_QUERY_THROW)->getURL();
        return false;
    } catch (const css::lang::DisposedException&) {
        return true;
    }
}

struct Application::Private {
    explicit Private(OfficeSession& s) : session(s) {}

    // Books the user closed in the office are forgotten: showing them again would take the gone
    // document for a lost office.
    void forgetClosedBooks()
    {
        std::erase_if(books, [](const auto& b) { return !b->document.is() || closedInTheOffice(*b); });
    }

    // Takes a loaded document into the application's care first, so that quit() closes it
    // whatever fails after.
    Workbook adopt(const Reference<css::sheet::XSpreadsheetDocument>& document, const QString& what)
    {
        std::erase_if(books, [](const auto& b) { return !b->document.is(); });
        auto book = std::make_shared<detail::WorkbookData>();
        book->session = &session;
        book->document = document;
        books.push_back(book);
        guarded(what, [&] {
            book->size = sizeOf(document);
            if (visible)
                watchStartCenter(*book);
            if (visible && session.showsWindows())
                show(*book, true);
        });
        return Workbook(book);
    }

    OfficeSession& session;
    std::vector<std::shared_ptr<detail::WorkbookData>> books;
    bool visible = false;
};

Application::Application() : Application(OfficeSession::shared())
{
}

Application::Application(OfficeSession& session) : d(std::make_unique<Private>(session))
{
    session.ensureStarted();
}

Application::~Application()
{
    try {
        quit();
    } catch (...) {
        // closing is best effort here; the office drops what it still holds when it ends
    }
}

bool Application::visible() const
{
    return d->visible;
}

void Application::setVisible(bool visible)
{
    d->visible = visible;
    guarded(QStringLiteral("显示工作簿"), [&] { d->forgetClosedBooks(); });
    for (const auto& book : d->books)
        if (book->document.is() && visible)
            watchStartCenter(*book);
    if (!d->session.showsWindows())
        return;
    for (const auto& book : d->books)
        if (book->document.is())
            guarded(QStringLiteral("显示工作簿"), [&] { show(*book, visible); });
}

Workbook Application::openWorkbook(const QString& path)
{
    return open(path, true);
}

Workbook Application::openWorkbookForEditing(const QString& path)
{
    return open(path, false);
}

Workbook Application::open(const QString& path, bool readOnly)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile())
        throw OfficeError(OfficeError::kFileNotFound, QStringLiteral("找不到文件：%1").arg(shown));
    // Loading as a template gives an untitled copy: the file itself is never written.
    const Reference<css::lang::XComponent> component = guarded(QStringLiteral("打开 %1").arg(shown), [&] {
        try {
            return load(d->session, fileUrl(QFileInfo(path).absoluteFilePath()), readOnly);
        } catch (const css::io::IOException& e) {
            throw OfficeError(OfficeError::kPermissionDenied, QStringLiteral("无法读取文件 %1（%2）").arg(shown, describe(e)));
        }
    });
    const Reference<css::sheet::XSpreadsheetDocument> document(component, UNO_QUERY);
    if (!document.is()) {
        if (component.is())
            guarded(QStringLiteral("关闭 %1").arg(shown),
                    [&] { Reference<css::util::XCloseable>(component, UNO_QUERY_THROW)->close(true); });
        throw OfficeError(OfficeError::kApplicationDefined, QStringLiteral("不是电子表格文件：%1").arg(shown));
    }
    Workbook book = d->adopt(document, QStringLiteral("打开 %1").arg(shown));
    if (readOnly)
        book.setTitle(QFileInfo(path).fileName());
    return book;
}

Workbook Application::addWorkbook()
{
    const Reference<css::sheet::XSpreadsheetDocument> document = guarded(QStringLiteral("新建工作簿"), [&] {
        const Reference<css::sheet::XSpreadsheetDocument> made(load(d->session, rtl::OUString("private:factory/scalc"), false),
                                                               UNO_QUERY_THROW);
        detail::clearHeadersAndFooters(made);
        // As new as before: nothing the user made is unsaved.
        Reference<css::util::XModifiable>(made, UNO_QUERY_THROW)->setModified(false);
        return made;
    });
    return d->adopt(document, QStringLiteral("新建工作簿"));
}

void Application::quit()
{
    for (const auto& book : d->books)
        book->close();
    d->books.clear();
    // An application whose books were shown leaves no office window behind; an office that has
    // gone meanwhile is not started again for that.
    if (d->visible && d->session.processId() != 0)
        guarded(QStringLiteral("关闭 LibreOffice 窗口"), [&] { closeStartCenter(d->session); });
}

} // namespace qm::office
