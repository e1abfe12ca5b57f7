/*
 * Helpers for one web transfer: check the address, build an uncached request, wait for the reply
 * and turn its failure into a NetError. After waitForReply returns, the caller still has to look
 * at the reply's error, since only a cancel throws there.
 */
#include "platform/net/Http.h"

#include "platform/net/Cancellation.h"
#include "platform/net/NetError.h"

#include <QEventLoop>
#include <QNetworkReply>

namespace qm::net {

void requireWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw NetError(NetError::Kind::Protocol, QStringLiteral("not a web address: ") + url.toString());
}

QNetworkRequest freshRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Proxies on the way must fetch anew as well.
    request.setRawHeader("Cache-Control", "no-cache");
    // The same demand for HTTP/1.0 caches, which don't know Cache-Control.
    request.setRawHeader("Pragma", "no-cache");
    request.setTransferTimeout(kStallTimeoutMs);
    return request;
}

void waitForReply(QNetworkReply& reply, const Cancellation* cancel)
{
    // A finished reply has already sent its signal, so a loop started now would wait for it in
    // vain.
    if (!reply.isFinished()) {
        QEventLoop loop;
        QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (cancel) {
            QObject::connect(cancel, &Cancellation::cancelled, &loop, &QEventLoop::quit);
            // The same holds for a cancel made before the connection above.
            if (!cancel->isCancelled())
                loop.exec();
        } else {
            loop.exec();
        }
    }
    // Asked after the wait in every case, so a cancel wins even over a reply that has finished.
    if (cancel && cancel->isCancelled()) {
        reply.abort();
        cancel->throwIfCancelled();
    }
}

void throwReplyError(const QNetworkReply& reply)
{
    throw NetError(NetError::Kind::Network, reply.errorString(), static_cast<int>(reply.error()));
}

} // namespace qm::net
