#include "platform/net/testing/UpdateServer.h"

#include <QDomDocument>
#include <QDomElement>

namespace qm::net::testing {

namespace {

const char* const kDescription = R"(<?xml version="1.0" encoding="utf-8"?>
<wsdl:definitions xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/" xmlns:s="http://www.w3.org/2001/XMLSchema"
    xmlns:soap12="http://schemas.xmlsoap.org/wsdl/soap12/" xmlns:tns="http://tempuri.org/"
    xmlns:wsdl="http://schemas.xmlsoap.org/wsdl/" targetNamespace="http://tempuri.org/">
  <wsdl:types>
    <s:schema elementFormDefault="qualified" targetNamespace="http://tempuri.org/">
      <s:element name="GetSoftEdition_XML"><s:complexType><s:sequence>
        <s:element minOccurs="0" maxOccurs="1" name="softName" type="s:string"/>
      </s:sequence></s:complexType></s:element>
      <s:element name="GetSoftEdition_XMLResponse"><s:complexType><s:sequence>
        <s:element minOccurs="0" maxOccurs="1" name="GetSoftEdition_XMLResult" type="s:string"/>
      </s:sequence></s:complexType></s:element>
      <s:element name="GetSoftUrlFile_XML" type="tns:SoftRequest"/>
      <s:complexType name="SoftRequest"><s:sequence>
        <s:element minOccurs="0" maxOccurs="1" name="softName" type="s:string"/>
      </s:sequence></s:complexType>
      <s:element name="GetSoftUrlFile_XMLResponse"><s:complexType><s:sequence>
        <s:element minOccurs="0" maxOccurs="1" name="GetSoftUrlFile_XMLResult" type="s:string"/>
      </s:sequence></s:complexType></s:element>
    </s:schema>
  </wsdl:types>
  <wsdl:message name="GetSoftEdition_XMLSoapIn"><wsdl:part name="parameters" element="tns:GetSoftEdition_XML"/></wsdl:message>
  <wsdl:message name="GetSoftEdition_XMLSoapOut"><wsdl:part name="parameters" element="tns:GetSoftEdition_XMLResponse"/></wsdl:message>
  <wsdl:message name="GetSoftUrlFile_XMLSoapIn"><wsdl:part name="parameters" element="tns:GetSoftUrlFile_XML"/></wsdl:message>
  <wsdl:message name="GetSoftUrlFile_XMLSoapOut"><wsdl:part name="parameters" element="tns:GetSoftUrlFile_XMLResponse"/></wsdl:message>
  <wsdl:portType name="BusinessWebServiceSoap">
    <wsdl:operation name="GetSoftEdition_XML">
      <wsdl:input message="tns:GetSoftEdition_XMLSoapIn"/><wsdl:output message="tns:GetSoftEdition_XMLSoapOut"/>
    </wsdl:operation>
    <wsdl:operation name="GetSoftUrlFile_XML">
      <wsdl:input message="tns:GetSoftUrlFile_XMLSoapIn"/><wsdl:output message="tns:GetSoftUrlFile_XMLSoapOut"/>
    </wsdl:operation>
  </wsdl:portType>
  <wsdl:binding name="BusinessWebServiceSoap12" type="tns:BusinessWebServiceSoap">
    <soap12:binding transport="http://schemas.xmlsoap.org/soap/http"/>
  </wsdl:binding>
  <wsdl:binding name="BusinessWebServiceSoap" type="tns:BusinessWebServiceSoap">
    <soap:binding transport="http://schemas.xmlsoap.org/soap/http"/>
    <wsdl:operation name="GetSoftEdition_XML">
      <soap:operation soapAction="http://tempuri.org/GetSoftEdition_XML" style="document"/>
      <wsdl:input><soap:body use="literal"/></wsdl:input><wsdl:output><soap:body use="literal"/></wsdl:output>
    </wsdl:operation>
    <wsdl:operation name="GetSoftUrlFile_XML">
      <soap:operation soapAction="http://tempuri.org/GetSoftUrlFile_XML" style="document"/>
      <wsdl:input><soap:body use="literal"/></wsdl:input><wsdl:output><soap:body use="literal"/></wsdl:output>
    </wsdl:operation>
  </wsdl:binding>
  <wsdl:service name="BusinessWebService">
    <wsdl:port name="BusinessWebServiceSoap12" binding="tns:BusinessWebServiceSoap12">
      <soap12:address location="/nowhere"/>
    </wsdl:port>
    <wsdl:port name="BusinessWebServiceSoap" binding="tns:BusinessWebServiceSoap">
      <soap:address location="/BusinessWebService.asmx"/>
    </wsdl:port>
  </wsdl:service>
</wsdl:definitions>
)";

const QString kSoapNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kServiceNs = QStringLiteral("http://tempuri.org/");

QByteArray envelope(const QString& body)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"") + kSoapNs
            + QStringLiteral("\"><soap:Body>") + body + QStringLiteral("</soap:Body></soap:Envelope>"))
        .toUtf8();
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

