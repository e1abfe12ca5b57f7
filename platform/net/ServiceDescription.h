#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace qm::net {

// What a SOAP call of one operation needs to know: where the request's wrapper element lives and
// which argument elements it holds, in order.
struct SoapOperation {
    QString name;
    QString soapAction;
    QString wrapperName;
    QString wrapperNamespace;
    QStringList parameters;
    bool qualifiedParameters = false; // the arguments carry the wrapper's namespace
};

// A service description (WSDL 1.1) read for its SOAP 1.1 endpoint: the first service's first SOAP
// port, as a client does when no service or port is named, and the operations of its binding in
// document/literal or rpc style.
class ServiceDescription {
public:
    // Throws NetError(Protocol) when the text is no usable description. `base` resolves a
    // relative endpoint address.
    static ServiceDescription parse(const QByteArray& wsdl, const QUrl& base);

    const QUrl& endpoint() const { return m_endpoint; }
    const SoapOperation& operation(const QString& name) const; // throws NetError(Protocol)

private:
    QUrl m_endpoint;
    QHash<QString, SoapOperation> m_operations;
};

} // namespace qm::net
