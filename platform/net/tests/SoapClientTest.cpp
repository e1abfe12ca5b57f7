/*
 * Checks the SOAP client from reading a service description to calling its operations, mostly
 * against local test servers. Constructing a SoapClient already fetches and reads the description,
 * so a bad address or document fails there, while faults and wrong arguments fail in call(). Both
 * report through NetError, and its kind is what the tests compare. The last test needs no server:
 * it gives a description straight to the parser and builds an envelope from the operation it
 * yields.
 */
#include "platform/net/NetError.h"
#include "platform/net/ServiceDescription.h"
#include "platform/net/SoapClient.h"
#include "platform/net/SoapEnvelope.h"
#include "platform/net/testing/UpdateServer.h"

#include <QNetworkAccessManager>
#include <QTcpServer>

#include <gtest/gtest.h>

using qm::net::NetError;
using qm::net::SoapClient;
using qm::net::testing::HttpResponse;
using qm::net::testing::TestHttpServer;
using qm::net::testing::UpdateServer;

namespace {

// Runs the action and hands back the kind of the NetError it throws. Exceptions of other types
// pass through and fail the test by themselves.
NetError::Kind failureKind(const std::function<void()>& action)
{
    try {
        action();
    } catch (const NetError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no NetError";
    // Reached only after the failure is recorded. No caller here expects Cancelled, so the
    // comparison fails as well.
    return NetError::Kind::Cancelled;
}

} // namespace

TEST(SoapClient, CallsOperationsByNameWithTheirTextArgument)
{
    UpdateServer server;
    // The angle brackets and the ampersand must come back unchanged, so escaping in the reply has
    // to be undone by the client.
    server.version = QStringLiteral("2.0.10 <beta> & more");
    QNetworkAccessManager network;
    SoapClient client(network, server.descriptionUrl());

    EXPECT_EQ(client.call(QStringLiteral("GetSoftEdition_XML"), {QStringLiteral("cw")}), server.version);
    EXPECT_EQ(client.call(QStringLiteral("GetSoftUrlFile_XML"), {QStringLiteral("cw")}), server.packageUrl().toString());
    // A value that looks like markup travels as text and can't add elements to the envelope.
    client.call(QStringLiteral("GetSoftEdition_XML"), {QStringLiteral("cw</softName><softName>x")});
    // All three calls are listed in order, and the last value arrives whole: pasted in raw, it
    // would have closed its element and opened a second one.
    EXPECT_EQ(server.productCodes(),
              QStringList({QStringLiteral("cw"), QStringLiteral("cw"), QStringLiteral("cw</softName><softName>x")}));
}

TEST(SoapClient, FailuresAreReportedByKind)
{
    UpdateServer server;
    QNetworkAccessManager network;
    SoapClient client(network, server.descriptionUrl());

    // The client has read its description by now, so the fault can only meet the call below.
    server.fault = QStringLiteral("服务暂停");
    try {
        client.call(QStringLiteral("GetSoftEdition_XML"), {QStringLiteral("cw")});
        ADD_FAILURE() << "fault not raised";
    } catch (const NetError& e) {
        EXPECT_EQ(e.kind(), NetError::Kind::Fault);
        EXPECT_EQ(e.description(), QStringLiteral("服务暂停"));
    }
    // The server's fault is still set, yet Protocol is expected here and below: an unknown name or
    // a second argument to a one-argument operation breaks the description, and is not an answer
    // from the service.
    EXPECT_EQ(failureKind([&] { client.call(QStringLiteral("NoSuchOperation"), {}); }), NetError::Kind::Protocol);
    EXPECT_EQ(failureKind([&] {
                  client.call(QStringLiteral("GetSoftEdition_XML"), {QStringLiteral("a"), QStringLiteral("b")});
              }),
              NetError::Kind::Protocol);
}

TEST(SoapClient, ADescriptionThatCantBeReadLeavesNoClient)
{
    QNetworkAccessManager network;
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // The port is read before close(), since a server that no longer listens reports port 0.
    // Having just been free, it most likely has no listener when the client connects.
    const QUrl nobody(QStringLiteral("http://127.0.0.1:%1/BusinessWebService.asmx?WSDL").arg(closed.serverPort()));
    closed.close();
    // This server answers with status 200, so the transfer succeeds and only the content is wrong,
    // which makes it Protocol; the 404 below counts as Network.
    TestHttpServer notWsdl([](const auto&) { return HttpResponse{200, "text/html", "<html><body>hello</body></html>"}; });
    TestHttpServer missing([](const auto&) { return HttpResponse{404, "text/plain", "not found"}; });

    const struct {
        const char* name;
        QUrl address;
        NetError::Kind kind;
    } rows[] = {
        {"nobody listens", nobody, NetError::Kind::Network},
        {"not found", missing.url(QStringLiteral("/BusinessWebService.asmx?WSDL")), NetError::Kind::Network},
        {"no description", notWsdl.url(QStringLiteral("/BusinessWebService.asmx?WSDL")), NetError::Kind::Protocol},
        {"local file", QUrl(QStringLiteral("file:///etc/passwd")), NetError::Kind::Protocol},
    };
    for (const auto& row : rows)
        EXPECT_EQ(failureKind([&] { SoapClient(network, row.address); }), row.kind) << row.name;
    // One request each shows that a description that failed is not asked for again.
    EXPECT_TRUE(notWsdl.requests().size() == 1 && missing.requests().size() == 1);
}

TEST(SoapClient, RpcStyleDescriptionsNameTheirPartsAndBodyNamespace)
{
    // The target namespace, the body namespace and the SOAP action all differ, so a parser that
    // picks the wrong one is caught by the checks below.
    const QByteArray wsdl = R"(<definitions xmlns="http://schemas.xmlsoap.org/wsdl/"
        xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/" xmlns:tns="urn:upd" targetNamespace="urn:upd">
      <message name="EditionIn"><part name="product" type="xsd:string"/></message>
      <portType name="P"><operation name="GetSoftEdition_XML"><input message="tns:EditionIn"/></operation></portType>
      <binding name="B" type="tns:P"><soap:binding style="rpc" transport="http://schemas.xmlsoap.org/soap/http"/>
        <operation name="GetSoftEdition_XML"><soap:operation soapAction="urn:upd#edition"/>
          <input><soap:body use="encoded" namespace="urn:upd:body"/></input></operation></binding>
      <service name="S"><port name="Q" binding="tns:B"><soap:address location="http://updates.example:9016/svc"/></port></service>
    </definitions>)";
    // The address passed in differs from the one in soap:address, which shows that the endpoint
    // comes from the document.
    const auto description = qm::net::ServiceDescription::parse(wsdl, QUrl(QStringLiteral("http://other/")));
    EXPECT_EQ(description.endpoint(), QUrl(QStringLiteral("http://updates.example:9016/svc")));
    const auto& op = description.operation(QStringLiteral("GetSoftEdition_XML"));
    EXPECT_EQ(op.soapAction, QStringLiteral("urn:upd#edition"));
    EXPECT_EQ(op.wrapperNamespace, QStringLiteral("urn:upd:body"));
    EXPECT_EQ(op.parameters, QStringList{QStringLiteral("product")});

    const QString envelope = QString::fromUtf8(qm::net::SoapEnvelope::request(op, {QStringLiteral("cw")}));
    // In rpc style the wrapper takes the operation's name in the body namespace, while the part
    // element inside it carries no prefix.
    EXPECT_TRUE(envelope.contains(QStringLiteral("xmlns:m=\"urn:upd:body\""))
                && envelope.contains(QStringLiteral("<m:GetSoftEdition_XML><product>cw</product>")))
        << envelope.toStdString();
}
