#pragma once

#include <QString>
#include <QUrl>

class QNetworkAccessManager;

namespace qm::net {

class Cancellation;

// Downloads an address into a file, always from the server, never from a cache. The file is
// written beside its target and takes the target's place only when the whole body has arrived,
// so a failed or incomplete download leaves an earlier file of that name as it was.
class Downloader {
public:
    explicit Downloader(QNetworkAccessManager& network) : m_network(network) {}

    // Throws NetError: Network for transport and HTTP failures and short bodies, File when the
    // target can't be written, Cancelled when the caller gives up.
    void toFile(const QUrl& address, const QString& path, const Cancellation* cancel = nullptr);

private:
    QNetworkAccessManager& m_network;
};

} // namespace qm::net
