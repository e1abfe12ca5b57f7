/*
 * Implements the fixture and helpers that the office tests share. Each test gets its own
 * Application on the shared session, while the helpers look past the layer: they read cell
 * formats, windows and open documents through UNO, and PDF text through an external program. The
 * UNO helpers start from the handle inside a Range or Workbook, or from the session's desktop, so
 * they need a running office.
 */
#include "OfficeTest.h"

#include "platform/office/OfficeConnection.h"
#include "platform/office/OfficeHandles.h"
#include "platform/office/OfficeSession.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDispatch.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XFrames.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/util/URL.hpp>
#include <com/sun/star/util/URLTransformer.hpp>

#include <QProcess>

namespace qm::office::testing {

using namespace uno;

void OfficeTest::SetUp()
{
    ASSERT_TRUE(m_temp.isValid());
    m_app = std::make_unique<Application>();
}

void OfficeTest::TearDown()
{
    // The members would be destroyed in reverse order, the temporary folder before the
    // application. Resetting here ends the application while its files are still there.
    m_app.reset();
}

Workbook OfficeTest::openSample()
{
    return app().openWorkbook(samplePath());
}

QString OfficeTest::samplePath() const
{
    return QStringLiteral(QM_OFFICE_TEST_DATA "/Sample.fods");
}

QString pdfText(const QString& path)
{
    QProcess pdftotext;
    // The final dash sends the text to standard output, and -layout keeps the columns of a page
    // side by side.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A failure comes back as text, so that a test looking for some content fails with the reason
    // in its message.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromUtf8(pdftotext.readAllStandardError()));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

namespace {

Reference<css::beans::XPropertySet> cellProperties(const Range& cell)
{
    // UNO takes the column first and counts from 0: C4, row 4 and column 3 here, is position (2,
    // 3).
    return Reference<css::beans::XPropertySet>(
        cell.worksheet().data()->open()->getCellByPosition(cell.column() - 1, cell.row() - 1), UNO_QUERY_THROW);
}

} // namespace

int backgroundColor(const Range& cell)
{
    sal_Int32 color = 0;
    cellProperties(cell)->getPropertyValue(rtl::OUString("CellBackColor")) >>= color;
    return color;
}

int borderWidth(const Range& cell, Edge edge)
{
    const char* name = edge == Edge::Left    ? "LeftBorder"
                       : edge == Edge::Right ? "RightBorder"
                       : edge == Edge::Top   ? "TopBorder"
                                             : "BottomBorder";
    css::table::BorderLine2 line;
    cellProperties(cell)->getPropertyValue(rtl::OUString::createFromAscii(name)) >>= line;
    // A width of 0 means that the cell has no line on that edge.
    return line.LineWidth;
}

int openDocumentCount()
{
    const Reference<css::container::XEnumeration> documents =
        OfficeSession::shared().connection().desktop()->getComponents()->createEnumeration();
    int count = 0;
    // The enumeration has no size, so it is walked to its end; nextElement serves only as the
    // step.
    for (; documents->hasMoreElements(); documents->nextElement())
        ++count;
    return count;
}

bool isActiveWindow(const Workbook& book)
{
    // A document knows its window through its current controller, and the controller knows the
    // frame. Comparing the references tells whether both are the same UNO object.
    const Reference<css::frame::XFrame> frame =
        Reference<css::frame::XModel>(book.data()->open(), UNO_QUERY_THROW)->getCurrentController()->getFrame();
    return OfficeSession::shared().connection().desktop()->getActiveFrame() == frame;
}

// The office's own close of the document, as its menu runs it. Run to its end within this call:
// left to the office's main loop, the close's result is awaited by a call that waits for ever
// should the office's headless loop miss the wake-up on a loaded machine.
void closeInTheOffice(const Workbook& book)
{
    const Reference<css::frame::XFrame> frame =
        Reference<css::frame::XModel>(book.data()->open(), UNO_QUERY_THROW)->getCurrentController()->getFrame();
    const OfficeConnection& office = OfficeSession::shared().connection();
    css::util::URL url;
    url.Complete = rtl::OUString(".uno:CloseDoc");
    // Only Complete was filled in; parseStrict splits it into the other fields of the URL, which
    // the dispatch lookup relies on.
    css::util::URLTransformer::create(office.context())->parseStrict(url);
    const Reference<css::frame::XDispatch> close =
        Reference<css::frame::XDispatchProvider>(frame, UNO_QUERY_THROW)->queryDispatch(url, rtl::OUString(), 0);
    // queryDispatch gives a null reference when nobody handles the command.
    ASSERT_TRUE(close.is());
    close->dispatch(url, properties({{"SynchronMode", Any(true)}}));
}

int windowsWithoutDocument()
{
    const Reference<css::frame::XFrames> frames = OfficeSession::shared().connection().desktop()->getFrames();
    int count = 0;
    for (sal_Int32 i = 0; i < frames->getCount(); ++i) {
        const Reference<css::frame::XFrame> frame(frames->getByIndex(i), UNO_QUERY_THROW);
        const Reference<css::frame::XController> controller = frame->getController();
        // A frame may have no controller at all, so that is asked first; calling getModel on a
        // null reference would crash.
        count += !controller.is() || !controller->getModel().is() ? 1 : 0;
    }
    return count;
}

} // namespace qm::office::testing
