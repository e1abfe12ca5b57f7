/*
 * Reaches a running office over its named pipe and holds the remote component context and the
 * desktop made from it. connect retries until it succeeds, the deadline passes or the process is
 * given up, and returns with both references set or both empty. The local UNO environment behind
 * the first contact outlives each connection.
 */
#include "platform/office/OfficeConnection.h"

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <QDeadlineTimer>
#include <QDir>

namespace qm::office {

using namespace uno;

namespace {

// The program's own UNO environment, made once from the office's type library and kept for the
// program's life: disposing it while the program ends races with the bridge threads.
Reference<css::uno::XComponentContext> localContext(const QString& programFolder)
{
    // The first folder that works counts; later calls get the same context whatever folder they
    // pass. After a failure the pointer is still null, so the next call tries again.
    static Reference<css::uno::XComponentContext>* context = nullptr;
    if (!context) {
        // Has to be set before the bootstrap call below, which reads it to find the office's
        // components.
        rtl::Bootstrap::set(
            rtl::OUString("URE_BOOTSTRAP"),
            toOU(QStringLiteral("vnd.sun.star.pathname:") + QDir(programFolder).filePath(QStringLiteral("fundamentalrc"))));
        try {
            context = new Reference<css::uno::XComponentContext>(cppu::defaultBootstrap_InitialComponentContext());
        } catch (const cppu::BootstrapException& e) {
            // BootstrapException doesn't derive from the UNO Exception, so it needs its own
            // handler.
            throw OfficeError(OfficeError::kCannotStart,
                              QStringLiteral("无法载入 LibreOffice 的组件环境：%1").arg(toQ(e.getMessage())));
        } catch (const css::uno::Exception& e) {
            throw OfficeError(OfficeError::kCannotStart, QStringLiteral("无法载入 LibreOffice 的组件环境：%1").arg(describe(e)));
        }
    }
    return *context;
}

} // namespace

bool OfficeConnection::connect(const QString& programFolder, const QString& pipeName, const std::function<bool()>& alive,
                               int timeoutMilliseconds)
{
    reset();
    const Reference<css::bridge::XUnoUrlResolver> resolver = guarded(
        QStringLiteral("连接 LibreOffice"), [&] { return css::bridge::UnoUrlResolver::create(localContext(programFolder)); });
    const rtl::OUString url = toOU(QStringLiteral("uno:pipe,name=%1;urp;StarOffice.ComponentContext").arg(pipeName));
    const QDeadlineTimer deadline(timeoutMilliseconds);
    // The loop has no pause of its own: `alive` sets the pace. The deadline is checked between
    // attempts, so a slow one can overrun it, and a timeout of 0 makes none.
    while (alive() && !deadline.hasExpired()) {
        try {
            m_context.set(resolver->resolve(url), UNO_QUERY_THROW);
            m_desktop = css::frame::Desktop::create(m_context);
            return true;
        } catch (const css::connection::NoConnectException&) {
            // not listening yet; `alive` waits a little
        } catch (const css::uno::Exception&) {
            // The context may already be set when creating the desktop fails.
            reset();
        }
    }
    reset();
    return false;
}

bool OfficeConnection::alive() const
{
    if (!m_context.is())
        return false;
    try {
        return m_context->getServiceManager().is();
    } catch (const css::uno::Exception&) {
        return false;
    }
}

void OfficeConnection::terminate()
{
    try {
        // terminate() answers false when something in the office objects; that isn't looked at,
        // and the references are dropped either way.
        if (m_desktop.is())
            m_desktop->terminate();
    } catch (const css::uno::Exception&) {
        // The office often drops the bridge before it answers; the process is waited for anyway.
    }
    reset();
}

// Lets go of the references only; the office itself runs on.
void OfficeConnection::reset()
{
    m_desktop.clear();
    m_context.clear();
}

} // namespace qm::office
