#include "platform/net/SoapClient.h"

#include "platform/net/Http.h"
#include "platform/net/NetError.h"
#include "platform/net/SoapEnvelope.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace qm::net {

namespace {

using ReplyPtr = std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)>;

ReplyPtr own(QNetworkReply* reply)
{
    return ReplyPtr(reply, [](QNetworkReply* r) { r->deleteLater(); });
}

int httpStatus(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QByteArray fetchDescription(QNetworkAccessManager& network, const QUrl& address, const Cancellation* cancel)
{
    requireWebUrl(address);
    ReplyPtr reply = own(network.get(freshRequest(address)));
    waitForReply(*reply, cancel);
    if (reply->error() != QNetworkReply::NoError)
        throwReplyError(*reply);
    return reply->readAll();
}

} // namespace

SoapClient::SoapClient(QNetworkAccessManager& network, const QUrl& description, const Cancellation* cancel)
    : m_network(network), m_description(ServiceDescription::parse(fetchDescription(network, description, cancel), description))
{
    requireWebUrl(m_description.endpoint());
}

QString SoapClient::call(const QString& operation, const QStringList& arguments, const Cancellation* cancel)
{
    const SoapOperation& op = m_description.operation(operation);
    QNetworkRequest request = freshRequest(m_description.endpoint());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=utf-8"));
    request.setRawHeader("SOAPAction", '"' + op.soapAction.toUtf8() + '"');

    ReplyPtr reply = own(m_network.post(request, SoapEnvelope::request(op, arguments)));
    waitForReply(*reply, cancel);
    // A fault arrives with HTTP status 500; its text says more than the status does.
    if (httpStatus(*reply) == 200 || httpStatus(*reply) == 500) {
        const QByteArray body = reply->readAll();
        try {
            return SoapEnvelope::result(body);
        } catch (const NetError& e) {
            if (e.kind() == NetError::Kind::Fault || reply->error() == QNetworkReply::NoError)
                throw;
        }
    }
    throwReplyError(*reply);
}

} // namespace qm::net
