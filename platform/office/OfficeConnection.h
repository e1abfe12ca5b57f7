#pragma once

#include "platform/office/Uno.h"

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include <functional>

namespace qm::office {

// The UNO side of an office session: the bridge to soffice over its pipe and the desktop that
// loads documents.
class OfficeConnection {
public:
    // Connects to the office listening on `pipeName`, trying until it answers; `alive` tells
    // whether the process is still worth waiting for. False when it never answered.
    bool connect(const QString& programFolder, const QString& pipeName, const std::function<bool()>& alive,
                 int timeoutMilliseconds);
    // A cheap call through the bridge: false once the office has gone.
    bool alive() const;
    // Asks the office to end; what it still holds is dropped.
    void terminate();
    void reset();

    const uno::Reference<css::uno::XComponentContext>& context() const { return m_context; }
    const uno::Reference<css::frame::XDesktop2>& desktop() const { return m_desktop; }

private:
    uno::Reference<css::uno::XComponentContext> m_context;
    uno::Reference<css::frame::XDesktop2> m_desktop;
};

} // namespace qm::office
