/*
 * Streams a web answer into a QSaveFile while waitForReply runs the event loop, then checks the
 * transport, the writes and the length before commit() puts the file in place. A throw before that
 * drops what was written.
 */
#include "platform/net/Downloader.h"

#include "platform/net/Http.h"
#include "platform/net/NetError.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

#include <memory>

namespace qm::net {

void Downloader::toFile(const QUrl& address, const QString& path, const Cancellation* cancel)
{
    requireWebUrl(address);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw NetError(NetError::Kind::File, file.errorString());

    std::unique_ptr<QNetworkReply> reply(m_network.get(freshRequest(address)));
    qint64 received = 0;
    bool writeFailed = false;
    // Runs as a slot inside the event loop, where an exception must not pass through Qt, so a
    // failed write is only noted here and thrown after the wait.
    const auto drain = [&] {
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        if (file.write(chunk) != chunk.size())
            writeFailed = true;
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), drain);
    waitForReply(*reply, cancel);
    // Takes the bytes no readyRead has delivered to the slot.
    drain();
    if (reply->error() != QNetworkReply::NoError)
        throwReplyError(*reply);
    if (writeFailed)
        throw NetError(NetError::Kind::File, file.errorString());

    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // A server may send no length, and then this test is skipped. With 1000 announced and 600
    // received the download fails.
    if (length.isValid() && length.toLongLong() != received)
        throw NetError(NetError::Kind::Network,
                       QStringLiteral("incomplete download: %1 of %2 bytes").arg(received).arg(length.toLongLong()));
    if (!file.commit())
        throw NetError(NetError::Kind::File, file.errorString());
}

} // namespace qm::net
