#pragma once

#include "platform/net/testing/TestHttpServer.h"

#include <QString>
#include <QStringList>

namespace qm::net::testing {

// The maker's update web service as a client meets it: the service description at
// "/BusinessWebService.asmx?WSDL" (document/literal, as such services publish it), the two
// operations, and the package at the address the second operation names.
class UpdateServer {
public:
    UpdateServer();

    QUrl descriptionUrl() const { return m_http.url(QStringLiteral("/BusinessWebService.asmx?WSDL")); }
    QUrl packageUrl() const { return m_http.url(QStringLiteral("/files/setup.rar")); }

    // What the service answers; change them between calls as a test needs.
    QString version = QStringLiteral("2.1.0");
    QString packageAddress; // empty: packageUrl()
    QString fault;          // not empty: every operation answers this SOAP fault
    QByteArray package;
    int packageStatus = 200;
    qint64 packageDeclaredLength = -1; // more than the package's size cuts the download short
    QByteArray packageSignature;       // served at the package's address with ".sig"; empty: none

    int calls(const QString& operation) const;
    QStringList productCodes() const { return m_productCodes; } // argument of every call, in order
    QList<HttpRequest> packageRequests() const;

private:
    HttpResponse handle(const HttpRequest& request);
    HttpResponse soap(const HttpRequest& request);

    TestHttpServer m_http;
    QStringList m_operations;
    QStringList m_productCodes;
};

} // namespace qm::net::testing
