#include "platform/net/SoapEnvelope.h"

#include "platform/net/NetError.h"
#include "platform/net/ServiceDescription.h"

#include <QDomDocument>
#include <QDomElement>
#include <QXmlStreamWriter>

namespace qm::net {

namespace {

const QString kEnvelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

QDomElement child(const QDomElement& parent, const QString& ns, const QString& name)
{
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.namespaceURI() == ns && e.localName() == name)
            return e;
    return {};
}

} // namespace

QByteArray SoapEnvelope::request(const SoapOperation& operation, const QStringList& arguments)
{
    if (arguments.size() > operation.parameters.size())
        throw NetError(NetError::Kind::Protocol,
                       QStringLiteral("%1 takes %2 arguments").arg(operation.name).arg(operation.parameters.size()));
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    xml.writeNamespace(kEnvelopeNs, QStringLiteral("soap"));
    xml.writeStartElement(kEnvelopeNs, QStringLiteral("Envelope"));
    xml.writeStartElement(kEnvelopeNs, QStringLiteral("Body"));
    const bool spaced = !operation.wrapperNamespace.isEmpty();
    if (spaced)
        xml.writeNamespace(operation.wrapperNamespace, QStringLiteral("m"));
    xml.writeStartElement(operation.wrapperNamespace, operation.wrapperName);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (spaced && operation.qualifiedParameters)
            xml.writeTextElement(operation.wrapperNamespace, operation.parameters.at(i), arguments.at(i));
        else
            xml.writeTextElement(operation.parameters.at(i), arguments.at(i));
    }
    xml.writeEndDocument();
    return out;
}

QString SoapEnvelope::result(const QByteArray& response)
{
    QDomDocument doc;
    const QDomElement envelope = doc.setContent(response, true) ? doc.documentElement() : QDomElement();
    if (envelope.namespaceURI() != kEnvelopeNs || envelope.localName() != QLatin1String("Envelope"))
        throw NetError(NetError::Kind::Protocol, QStringLiteral("the answer is no SOAP envelope"));
    const QDomElement answer = child(envelope, kEnvelopeNs, QStringLiteral("Body")).firstChildElement();
    if (answer.isNull())
        throw NetError(NetError::Kind::Protocol, QStringLiteral("the SOAP answer has an empty body"));
    if (answer.namespaceURI() == kEnvelopeNs && answer.localName() == QLatin1String("Fault"))
        throw NetError(NetError::Kind::Fault, answer.firstChildElement(QStringLiteral("faultstring")).text());
    return answer.firstChildElement().text();
}

} // namespace qm::net
