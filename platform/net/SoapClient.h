#pragma once

#include "platform/net/ServiceDescription.h"

#include <QString>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;

namespace qm::net {

class Cancellation;

// A client of a SOAP web service, initialised from the service's description and called by
// operation name with text arguments; each call returns the operation's text result.
// Calls wait in a local event loop, so a window stays responsive while they run.
class SoapClient {
public:
    // Reads the description; throws NetError when it can't be fetched or read.
    SoapClient(QNetworkAccessManager& network, const QUrl& description, const Cancellation* cancel = nullptr);

    QString call(const QString& operation, const QStringList& arguments, const Cancellation* cancel = nullptr);

    const ServiceDescription& description() const { return m_description; }

private:
    QNetworkAccessManager& m_network;
    ServiceDescription m_description;
};

} // namespace qm::net