UpdateServer::UpdateServer() : m_http([this](const HttpRequest& r) { return handle(r); })
{
}

int UpdateServer::calls(const QString& operation) const
{
    return static_cast<int>(m_operations.count(operation));
}

QList<HttpRequest> UpdateServer::packageRequests() const
{
    QList<HttpRequest> found;
    for (const HttpRequest& r : m_http.requests())
        if (r.method == "GET" && r.target == packageUrl().path().toUtf8())
            found << r;
    return found;
}

HttpResponse UpdateServer::handle(const HttpRequest& request)
{
    if (request.method == "GET" && request.target == "/BusinessWebService.asmx?WSDL")
        return {200, "text/xml; charset=utf-8", kDescription};
    if (request.method == "POST" && request.target == "/BusinessWebService.asmx")
        return soap(request);
    if (request.method == "GET" && request.target == packageUrl().path().toUtf8())
        return {packageStatus, "application/octet-stream", packageStatus == 200 ? package : QByteArray("missing"),
                packageDeclaredLength};
    if (request.method == "GET" && request.target == packageUrl().path().toUtf8() + ".sig" && !packageSignature.isEmpty())
        return {200, "application/octet-stream", packageSignature};
    return {404, "text/plain", "not found"};
}

HttpResponse UpdateServer::soap(const HttpRequest& request)
{
    QDomDocument doc;
    doc.setContent(request.body, true);
    const QDomElement call = doc.documentElement().firstChildElement().firstChildElement();
    const QString operation = call.localName();
    const QDomElement argument = call.firstChildElement();
    m_operations << operation;
    m_productCodes << argument.text();

    const bool wellFormed = call.namespaceURI() == kServiceNs && argument.localName() == QLatin1String("softName")
                            && argument.namespaceURI() == kServiceNs
                            && request.headers.value("soapaction") == '"' + (kServiceNs + operation).toUtf8() + '"';
    const bool edition = operation == QLatin1String("GetSoftEdition_XML");
    const bool urlFile = operation == QLatin1String("GetSoftUrlFile_XML");
    const QString result = edition ? version : packageAddress.isEmpty() ? packageUrl().toString() : packageAddress;
    const QString why = !fault.isEmpty()                        ? fault
                        : !wellFormed || (!edition && !urlFile) ? QStringLiteral("bad request")
                                                                : QString();
    if (!why.isEmpty())
        return {500, "text/xml; charset=utf-8",
                envelope(QStringLiteral("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>") + escaped(why)
                         + QStringLiteral("</faultstring></soap:Fault>"))};
    return {200, "text/xml; charset=utf-8",
            envelope(QStringLiteral("<%1Response xmlns=\"%2\"><%1Result>%3</%1Result></%1Response>")
                         .arg(operation, kServiceNs, escaped(result)))};
}

} // namespace qm::net::testing
